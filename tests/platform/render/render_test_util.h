#pragma once
// Helpers of the render tests: a clean UI with the real theme, and pixels
// read back from saved screenshots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/paths.h"
#include "platform/render/frame.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/ui/gui.h"

namespace rendertest {

// The PNGs stay in the build folder for a look.
inline std::filesystem::path ShotPath(const std::string& name) {
  return std::filesystem::path(BINGO_BINARY_DIR) / "test-shots" / name;
}

struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

class Image {
 public:
  explicit Image(const std::filesystem::path& png) {
    SDL_Surface* s = IMG_Load(png.string().c_str());
    if (s) {
      surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Image() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  Pixel At(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), int(p >> 24)};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Close to a hex colour, within tol on each channel.
inline ::testing::AssertionResult Near(const Pixel& p, const char* hex, int tol = 6) {
  auto want = gui::Theme::ParseHex(hex);
  if (!want) return ::testing::AssertionFailure() << "bad hex " << hex;
  const bool ok = std::abs(p.r - want->r) <= tol && std::abs(p.g - want->g) <= tol && std::abs(p.b - want->b) <= tol;
  if (ok) return ::testing::AssertionSuccess();
  char got[16];
  std::snprintf(got, sizeof got, "#%02X%02X%02X", p.r, p.g, p.b);
  return ::testing::AssertionFailure() << "pixel " << got << ", expected " << hex;
}

// A new object of type T at x, y with size w x h under parent.
template <typename T>
T* Add(gui::Component* parent, float x, float y, float w, float h) {
  auto obj = gui::MakeObject<T>();
  obj->SetXY(x, y);
  obj->SetSize(w, h);
  return parent->AddChild(std::move(obj));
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
