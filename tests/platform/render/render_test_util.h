#pragma once
// Helpers of the render tests: a clean UI with the real theme; the
// screenshots and their pixels come from tests/support.
#include <gtest/gtest.h>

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
