#pragma once
// The running tally of one round's rewards, per reward type, in the order
// the round won them.
#include <any>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/records/reward_type.h"

namespace Data {

// One reward of a round; the object of "OnGameRewardReceived".
class GameReward {
 public:
  GameReward(Constant::RewardType rewardType, int64_t rewardValue) : _type(rewardType), _value(rewardValue) {}
  Constant::RewardType type() const { return _type; }
  int64_t value() const { return _value; }
  // "type:RewardTypeGold value:100"
  std::string ToString() const;

 private:
  Constant::RewardType _type;
  int64_t _value;
};

// A sum per reward type, kept in the order the types first came (the
// game-over window lists them so), read like a map. A handful of types at
// most, so a look-up is a walk.
class RewardDict {
 public:
  using value_type = std::pair<Constant::RewardType, int64_t>;
  using const_iterator = std::vector<value_type>::const_iterator;

  RewardDict() = default;
  // Each entry added in turn, as Add does.
  RewardDict(std::initializer_list<value_type> entries);

  // Adds to the type's sum (stopping at the 64-bit limits); a new type goes
  // last.
  void Add(Constant::RewardType type, int64_t value);

  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  const_iterator find(Constant::RewardType type) const;
  size_t count(Constant::RewardType type) const { return find(type) == end() ? 0 : 1; }
  // The type's sum; the type must be there (as with a map's at).
  int64_t at(Constant::RewardType type) const;
  // The type's sum, 0 when the round has none.
  int64_t Get(Constant::RewardType type) const;
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

 private:
  std::vector<value_type> _entries;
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

  const RewardDict& rewardDict() const { return _rewardDict; }

 private:
  RewardDict _rewardDict;
};

}  // namespace Data
