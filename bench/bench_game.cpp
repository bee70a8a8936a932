// The bingo round's costs: a whole four-grid round on the virtual clock as
// fast as it runs (balls, daubs by click, bingos, power-ups, the slot
// machine's stand-in, the round-over), and one frame of the round page
// with four grids drawn offscreen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/game/game_world.h"
#include "support/game/round_page.h"
#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/records/task_data.h"
#include "data/settings/settings_manager.h"
#include "framework/event_manager.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/main/header_nav_bar.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "game/round/round_bindings.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/render/draw_tree.h"
#include "platform/render/frame.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/tween/install.h"
#include "platform/tween/manager.h"
#include "platform/ui/graph.h"
#include "platform/ui/gui.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace {

class Host : public engine::Behaviour {};

// The round's world: engine, toolkit, packages, records, SDK, as the game
// has them when a round starts.
struct RoundWorld {
  RoundWorld() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetStderrEnabled(false);
    testsupport::ResetGameWorld(dir.path() / "prefs.sqlite");
    Sdk::SdkMgr::Instance().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    Sdk::SdkMgr::Instance().OnGameInit();
    Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":0})");
    testsupport::UseFixedTaskRewards();
    Data::DataMgr::Instance().LoadConfigData();
    Data::DataMgr::Instance().Load();
    testsupport::SkipFirstTimeHelp();
    testsupport::BindBaseClasses();
    UI::Game::BindRoundClasses();
    gui::Package::AddPackage("main");
    gui::Package::AddPackage("base");
    gui::Package::AddPackage("game");
    host = engine::GameObject::Create("RoundHost")->AddComponent<Host>();
    // As the game at start-up: the sounds are decoded ahead on a worker,
    // here waited for, so the round's time holds none of it (its cost is
    // BM_DecodeAllSoundsAhead).
    audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
    audio::ClipCache::WaitIdle();
    clock.Step();
  }
  ~RoundWorld() {
    testsupport::TearDownGameWorld();
    engine::Log::SetStderrEnabled(true);
  }

  UI::Game::GamePage* StartRound(int count, bool* over) {
    return testsupport::StartRoundPage(host, count, [over](UI::Game::GamePage& page) {
      page.OnGameOverAction = [over](int, int, bool) { *over = true; };
    });
  }

  testsupport::TempDataDir dir;
  testsupport::VirtualClock clock;
  testsupport::SeedSwitch seed{20240301};
  Host* host = nullptr;
};

// Clicks every drawn, undaubed number of the shown grids.
int DaubAllShown(UI::Game::GamePage* round) { return round->isGameOver() ? 0 : testsupport::DaubAllShown(round); }

// A whole round of four grids on frames of state.range(0) ms of virtual
// time; daubs every five frames, the cards flipped every fifteen. Most of a
// frame's CPU is the toolkit's walk of the UI tree, so coarser frames show
// what the round itself costs.
void BM_WholeFourGridRound(benchmark::State& state) {
  RoundWorld world;
  world.clock.SetFrameSeconds(static_cast<double>(state.range(0)) / 1000.0);
  int64_t frames = 0, balls = 0, bingos = 0, clicks = 0;
  for (auto _ : state) {
    bool over = false;
    gui::Ref<UI::Game::GamePage> round = world.StartRound(4, &over)->handleAs<UI::Game::GamePage>();
    int step = 0;
    // A round lasts a few minutes of game time; far beyond that it hangs.
    for (int limit = 0; !over && limit < 20000; ++limit) {
      world.clock.Step();
      ++frames;
      if (++step % 5 != 0 || !round) continue;
      if (gui::Object* leave = gui::TestDriver::Find("gameOver/leave"); leave && leave->IsShownInHierarchy()) {
        gui::TestDriver::Click("gameOver/leave");
        continue;
      }
      clicks += DaubAllShown(round.get());
      if (step % 15 == 0 && round->isDoubleMode()) gui::TestDriver::Click("game/switch");
    }
    if (!over) state.SkipWithError("the round did not end");
    if (UI::Game::GamePage* page = round.get()) {
      balls += page->ballCount();
      bingos += page->totalBingoCount();
      page->Dispose();
    }
    world.clock.Step();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frames/round"] = static_cast<double>(frames) / n;
  state.counters["balls/round"] = static_cast<double>(balls) / n;
  state.counters["bingos/round"] = static_cast<double>(bingos) / n;
  state.counters["clicks/round"] = static_cast<double>(clicks) / n;
}
BENCHMARK(BM_WholeFourGridRound)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(100)->Arg(250);

// What decoding every shipped sound ahead costs the worker (once, at
// start-up, off the frames).
void BM_DecodeAllSoundsAhead(benchmark::State& state) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  size_t bytes = 0, clips = 0;
  for (auto _ : state) {
    audio::ClipCache::Clear();
    audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
    audio::ClipCache::WaitIdle();
    bytes = audio::ClipCache::Stats().bytes;
    clips = audio::ClipCache::Stats().clips;
  }
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  engine::Log::SetStderrEnabled(true);
}
// The decoding runs on the worker: its CPU is the process's, not this thread's.
BENCHMARK(BM_DecodeAllSoundsAhead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

struct Offscreen {
  explicit Offscreen(int w = 720, int h = 1280) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Offscreen() {
    render::ReleaseRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// A four-grid round a dozen balls in, every drawn number daubed; *over is
// set when the round ends, so it must outlive the round.
void PlayTwelveBalls(RoundWorld& world, bool* over) {
  UI::Game::GamePage* round = world.StartRound(4, over);
  for (int i = 0; i < 12 * 6 * 60 && round->ballCount() < 12; ++i) {
    world.clock.Step();
    if (i % 30 == 0) DaubAllShown(round);
  }
  DaubAllShown(round);
}

// A four-grid round a dozen balls in, daubed: one frame's update and its
// drawing offscreen (pixels included), and the drawing's calls alone.
void RoundFrame(benchmark::State& state, int pixels) {
  RoundWorld world;
  bool over = false;
  PlayTwelveBalls(world, &over);
  Offscreen off(pixels, pixels == 1 ? 1 : 1280);
  render::DrawFrame(off.renderer);
  for (auto _ : state) {
    world.clock.Step();
    render::DrawFrame(off.renderer);
  }
  state.counters["objects"] = gui::LiveObjectCount();
}

// The same round frame by frame as the window draws it without a GPU: only
// the areas that changed are repainted (most frames: the countdown, a ball,
// a tween), so this is the frame cost in proportion to what moves.
void BM_RoundFrameFourGridsRepaired(benchmark::State& state) {
  RoundWorld world;
  bool over = false;
  PlayTwelveBalls(world, &over);
  Offscreen off;
  render::DrawChanges(off.renderer, true, off.surface, false);
  const uint64_t drawnBefore = render::Stats().framesDrawn;
  double area = 0;
  for (auto _ : state) {
    world.clock.Step();
    if (render::DrawChanges(off.renderer, false, off.surface, false)) area += render::Stats().lastArea;
  }
  const double drawn = static_cast<double>(render::Stats().framesDrawn - drawnBefore);
  state.counters["drawn/frames"] = drawn / static_cast<double>(state.iterations());
  state.counters["screens/drawn"] = drawn > 0 ? area / drawn / (720.0 * 1280.0) : 0;
}
BENCHMARK(BM_RoundFrameFourGridsRepaired)->Unit(benchmark::kMillisecond);

void BM_RoundFrameFourGridsOffscreen(benchmark::State& state) { RoundFrame(state, 720); }
BENCHMARK(BM_RoundFrameFourGridsOffscreen)->Unit(benchmark::kMillisecond);

void BM_RoundFrameFourGridsDrawCalls(benchmark::State& state) { RoundFrame(state, 1); }
BENCHMARK(BM_RoundFrameFourGridsDrawCalls)->Unit(benchmark::kMillisecond);

// A full redraw (an exposed or resized window) of the four-grid round under
// a full-screen opaque screen such as the cash-out one, offscreen, with the
// layers under it skipped (1) or painted (0).
void BM_FullRedrawUnderAnOpaqueScreen(benchmark::State& state) {
  RoundWorld world;
  bool over = false;
  PlayTwelveBalls(world, &over);
  auto screen = gui::MakeObject<gui::Component>();
  screen->SetSize(720, 1280);
  auto backdrop = gui::MakeObject<gui::Graph>();
  backdrop->DrawRect(720, 1280, "#2B1B5A");
  screen->AddChild(std::move(backdrop));
  gui::Root::Instance()->AddChild(std::move(screen));
  Offscreen off;
  render::SetSkipHiddenLayers(state.range(0) != 0);
  render::DrawFrame(off.renderer);
  for (auto _ : state) render::DrawFrame(off.renderer);
  state.counters["hidden layers"] = render::Stats().lastHiddenLayers;
  render::SetSkipHiddenLayers(true);
}
BENCHMARK(BM_FullRedrawUnderAnOpaqueScreen)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
