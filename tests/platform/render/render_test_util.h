#pragma once
// Helpers of the render tests: a clean UI with the real theme; the
// screenshots and their pixels come from tests/support.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/engine/paths.h"
#include "platform/render/frame.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/ui/gui.h"
#include "support/screenshot.h"
#include "support/shot_image.h"

namespace rendertest {

using testsupport::Image;
using testsupport::Near;
using testsupport::Pixel;
using testsupport::ShotPath;

// A new object of type T at x, y with size w x h under parent.
template <typename T>
T* Add(gui::Component* parent, float x, float y, float w, float h) {
  auto obj = gui::MakeObject<T>();
  obj->SetXY(x, y);
  obj->SetSize(w, h);
  return parent->AddChild(std::move(obj));
}

// A 720x1280 software surface and its renderer.
struct Target {
  Target() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Target() {
    render::ReleaseRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// Pixels that differ between two surfaces of one size.
inline int Differences(const SDL_Surface* a, const SDL_Surface* b) {
  int n = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) n += ra[x] != rb[x];
  }
  return n;
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    gui::Reset();
    engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    resources::ClearRoots();
    resources::AddRoot(std::filesystem::path(BINGO_SOURCE_DIR) / "tests" / "assets");
    ASSERT_TRUE(render::LoadTheme());
  }
  void TearDown() override {
    gui::Reset();
    resources::ClearRoots();
  }
  gui::Root* root() { return gui::Root::Instance(); }
};

}  // namespace rendertest
