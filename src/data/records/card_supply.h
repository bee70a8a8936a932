#pragma once
// The rules of the bingo-card stock that do not need a screen: the supply
// settings from the A/B group "fun_bingo" and the count of cards a running
// countdown has earned by a given time. The home page applies them; the
// run's card maximum is kept by DataMgr.
#include <cstdint>

namespace Data {

struct CardSupplySettings {
  // Defaults of an install without "fun_bingo" content.
  static constexpr int kStartCount = 5;
  static constexpr int kPeriodSeconds = 600;
  static constexpr int kMaxCount = 6;
  static constexpr int kAddCount = 3;
  // A round takes up to four cards; a lower maximum would lock the
  // four-card round for good.
  static constexpr int kMinMaxCount = 4;

  int startCount = kStartCount;      // "card_start_num": the first stock
  int periodSeconds = kPeriodSeconds;  // "card_regain_num" x 60
  int maxCount = kMaxCount;          // "card_max_num"
  int addCount = kAddCount;          // "card_add_num": cards per watched video

  // Reads "fun_bingo". Content that is not an object, or a member that is
  // missing or unreadable, keeps that member's default; values that would
  // break the supply (a period under a minute, a maximum under 4, a grant
  // under 1, a negative start) are replaced with a log line.
  static CardSupplySettings Read();
};

namespace CardSupply {

// Cards earned at `now` by a countdown due at `cdTime` (network ms) with
// periods of `periodMs`: none while no countdown runs (0) or before it is
// due; else the card due at cdTime plus one per full period since.
int DueCards(int64_t now, int64_t cdTime, int64_t periodMs);

}  // namespace CardSupply

}  // namespace Data
