// Engine frame cost. Figures only; nothing here is asserted.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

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

}  // namespace

// Preferences benchmarks live in bench_prefs.cpp.

BENCHMARK_MAIN();
