#pragma once
// The prize module's own events, as the main scene listens to them; the
// prize module (built on the game) raises them.
#include <functional>

namespace Real {

enum class RealEventType : int {
  OnFuncAbChanged = 0,
  OnSecondTick = 1,
  OnProgressChanged = 2,
  RefreshSpin = 3,
  OnNewActivityComing = 4,
  RewardFlyAnimation = 5,
};

using RealCallBack = std::function<void()>;

}  // namespace Real
