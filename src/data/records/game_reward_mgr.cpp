#include "data/records/game_reward_mgr.h"

#include <fmt/format.h>

#include "data/records/saturating.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "sdk/debug_utils.h"

namespace Data {

std::string GameReward::ToString() const {
  return fmt::format("type:{} value:{}", Constant::RewardTypeName(type_), value_);
}

GameRewardMgr::~GameRewardMgr() { RemoveEvent(); }

void GameRewardMgr::AddReward(Constant::RewardType type, int64_t value) {
  Tavel::EventManager::TriggerEvent(Constant::Event::OnGameRewardReceived, GameReward(type, value));
}

namespace {
Tavel::CallBackFunc Listener(GameRewardMgr* mgr) {
  return Tavel::CallBackFunc(mgr, static_cast<void (GameRewardMgr::*)(const std::any&)>(&GameRewardMgr::AddReward));
}
}  // namespace

void GameRewardMgr::AddEvent() { Tavel::EventManager::AddListener(Constant::Event::OnGameRewardReceived, Listener(this)); }

void GameRewardMgr::RemoveEvent() {
  Tavel::EventManager::RemoveListener(Constant::Event::OnGameRewardReceived, Listener(this));
}

void GameRewardMgr::AddReward(const std::any& obj) {
  const GameReward* reward = Tavel::EventArg<GameReward>(obj);
  if (!reward) return;
  Sdk::DebugUtils::Log("BingoInner: 收集奖励 {}", reward->ToString());
  int64_t& sum = _rewardDict[reward->type()];
  sum = SaturatingAdd(sum, reward->value());
}

}  // namespace Data
