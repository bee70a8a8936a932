/*
 * Forwards coupon questions and credits to a pair of installed functions, with a default for each
 * that is empty. The pair lives in one shared static, so Install takes effect from the next call
 * on.
 */
#include "game/dialogs/round_coupons.h"

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "platform/engine/log.h"

namespace UI::Game::Window::RoundCoupons {

namespace {
struct Hooks {
  std::function<int()> count;
  std::function<void(int)> add;
};
// A local static is built at first use, so Install works even from another file's static
// initialisation.
Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

int GetFinalCouponAddCount() {
  const Hooks& hooks = Installed();
  return hooks.count ? hooks.count() : 0;
}

void AddCoupon(int count) {
  const Hooks& hooks = Installed();
  // An installed function replaces the default whole: record and tally below are then its own
  // task.
  if (hooks.add) {
    hooks.add(count);
    return;
  }
  if (Data::RewardData* reward = Data::DataMgr::Instance().Reward) {
    reward->AddCoupon(Data::RewardFrom::SlotMachine, count);
  } else {
    engine::Log::Error("RoundCoupons: no reward record, {} coupons not added", count);
  }
  Data::GameRewardMgr::AddReward(Constant::RewardType::RewardTypeCoupon, count);
}

void Install(std::function<int()> finalCouponAddCount, std::function<void(int)> addCoupon) {
  Installed() = {std::move(finalCouponAddCount), std::move(addCoupon)};
}

}  // namespace UI::Game::Window::RoundCoupons
