#include "app/run_loop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "app/modules.h"
#include "app/run_stats.h"
#include "app/scenes.h"
#include "app/script_runner.h"
#include "app/window.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/paths.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"

namespace app {

namespace {
// Taken before main, so start-up figures include loading the program.
const auto gProcessStart = std::chrono::steady_clock::now();
double MsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gProcessStart).count();
}
volatile std::sig_atomic_t gStopSignal = 0;
extern "C" void OnStopSignal(int) { gStopSignal = 1; }

bool LimitReached(const Options& o, int64_t framesRun) {
  if (o.frames && framesRun >= *o.frames) return true;
  // Unscaled game time, so a paused game (time scale 0) still ends.
  if (o.seconds && engine::Time::unscaledTimeAsDouble() + 1e-9 >= *o.seconds) return true;
  return false;
}
}  // namespace

void SetUpEngine(const Options& o) {
  engine::Engine::Reset();
  InstallPlatform();
  engine::Paths::SetDataDir(o.dataDir.empty() ? engine::Paths::DefaultDataDir() : o.dataDir);
  engine::Paths::SetAssetsDir(o.assetsDir.empty() ? engine::Paths::DefaultAssetsDir() : o.assetsDir);
  engine::Log::OpenFile(engine::Paths::DataDir() / "bingo.log");
  if (o.seed) engine::Random::SetDeterministicSeed(*o.seed);
  // The virtual device clock starts at the real time, then moves only with
  // the frames, so a run is repeatable within itself.
  if (o.virtualTime) engine::WallClock::SetVirtual(engine::WallClock::NowUtcMs());
  engine::Log::Info("bingo: data in {}, assets in {}{}{}", engine::Paths::DataDir().string(),
                    engine::Paths::AssetsDir().string(), o.virtualTime ? ", virtual time" : "",
                    o.seed ? ", seeded" : "");
  // The sounds our generator writes live in the build tree; the theme gives
  // every screen its colours and the real text measurer.
  resources::AddRoot(audio::GeneratedAssetsDir());
  // Decoded on a worker while the loading scene runs, so no sound's first
  // play decodes it on a frame.
  audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
  render::LoadTheme();
  ApplyAbOptions(o);
  if (!prefs::PlayerPrefs::EnsureOpen())
    engine::Log::Error("bingo: no preferences database; this run keeps its data in memory only");
  InstallModules(o);
}

void StartFirstScene() {
  RegisterScenes();
  engine::SceneManager::LoadScene(kLoadingScene);
}

int Run(const Options& o) {
  double windowMs = 0;
  std::unique_ptr<Window> window;
  if (!o.headless) {
    const double before = MsSinceStart();
    // Before anything is logged: without a display the user gets one line.
    std::string error;
    window = Window::Open(&error);
    if (!window) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    windowMs = MsSinceStart() - before;
  }

  // Nobody hears a headless run: skip the sound card probe and its noise.
  if (o.headless) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const double setUpStart = MsSinceStart();
  SetUpEngine(o);
  engine::Log::Info("bingo: window opened in {:.0f} ms, engine set up in {:.0f} ms ({:.0f} ms after start)", windowMs,
                    MsSinceStart() - setUpStart, MsSinceStart());

  std::unique_ptr<ScriptRunner> script;
  if (!o.script.empty()) {
    script = std::make_unique<ScriptRunner>(std::cout);
    if (!script->Load(o.script)) return 1;
  }

  StartFirstScene();

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  std::unique_ptr<engine::FrameDriver> driver;
  if (o.virtualTime)
    driver = std::make_unique<engine::VirtualDriver>();
  else
    driver = std::make_unique<engine::RealTimeDriver>();

  uint64_t framesDrawn = 0;
  int64_t framesRun = 0;
  while (true) {
    if (window) window->PumpEvents();
    if (gStopSignal) engine::Application::Quit();
    if (engine::Application::quitRequested() || !engine::Application::isPlaying()) break;
    if (LimitReached(o, framesRun)) break;
    if (window && window->hidden()) {
      // Minimised: the game is paused and runs no frames, as on the phone.
      window->WaitForEvents(100);
      continue;
    }
    if (script && !script->Pump()) break;
    engine::Engine::Step(driver->NextFrame());
    ++framesRun;
    RunStats::FrameRun();
    // A frame in which nothing visible changed draws and presents nothing.
    if (window && window->Present()) {
      RunStats::FramePresented();
      if (++framesDrawn == 1) engine::Log::Info("bingo: first frame shown {:.0f} ms after start", MsSinceStart());
    }
  }

  engine::Engine::Shutdown();
  prefs::PlayerPrefs::Close();
  bool failed = script && script->failed();
  script.reset();
  window.reset();
  SDL_Quit();  // also ends SDL's session-bus link
  engine::Log::Info("bingo: stopped after {} frames, {} drawn", framesRun, framesDrawn);
  return failed ? 1 : 0;
}

}  // namespace app
