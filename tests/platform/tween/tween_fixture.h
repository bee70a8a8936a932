#pragma once
// Drives the tween engine directly, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/tween.h"

namespace tween::testing {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Manager::Clear(); }
  void TearDown() override { Manager::Clear(); }

  // Frames of dt seconds (float, as the engine hands them) on both clocks.
  static void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) Manager::Update(dt, dt);
  }
  // As many frames as fit in seconds.
  static void Run(double seconds, float dt = 1.0f / 60.0f) {
    Frames(static_cast<int>(std::lround(seconds / dt)), dt);
  }
};

// A value the tweens drive, with its own getter and setter.
struct Prop {
  float value = 0;
  int writes = 0;
  std::shared_ptr<Tweener> To(float end, float duration) {
    return tween::To([this] { return value; },
                     [this](float v) {
                       value = v;
                       ++writes;
                     },
                     end, duration);
  }
};

}  // namespace tween::testing
