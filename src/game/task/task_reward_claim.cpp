#include "game/task/task_reward_claim.h"

#include <memory>

#include "data/records/data_mgr.h"
#include "data/records/payout.h"
#include "data/records/reward_value.h"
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

// Without the overlay: the reward flies into the bar and is paid as it lands.
void PayDirectly(const TaskRewardMeta& meta, UI::Main::HeaderNavBar* navBar) {
  const bool dollars = meta.type == Constant::RewardType::RewardTypeCash;
  if (!dollars && meta.type != Constant::RewardType::RewardTypeGold) {
    engine::Log::Error("TaskRewardClaim: a task reward of type {} cannot be paid", static_cast<int>(meta.type));
    Util::RateUtil::ShowRate(kRateReason);
    return;
  }
  gui::Root* root = gui::Root::Instance();
  const UI::Main::Vector3 centre{root->width() / 2, root->height() / 2, 0};
  Util::FlyManager::ShowFlyReward(
      [meta, dollars] {
        if (dollars) {
          Util::SoundUtil::Dollar();
          TaskRewardClaim::AddDollar(meta, 1);
        } else {
          Util::SoundUtil::Coin();
          TaskRewardClaim::AddGold(meta, 1);
        }
        Util::RateUtil::ShowRate(kRateReason);
      },
      meta.type, navBar, centre);
}

}  // namespace

void TaskRewardClaim::Show(const TaskRewardMeta& meta, bool canMul, UI::Main::HeaderNavBar* navBar) {
  UI::Game::GameImports& imports = UI::Game::Imports();
  if (canMul && imports.CreateTaskClaimOverlay.installed()) {
    // The overlay reports its end once; it may be gone by then.
    auto overlayRef = std::make_shared<gui::Ref<gui::Component>>();
    auto done = std::make_shared<bool>(false);
    auto onHide = [overlayRef, done] {
      if (*done) return;
      *done = true;
      Other::Utils::RemoveFromParent(overlayRef->get());
      Util::RateUtil::ShowRate(kRateReason);
    };
    if (gui::Owned<gui::Component> overlay = imports.CreateTaskClaimOverlay(meta, navBar, onHide)) {
      gui::Root* root = gui::Root::Instance();
      overlay->SetXY(0, 0);
      overlay->SetSize(root->width(), root->height());
      overlay->AddRelation(root, gui::RelationType::Size);
      *overlayRef = overlay->handleAs<gui::Component>();
      root->AddChild(std::move(overlay));
      Util::SoundUtil::RandomWindowShow();
      Util::VibrateUtil::VibrateLight();
      return;
    }
    engine::Log::Error("TaskRewardClaim: the claim overlay could not be made; paying the task reward directly");
  }
  // Paid here while no overlay is installed (and for rewards it does not
  // take): the shown value, once.
  Sdk::DebugUtils::Log("TaskRewardClaim: paying {} directly", meta.value);
  PayDirectly(meta, navBar);
}

void TaskRewardClaim::AddGold(const TaskRewardMeta& meta, int mul) {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) return;
  reward->AddGold(Data::RewardFrom::SlotMachine, Data::GoldPayout(meta.value, mul));
}

void TaskRewardClaim::AddDollar(const TaskRewardMeta& meta, int mul) {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) return;
  reward->AddDollar(Data::RewardFrom::SlotMachine, Data::DollarPayout(meta.value, mul));
}

}  // namespace UI::Task
