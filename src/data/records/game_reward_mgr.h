#pragma once
// The running tally of one round's rewards, per reward type.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "data/records/reward_type.h"

namespace Data {

// One reward of a round; the object of "OnGameRewardReceived".
class GameReward {
 public:
  GameReward(Constant::RewardType rewardType, int64_t rewardValue) : type_(rewardType), value_(rewardValue) {}
  Constant::RewardType type() const { return type_; }
  int64_t value() const { return value_; }
  // "type:RewardTypeGold value:100"
  std::string ToString() const;

 private:
  Constant::RewardType type_;
  int64_t value_;
};

class GameRewardMgr {
 public:
  GameRewardMgr() = default;
  ~GameRewardMgr();
  GameRewardMgr(const GameRewardMgr&) = delete;
  GameRewardMgr& operator=(const GameRewardMgr&) = delete;

  // Fires "OnGameRewardReceived" with a GameReward.
  static void AddReward(Constant::RewardType type, int64_t value);
  // The tally's listener of "OnGameRewardReceived" (the round page adds and
  // removes it with its other listeners).
  void AddEvent();
  void RemoveEvent();
  void AddReward(const std::any& obj);

  const std::map<Constant::RewardType, int64_t>& rewardDict() const { return _rewardDict; }

 private:
  std::map<Constant::RewardType, int64_t> _rewardDict;
};

}  // namespace Data
