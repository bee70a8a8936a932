#pragma once
// A bare game world for one test: the ladder's world (game_world.h) with
// the desktop SDK started (its debug log on) and a player loaded, no UI
// package, nothing installed in the import tables, and the engine log
// captured.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"
#include "support/game/game_world.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace testsupport {

class BareGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(ResetGameWorld(dir_ / "prefs.sqlite"));
    StartSdk();
    LoadPlayer();
    clock_.Step();
    engine::Log::Capture(true);
  }
  void TearDown() override {
    engine::Log::Capture(false);
    TearDownGameWorld();
    engine::Log::SetStderrEnabled(true);
  }
  // What was logged since the last call.
  static std::string TakeLog() {
    std::string text = engine::Log::Captured();
    engine::Log::Capture(true);
    return text;
  }

  TempDataDir dir_;
  VirtualClock clock_;
};

}  // namespace testsupport
