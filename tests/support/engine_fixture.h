#pragma once
// Base fixture: a clean engine before and after each test, a temporary
// data folder and a virtual clock at 1/60 s a frame.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  TempDataDir dataDir;
  VirtualClock clock;
};

}  // namespace testsupport
