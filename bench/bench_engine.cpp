// Engine frame cost. Figures only; nothing here is asserted.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/wall_clock.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

class Ticker : public engine::Behaviour {
 public:
  int64_t ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

engine::Routine WaitLong() { co_await engine::WaitForSeconds(1e9); }

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

// One frame with N behaviours, each with one routine that waits (the wait
// is checked every frame) or resumes every frame.
void Frame(benchmark::State& state, bool resumeEveryFrame) {
  engine::Engine::Reset();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* t = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    t->StartCoroutine(resumeEveryFrame ? EveryFrame() : WaitLong());
  }
  engine::Engine::Step(1.0 / 60.0);  // every Start out of the way
  for (auto _ : state) engine::Engine::Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * n);
  engine::Engine::Reset();
}

void BM_FrameWaitingRoutines(benchmark::State& state) { Frame(state, false); }
void BM_FrameResumingRoutines(benchmark::State& state) { Frame(state, true); }

BENCHMARK(BM_FrameWaitingRoutines)->Arg(0)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameResumingRoutines)->Arg(100)->Arg(1000);

// A scene object with one behaviour made and destroyed within a frame.
void BM_CreateDestroyObject(benchmark::State& state) {
  engine::Engine::Reset();
  for (auto _ : state) {
    auto* obj = engine::GameObject::Create("temp");
    obj->AddComponent<Ticker>();
    engine::GameObject::Destroy(obj);
    engine::Engine::Step(1.0 / 60.0);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_CreateDestroyObject);

// Local time in Berlin: an instant in the zone file's table (2024) and one
// past it (2040, the file's end rule); a wall time back to its instant; the
// next midnight. The C library's localtime_r is the yardstick.
void BM_LocalTime(benchmark::State& state) {
  engine::WallClock::SetTimeZone("Europe/Berlin");
  const int64_t in2024 = 1719835200000LL, in2040 = 2224756800000LL;
  int64_t sum = 0;
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: sum += engine::WallClock::ToLocal(in2024).hour; break;
      case 1: sum += engine::WallClock::ToLocal(in2040).hour; break;
      case 2: sum += engine::WallClock::FromLocal(2024, 7, 1, 12, 30, 0); break;
      default: sum += engine::WallClock::NextLocalMidnight(in2024); break;
    }
  }
  benchmark::DoNotOptimize(sum);
  engine::WallClock::SetTimeZone("");
}
BENCHMARK(BM_LocalTime)->ArgName("toLocal2024_toLocal2040_fromLocal_nextMidnight")->DenseRange(0, 3);

void BM_CLibraryLocaltime(benchmark::State& state) {
  const char* before = std::getenv("TZ");
  const std::string previous = before ? before : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const std::time_t t = 1719835200;
  int sum = 0;
  for (auto _ : state) {
    std::tm tm{};
    localtime_r(&t, &tm);
    sum += tm.tm_hour;
  }
  benchmark::DoNotOptimize(sum);
  if (before)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}
BENCHMARK(BM_CLibraryLocaltime);

}  // namespace

// Preferences benchmarks live in bench_prefs.cpp.

BENCHMARK_MAIN();
