#pragma once
// The reward fly-in: twenty coin, dollar or coupon icons burst from a point
// and fly into the top bar's counter, then a light haptic and the caller's
// callback (once, when the last icon has vanished).
#include <functional>

#include "data/records/reward_type.h"
#include "game/main/header_nav_bar.h"

namespace Util {

class FlyManager {
 public:
  static constexpr int kIconCount = 20;

  // centerPos: the burst's centre on the UI root (z unused). navBar may be
  // null: the icons then fly to the root's origin.
  static void ShowFlyReward(std::function<void()> callback, Constant::RewardType type,
                            UI::Main::HeaderNavBar* navBar, UI::Main::Vector3 centerPos);
  // The same burst into a point of the UI root.
  static void ShowFlyRewardTo(std::function<void()> callback, Constant::RewardType type, UI::Main::Vector3 centerPos,
                              gui::Vec2 target);
  // Where the icons go, in the bar's coordinates: the coin icon for coins,
  // the dollar icon for dollars and coupons, else (0, 0, 0).
  static UI::Main::Vector3 GetNavTopPosition(UI::Main::HeaderNavBar* navBar, Constant::RewardType type);
};

}  // namespace Util
