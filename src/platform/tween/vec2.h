/*
 * Holds an x and y pair, zero by default, compared exactly.
 */
#pragma once

namespace tween {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace tween
