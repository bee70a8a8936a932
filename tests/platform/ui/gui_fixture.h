#pragma once
// A clean engine and UI toolkit per test, frames on a virtual clock, and a
// helper to load packages from JSON text.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/tween/install.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"
#include "support/engine_fixture.h"

namespace guitest {

class GuiFixture : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    gui::Reset();
    gui::Install();
    tween::Install();
    engine::Log::SetStderrEnabled(false);
    engine::Log::Capture(true);
  }
  void TearDown() override {
    engine::Log::Capture(false);
    engine::Log::SetStderrEnabled(true);
    gui::Reset();
    EngineFixture::TearDown();
  }
  static void Load(const std::string& json) { ASSERT_TRUE(gui::Package::AddPackageFromText(json)); }
  static gui::Root* root() { return gui::Root::Instance(); }
  // Adds a built item to the root.
  static gui::Component* Show(const std::string& pkg, const std::string& item) {
    auto obj = gui::Package::CreateObject(pkg, item);
    if (!obj) return nullptr;
    return root()->AddChild(std::move(obj))->asComponent();
  }
  // A press and release at a root point, dispatched at once.
  static void Tap(float x, float y) {
    gui::Input::PointerDown(x, y);
    gui::Input::PointerUp(x, y);
    gui::Input::Flush();
  }
  static std::string Logged() { return engine::Log::Captured(); }
};

}  // namespace guitest
