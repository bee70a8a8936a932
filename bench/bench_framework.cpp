// Framework costs: one event to 50 listeners, 1,000 running timers advanced
// one frame, and eight 2 KB records saved through SaveGameManager.Save (one
// flush per record). Figures only.
#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "framework/event_manager.h"
#include "framework/save_game.h"
#include "framework/timer_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "support/temp_data_dir.h"

namespace {

struct Listener {
  int64_t sum = 0;
  void On(const std::any& obj) {
    // A null result from EventArg leaves the sum alone. The benchmark sends the int 1, so each
    // trigger adds 1 to every listener's sum.
    if (const int* n = Tavel::EventArg<int>(obj)) sum += *n;
  }
};

void BM_DispatchOneEventTo50Listeners(benchmark::State& state) {
  // Listeners are registered through static calls, so any left from elsewhere would add to the
  // measured dispatch.
  Tavel::EventManager::RemoveAllListener();
  // Sized up front because each callback keeps the address of its element; growing the vector
  // later would leave those pointers dangling.
  std::vector<Listener> listeners(50);
  for (auto& l : listeners) Tavel::EventManager::AddListener("BenchEvent", Tavel::CallBackFunc(&l, &Listener::On));
  for (auto _ : state) Tavel::EventManager::TriggerEvent("BenchEvent", 1);
  benchmark::DoNotOptimize(listeners[49].sum);
  // An item is one listener call, not one event: 10 triggers count as 500 items.
  state.SetItemsProcessed(state.iterations() * 50);
  // The callbacks point into the local vector, so they must go before it does.
  Tavel::EventManager::RemoveAllListener();
}
BENCHMARK(BM_DispatchOneEventTo50Listeners);

void BM_Advance1000RunningTimersOneFrame(benchmark::State& state) {
  engine::Engine::Reset();
  engine::Engine::Step(1.0 / 60);  // a frame time for the timers to count
  auto* tm = Tavel::TimerManager::Instance();
  int fired = 0;
  std::vector<Tavel::TimerHandle> timers;
  for (int i = 0; i < 1000; ++i) {
    // The delay is far longer than the run, so fired stays 0 and the loop times only the advancing
    // of waiting timers.
    timers.push_back(tm->CreateOnceTimer(1e9f, [&fired] { ++fired; }));
    timers.back().Start();
  }
  // Calling the manager directly keeps the rest of an engine frame out of the figure.
  for (auto _ : state) tm->Update();
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * 1000);
  engine::Engine::Reset();
}
BENCHMARK(BM_Advance1000RunningTimersOneFrame);

// Eight record classes of about 2 KB of JSON each.
#define BENCH_RECORD(Name)                              \
  class Name : public Tavel::SaveGame<Name> {           \
   public:                                              \
    TAVEL_SAVE_GAME(Name)                               \
    int64_t gold = 123456789012LL;                      \
    std::vector<int64_t> history;                       \
    std::string note;                                   \
    Name() : history(120, 1700000000), note(640, 'n') {} \
    TAVEL_FIELDS(gold, history, note)                   \
  };
// GetSaveGame picks a record by its type, so eight records need eight classes. The size comes
// mostly from 120 ten-digit numbers with their commas (about 1,320 characters) and the
// 640-character note.
BENCH_RECORD(BenchRecord1)
BENCH_RECORD(BenchRecord2)
BENCH_RECORD(BenchRecord3)
BENCH_RECORD(BenchRecord4)
BENCH_RECORD(BenchRecord5)
BENCH_RECORD(BenchRecord6)
BENCH_RECORD(BenchRecord7)
BENCH_RECORD(BenchRecord8)

void BM_SaveEightRecordsOf2KB(benchmark::State& state) {
  testsupport::TempDataDir dir;
  engine::Engine::Reset();
  if (!prefs::PlayerPrefs::Open(dir / "prefs.sqlite")) {
    state.SkipWithError("cannot open the preferences");
    return;
  }
  auto* mgr = Tavel::SaveGameManager::Instance();
  auto* first = mgr->GetSaveGame<BenchRecord1>();
  // The results are dropped: these calls are made so that the manager holds the records when Save
  // runs.
  mgr->GetSaveGame<BenchRecord2>();
  mgr->GetSaveGame<BenchRecord3>();
  mgr->GetSaveGame<BenchRecord4>();
  mgr->GetSaveGame<BenchRecord5>();
  mgr->GetSaveGame<BenchRecord6>();
  mgr->GetSaveGame<BenchRecord7>();
  mgr->GetSaveGame<BenchRecord8>();
  // Reports the real JSON size, since the 2 KB is only approximate.
  state.counters["record_bytes"] = static_cast<double>(first->ToJson().size());
  for (auto _ : state) {
    first->gold += 1;  // a real change each round
    mgr->Save();
  }
  state.SetItemsProcessed(state.iterations() * 8);
  prefs::PlayerPrefs::Close();
  engine::Engine::Reset();
}
BENCHMARK(BM_SaveEightRecordsOf2KB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
