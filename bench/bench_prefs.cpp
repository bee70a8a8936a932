// The cost of a preferences flush: 8 values of 2 KB in one transaction,
// against the same sets without the flush.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "support/temp_data_dir.h"

namespace {

namespace PP = prefs::PlayerPrefs;

constexpr int kValues = 8;
constexpr size_t kValueBytes = 2048;

void SetBatch(std::string& value, int64_t round) {
  for (int k = 0; k < kValues; ++k) {
    value[0] = static_cast<char>('a' + (round + k) % 26);  // every set is a real change
    PP::SetString("PlayerPrefs_Persist_Data_Record" + std::to_string(k), value);
  }
}

void BM_Flush8Values2KB(benchmark::State& state) {
  testsupport::TempDataDir dir;
  if (!PP::Open(dir / "prefs.sqlite")) {
    state.SkipWithError("cannot open the preferences");
    return;
  }
  std::string value(kValueBytes, 'x');
  int64_t round = 0;
  for (auto _ : state) {
    SetBatch(value, ++round);
    PP::Save();
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.SetBytesProcessed(state.iterations() * kValues * static_cast<int64_t>(kValueBytes));
  PP::Close();
}
BENCHMARK(BM_Flush8Values2KB)->Unit(benchmark::kMicrosecond);

// The same sets, kept in memory: what the flush adds is the difference.
void BM_Set8Values2KBNoFlush(benchmark::State& state) {
  testsupport::TempDataDir dir;
  if (!PP::Open(dir / "prefs.sqlite")) {
    state.SkipWithError("cannot open the preferences");
    return;
  }
  std::string value(kValueBytes, 'x');
  int64_t round = 0;
  for (auto _ : state) SetBatch(value, ++round);
  state.SetItemsProcessed(state.iterations() * kValues);
  PP::Close();
}
BENCHMARK(BM_Set8Values2KBNoFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
