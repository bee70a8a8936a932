// Start-up on the virtual clock: from engine set-up to the main scene's
// first frame. The progress bar's own seconds are virtual, so what is
// measured is the CPU of set-up, the loading scene, the bar's frames and
// the main scene's build. Peak resident memory is reported as a counter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "app/options.h"
#include "app/run_loop.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/prefs/prefs.h"
#include "support/temp_data_dir.h"

namespace {

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KB
}

// One launch; returns the seconds spent outside the progress bar's frames.
double Launch(const app::Options& o, int64_t& frames) {
  using Clock = std::chrono::steady_clock;
  double outsideBar = 0;
  auto t0 = Clock::now();
  app::SetUpEngine(o);
  app::StartFirstScene();
  outsideBar += std::chrono::duration<double>(Clock::now() - t0).count();
  frames = 0;
  bool mainSeen = false;
  while (frames < 2000) {
    const bool wasMain = engine::SceneManager::ActiveSceneName() == "Main";
    auto f0 = Clock::now();
    engine::Engine::Step(1.0 / 60.0);
    const double dt = std::chrono::duration<double>(Clock::now() - f0).count();
    ++frames;
    const bool isMain = engine::SceneManager::ActiveSceneName() == "Main";
    // The first frame (loading scene built), the frame that activates the
    // main scene and the main scene's first frame count; the bar's own
    // frames do not.
    if (frames == 1 || isMain != wasMain || (isMain && !mainSeen)) outsideBar += dt;
    if (isMain && wasMain) break;
    if (isMain) mainSeen = true;
  }
  return outsideBar;
}

void BM_StartupToMainScene(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testsupport::TempDataDir dir;
    app::Options o;
    o.headless = true;
    o.virtualTime = true;
    o.seed = 7;
    o.dataDir = dir.path();
    state.ResumeTiming();
    const double outside = Launch(o, frames);
    state.PauseTiming();
    state.counters["outside_bar_ms"] = outside * 1000.0;
    engine::Engine::Shutdown();
    prefs::PlayerPrefs::Close();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
