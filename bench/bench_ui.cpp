// UI frame costs: the offscreen render of a full game screen (100 grid cells
// with numbers under a modal dialog), the same frame's draw calls alone, and
// one UI update with 500 objects and 50 running tweens.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/paths.h"
#include "platform/render/frame.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "platform/ui/gui.h"

namespace {

template <typename T>
T* Add(gui::Component* parent, float x, float y, float w, float h) {
  auto obj = gui::MakeObject<T>();
  obj->SetXY(x, y);
  obj->SetSize(w, h);
  return parent->AddChild(std::move(obj));
}

gui::TextField* Label(gui::Component* parent, float x, float y, float w, float h, const std::string& text,
                      float size, const char* color) {
  auto* t = Add<gui::TextField>(parent, x, y, w, h);
  t->SetFontSize(size);
  t->SetBold(true);
  t->SetColor(color);
  t->SetAlign(gui::AlignH::Center);
  t->SetVerticalAlign(gui::AlignV::Middle);
  t->SetText(text);
  return t;
}

void FreshUi() {
  engine::Engine::Reset();
  gui::Reset();
  tween::Manager::Clear();
  engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
  render::LoadTheme();
}

// Four bingo grids of 5 x 5 (100 cells, each a rounded square with its
// number, every third one daubed) under a modal dialog.
void BuildGameScreen() {
  gui::Root* root = gui::Root::Instance();
  for (int g = 0; g < 4; ++g) {
    auto grid = gui::MakeObject<gui::Component>();
    grid->SetXY(24 + (g % 2) * 342, 200 + (g / 2) * 360);
    grid->SetSize(330, 330);
    gui::Component* gc = root->AddChild(std::move(grid));
    for (int i = 0; i < 25; ++i) {
      const float x = (i % 5) * 66.0f, y = (i / 5) * 66.0f;
      auto* cell = Add<gui::Graph>(gc, x, y, 60, 60);
      cell->DrawRoundRect(60, 60, 14, "cell");
      if (i % 3 == 0) {
        auto* daub = Add<gui::Graph>(gc, x + 4, y + 4, 52, 52);
        daub->DrawEllipse(52, 52, "daub");
      }
      Label(gc, x, y, 60, 60, std::to_string(1 + (i % 5) * 15 + g * 3 + i / 5), 30, i % 3 == 0 ? "lightText" : "darkText");
    }
  }
  auto pane = gui::MakeObject<gui::Component>();
  pane->SetSize(600, 640);
  gui::Component* p = pane.get();
  auto* panel = Add<gui::Graph>(p, 0, 0, 600, 640);
  panel->DrawRoundRect(600, 640, 24, "panel");
  auto* banner = Add<gui::Graph>(p, 0, 0, 600, 110);
  banner->DrawRoundRect(600, 110, 24, "banner");
  Label(p, 0, 0, 600, 110, "Daily Bonus", 48, "lightText")->SetOutline(2, "outline");
  Label(p, 40, 150, 520, 200, "Come back tomorrow for more coins!", 30, "darkText");
  auto* coin = Add<gui::Image>(p, 236, 330, 128, 128);
  coin->SetIconName("coin");
  coin->SetColor("coin");
  auto* ok = Add<gui::Graph>(p, 100, 500, 400, 100);
  ok->DrawRoundRect(400, 100, 50, "primary");
  Label(p, 100, 500, 400, 92, "Collect", 36, "lightText")->SetOutline(2, "outline");
  auto* window = gui::MakeWindow<gui::Window>();
  window->SetContentPane(std::move(pane));
  window->SetModal(true);
  window->Show();
  window->Center();
  root->SetModalLayerColor(gui::Rgba{0, 0, 0, 179});
}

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

// Every pixel drawn by the software renderer: what a screenshot costs.
void BM_RenderGameScreenOffscreen(benchmark::State& state) {
  FreshUi();
  BuildGameScreen();
  Offscreen off;
  render::DrawFrame(off.renderer);  // warm the caches
  for (auto _ : state) render::DrawFrame(off.renderer);
  gui::Reset();
}
BENCHMARK(BM_RenderGameScreenOffscreen)->Unit(benchmark::kMillisecond);

// The same frame's walk and draw calls, with the pixel work left out (a
// 1 x 1 target): the CPU a frame costs when a GPU does the pixels.
void BM_DrawCallsGameScreen(benchmark::State& state) {
  FreshUi();
  BuildGameScreen();
  Offscreen off(1, 1);
  render::DrawFrame(off.renderer);
  for (auto _ : state) render::DrawFrame(off.renderer);
  gui::Reset();
}
BENCHMARK(BM_DrawCallsGameScreen)->Unit(benchmark::kMillisecond);

// A screenshot end to end: render and PNG encoding.
void BM_SaveScreenshot(benchmark::State& state) {
  FreshUi();
  BuildGameScreen();
  const auto png = std::filesystem::temp_directory_path() / "bingo-bench-shot.png";
  render::SaveScreenshot(png);
  for (auto _ : state) render::SaveScreenshot(png);
  std::filesystem::remove(png);
  gui::Reset();
}
BENCHMARK(BM_SaveScreenshot)->Unit(benchmark::kMillisecond);

// 50 panels of 10 objects each, 50 of them tweened back and forth.
void BuildBusyUi() {
  gui::Root* root = gui::Root::Instance();
  int tweens = 0;
  for (int i = 0; i < 50; ++i) {
    auto comp = gui::MakeObject<gui::Component>();
    comp->SetXY(10 + (i % 5) * 140, 10 + (i / 5) * 125);
    comp->SetSize(130, 120);
    gui::Component* c = root->AddChild(std::move(comp));
    for (int k = 0; k < 9; ++k) {
      auto* g = Add<gui::Graph>(c, (k % 3) * 42.0f, (k / 3) * 38.0f, 40, 36);
      g->DrawRoundRect(40, 36, 8, "cell");
      if (k == 4 && tweens < 50) {
        gui::Ref<gui::Object> h = g->handle();
        tween::To([h] { return h ? h->x() : 0.0f; }, [h](float v) { if (h) h->SetX(v); }, 100, 1.0f)
            ->SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
        ++tweens;
      }
    }
  }
}

void BM_UiUpdate500Objects50Tweens(benchmark::State& state) {
  FreshUi();
  BuildBusyUi();
  tween::Manager::Update(1.0 / 60, 1.0 / 60);  // the tweens start
  for (auto _ : state) {
    gui::UpdateFrame();
    tween::Manager::Update(1.0 / 60, 1.0 / 60);
  }
  state.counters["tweens"] = tween::Manager::ActiveCount();
  state.counters["objects"] = gui::LiveObjectCount();
  tween::Manager::Clear();
  gui::Reset();
}
BENCHMARK(BM_UiUpdate500Objects50Tweens)->Unit(benchmark::kMicrosecond);

// A whole frame's CPU as the aim counts it: the update of the busy UI and
// the draw calls of the game screen.
void BM_FullFrameCpu(benchmark::State& state) {
  FreshUi();
  BuildGameScreen();
  BuildBusyUi();
  Offscreen off(1, 1);
  render::DrawFrame(off.renderer);
  tween::Manager::Update(1.0 / 60, 1.0 / 60);
  for (auto _ : state) {
    gui::UpdateFrame();
    tween::Manager::Update(1.0 / 60, 1.0 / 60);
    render::DrawFrame(off.renderer);
  }
  tween::Manager::Clear();
  gui::Reset();
}
BENCHMARK(BM_FullFrameCpu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
