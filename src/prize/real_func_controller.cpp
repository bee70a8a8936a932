/*
 * Copies the remote switch and start condition into the saved record and answers from that record
 * whether a round may start. The switch is read again on each tick until it is 1, the condition
 * until a value from 1 to 3 arrives; after that, remote changes no longer reach the player.
 * RealMgr tests CanStartActivity before it ticks this controller, so a value copied now counts
 * from the next tick.
 */
#include "prize/real_func_controller.h"

#include <algorithm>

#include "data/records/bingo_data.h"
#include "data/records/data_mgr.h"
#include "data/records/reward_data.h"
#include "data/records/saturating.h"
#include "platform/engine/log.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_mgr.h"
#include "prize/real_sdk_helper.h"
#include "prize/real_util.h"

namespace Real {

bool RealFuncController::IsFunOpen() const { return _saveData->fun_switch == 1; }

bool RealFuncController::IsActivityStarted() const { return _saveData->isInActivity; }

// The fallback is not written to the record, so CheckRefreshCondition can still store the first
// valid value.
int RealFuncController::GetStartCondition() const {
  return _saveData->saveCondition == -1 ? RealSdkHelper::lucky_gift_open_default : _saveData->saveCondition;
}

int RealFuncController::GetConditionValue(int condition) {
  switch (condition) {
    case 3: return 50;
    case 2: return 30;
    default: return 0;
  }
}

// The record counts 1/10000 dollars: 305000 gives 30.5. Without a reward record it is 0.
float RealFuncController::GetGameUsd() const {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? static_cast<float>(static_cast<double>(reward->dollar) / 10000.0) : 0.0f;
}

bool RealFuncController::CanStartActivity() const {
  if (_saveData->fun_switch != 1) return false;
  const int k = GetStartCondition();
  bool can = false;
  const int threshold = GetConditionValue(k);
  // An unknown condition also has threshold 0, so without this range test any balance of 0 or more
  // would pass.
  if (k >= 1 && k <= 3) {
    // Whole 1/10000 dollars against the threshold: no float rounding at the edge.
    const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
    // Condition 2 needs 30 * 10000 = 300000, so 299999 is refused.
    can = reward && reward->dollar >= static_cast<int64_t>(threshold) * 10000;
  }
  RealUtil::Log(Tag, "Can Start Activity = " + std::string(can ? "True" : "False"), "condition=" + std::to_string(k));
  RealUtil::Log(Tag, "curUsd=$" + RealUtil::FormatCount(GetGameUsd()) + " >= $" + std::to_string(threshold));
  return can;
}

void RealFuncController::RedeemGameReward() {
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) {
    engine::Log::Error("{}: no bingo record, 20 cards not added", Tag);
    return;
  }
  // -1 means no stock given yet; it counts as none.
  bingo->SetBingoCard(Data::SaturatingAdd(std::max(bingo->bingoCard, 0), 20));
}

void RealFuncController::OnSecondTick() {
  CheckRefreshFuncSwitch();
  CheckRefreshCondition();
}

void RealFuncController::CheckRefreshFuncSwitch() {
  if (_saveData->fun_switch == 1) return;  // once on, on for good
  const int ab = RealSdkHelper::ab_fun_switch();
  RealUtil::Log(Tag, "Get Ab Func Switch = " + std::to_string(ab), "Save Func Switch=" + std::to_string(_saveData->fun_switch));
  // Stored before the push, so a listener that asks IsFunOpen gets the new value.
  if (ab != _saveData->fun_switch) {
    _saveData->fun_switch = ab;
    _presenter->PushEvent(RealEventType::OnFuncAbChanged, {});
  }
}

void RealFuncController::CheckRefreshCondition() {
  if (_saveData->saveCondition != -1) return;  // the first valid one stays
  const int ab = RealSdkHelper::ab_lucky_gift_open();
  // The default of -1 ends here, and the next tick asks again.
  if (ab < 1 || ab > 3) return;
  RealUtil::Log(Tag, "Get Ab Condition=" + std::to_string(ab));
  _saveData->saveCondition = ab;
}

}  // namespace Real
