#pragma once
// A slot reward: a candidate of the draw or its result, and the result as
// the three reels show it.
#include <cstdint>
#include <string>

#include "data/records/reward_type.h"

namespace UI::Slot {

class SlotMeta {
 public:
  // The id of a daily-task reward shown in the multiplier panel.
  static constexpr int32_t TaskId = 40;
  // The ids of the computed coin and dollar candidates.
  static constexpr int32_t CoinId = 37;
  static constexpr int32_t DollarId = 38;

  SlotMeta(int32_t id, Constant::RewardType type, float weight, int32_t num, float value)
      : id(id), type(type), weight(weight), num(num), value(value) {}

  // The result a refused spin finishes with: nothing won.
  static SlotMeta Empty() { return SlotMeta(0, Constant::RewardType::RewardTypeNone, 0, 0, 0); }

  bool IsFromTask() const { return id == TaskId; }
  // "id:37 type:RewardTypeGold weight:80 num:0 value:1234.5"
  std::string ToString() const;
  bool operator==(const SlotMeta&) const = default;

  int32_t id;
  Constant::RewardType type;
  float weight;
  int32_t num;    // table rows: Num; a phone piece: the piece number 1..30
  float value;    // coins, or whole dollars (not 1/10000); 1 for a card row
};

// The symbol texts reels 1, 2 and 3 must show, and the reward drawn.
struct SlotFinalShowMeta {
  std::string t1;
  std::string t2;
  std::string t3;
  SlotMeta meta = SlotMeta::Empty();

  bool operator==(const SlotFinalShowMeta&) const = default;
};

}  // namespace UI::Slot
