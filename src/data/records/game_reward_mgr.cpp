/*
 * Tallies a round's rewards through the event bus. The static AddReward fires a GameReward, and an
 * instance that has called AddEvent receives it in its other AddReward and adds it to its own
 * RewardDict. The sender needs no reference to the tally, and an instance counts nothing before
 * AddEvent or after RemoveEvent.
 */
#include "data/records/game_reward_mgr.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/records/saturating.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "sdk/debug_utils.h"

namespace Data {

std::string GameReward::ToString() const {
  return fmt::format("type:{} value:{}", Constant::RewardTypeName(_type), _value);
}

RewardDict::RewardDict(std::initializer_list<value_type> entries) {
  for (const auto& [type, value] : entries) Add(type, value);
}

// Gold 100, Cash 5, then Gold 50 leaves two entries, Gold 150 and Cash 5: a repeated type keeps
// its first place.
void RewardDict::Add(Constant::RewardType type, int64_t value) {
  for (auto& [t, sum] : _entries) {
    if (t == type) {
      sum = SaturatingAdd(sum, value);
      return;
    }
  }
  _entries.emplace_back(type, value);
}

RewardDict::const_iterator RewardDict::find(Constant::RewardType type) const {
  for (auto it = _entries.begin(); it != _entries.end(); ++it) {
    if (it->first == type) return it;
  }
  return _entries.end();
}

int64_t RewardDict::at(Constant::RewardType type) const {
  const auto it = find(type);
  if (it == end()) throw std::out_of_range("RewardDict: no " + Constant::RewardTypeName(type));
  return it->second;
}

int64_t RewardDict::Get(Constant::RewardType type) const {
  const auto it = find(type);
  return it == end() ? 0 : it->second;
}

// The listener holds a raw pointer to this object, so it must be gone before the object is.
GameRewardMgr::~GameRewardMgr() { RemoveEvent(); }

void GameRewardMgr::AddReward(Constant::RewardType type, int64_t value) {
  Tavel::EventManager::TriggerEvent(Constant::Event::OnGameRewardReceived, GameReward(type, value));
}

namespace {
// The cast picks the std::any overload over the static one. Adding and removing both build their
// callback here, so they name the same object and method.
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
  _rewardDict.Add(reward->type(), reward->value());
}

}  // namespace Data
