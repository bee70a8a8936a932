/*
 * Pays a claimed task into the reward record, saves that record with the tasks, then presents the
 * reward. Claim does the bookkeeping and hands over to Show, which tries the installed overlay and
 * falls back to ShowDirectly. The rating request comes at the end of each route: when the overlay
 * hides, when the fly-in calls back, or at once for a type that cannot be paid.
 */
#include "game/task/task_reward_claim.h"

#include <memory>

#include "data/records/data_mgr.h"
#include "data/records/payout.h"
#include "data/records/reward_value.h"
#include "data/records/task_data.h"
#include "framework/save_together.h"
#include "framework/utils/utils.h"
#include "game/game_imports.h"
#include "game/rate/rate_util.h"
#include "game/util/fly_manager.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/ui/root.h"
#include "sdk/debug_utils.h"

namespace UI::Task {

namespace {

constexpr const char* kRateReason = "task";

// Claim and ShowDirectly share this test, so a type that Claim refuses to credit gets no fly-in
// either.
bool Payable(const TaskRewardMeta& meta) {
  return meta.type == Constant::RewardType::RewardTypeGold || meta.type == Constant::RewardType::RewardTypeCash;
}

// Without the overlay: the paid reward flies into the bar, which counts it
// as it lands.
void ShowDirectly(const TaskRewardMeta& meta, UI::Main::HeaderNavBar* navBar) {
  if (!Payable(meta)) {
    Util::RateUtil::ShowRate(kRateReason);
    return;
  }
  const bool dollars = meta.type == Constant::RewardType::RewardTypeCash;
  gui::Root* root = gui::Root::Instance();
  // The flight starts from the middle of the root: at 720 x 1280 that is (360, 640, 0).
  const UI::Main::Vector3 centre{root->width() / 2, root->height() / 2, 0};
  // The callback captures meta by value because it can run after this function has returned. It
  // adds no money, since Claim has already credited the amount.
  Util::FlyManager::ShowFlyReward(
      [meta, dollars] {
        if (dollars) {
          Util::SoundUtil::Dollar();
        } else {
          Util::SoundUtil::Coin();
        }
        Data::RewardData::Announce(meta.type);
        Util::RateUtil::ShowRate(kRateReason);
      },
      meta.type, navBar, centre);
}

}  // namespace

// The caller must set the task's claimed state before this call, because the saves below store the
// record as they find it.
void TaskRewardClaim::Claim(Data::TaskData& tasks, const TaskRewardMeta& meta, bool canMul,
                            UI::Main::HeaderNavBar* navBar) {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!Payable(meta)) {
    engine::Log::Error("TaskRewardClaim: a task reward of type {} cannot be paid", static_cast<int>(meta.type));
    tasks.Save();
  } else if (!reward) {
    engine::Log::Error("TaskRewardClaim: no reward record, the task reward of {} is not paid", meta.value);
    tasks.Save();
  } else {
    if (meta.type == Constant::RewardType::RewardTypeCash) {
      // The multiplier is 1 here: the claim credits the base value only, whatever canMul says.
      reward->CreditDollar(Data::DollarPayout(meta.value, 1));
    } else {
      reward->CreditGold(Data::GoldPayout(meta.value, 1));
    }
    // Comes after the credit, so the stored balance already contains it.
    Tavel::SaveTogether(tasks, *reward);
  }
  Show(meta, canMul, navBar);
}

void TaskRewardClaim::Show(const TaskRewardMeta& meta, bool canMul, UI::Main::HeaderNavBar* navBar) {
  UI::Game::GameImports& imports = UI::Game::Imports();
  if (canMul && imports.CreateTaskClaimOverlay.installed()) {
    // The overlay reports its end once; it may be gone by then.
    auto overlayRef = std::make_shared<gui::Ref<gui::Component>>();
    auto done = std::make_shared<bool>(false);
    // The callback has to exist before the overlay it removes, so it reaches the overlay through a
    // shared slot that is filled in later. The shared flag makes all copies of the callback act
    // once between them, so the rating is not requested twice.
    auto onHide = [overlayRef, done] {
      if (*done) return;
      *done = true;
      Other::Utils::RemoveFromParent(overlayRef->get());
      Util::RateUtil::ShowRate(kRateReason);
    };
    // A null result is allowed: control drops out of the block and the reward is shown directly.
    if (gui::Owned<gui::Component> overlay = imports.CreateTaskClaimOverlay(meta, navBar, onHide)) {
      gui::Root* root = gui::Root::Instance();
      overlay->SetXY(0, 0);
      overlay->SetSize(root->width(), root->height());
      // SetSize fits the overlay to the root as it is now; the relation keeps it fitted when the
      // root is resized.
      overlay->AddRelation(root, gui::RelationType::Size);
      *overlayRef = overlay->handleAs<gui::Component>();
      // Ownership moves to the root here, so the handle for the callback has to be taken
      // beforehand.
      root->AddChild(std::move(overlay));
      Util::SoundUtil::RandomWindowShow();
      Util::VibrateUtil::VibrateLight();
      return;
    }
    engine::Log::Error("TaskRewardClaim: the claim overlay could not be made; showing the task reward directly");
  }
  // Shown here while no overlay is installed (and for rewards it does not
  // take).
  Sdk::DebugUtils::Log("TaskRewardClaim: showing {} directly", meta.value);
  ShowDirectly(meta, navBar);
}

void TaskRewardClaim::AddGold(const TaskRewardMeta& meta, int mul) {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) return;
  reward->AddGold(Data::RewardFrom::SlotMachine, Data::GoldPayout(meta.value, mul));
}

void TaskRewardClaim::AddDollar(const TaskRewardMeta& meta, int mul) {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) return;
  // The payout is in 1/10000 dollars: a value of 5 with mul 2 gives 5 x 2 x 10000 = 100000, which
  // is $10.
  reward->AddDollar(Data::RewardFrom::SlotMachine, Data::DollarPayout(meta.value, mul));
}

}  // namespace UI::Task
