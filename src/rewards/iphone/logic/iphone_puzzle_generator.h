#pragma once
// The three pieces of a big-phone claim. Below kRepeatFrom owned pieces only
// missing ones are drawn; from then on any piece of the table can come
// (an owned one adds nothing). Each pick goes through the one process-wide
// generator; a table with fewer than three distinct pieces of positive
// weight gives fewer pieces.
#include <vector>

#include "data/settings/game_tables.h"

namespace UI::Iphone {

class IphonePuzzleGenerator {
 public:
  static constexpr const char* TAG = "IphonePuzzleGenerator: ";
  static constexpr int kPieceType = 6;    // the piece rows of SlotItemConfigAb
  static constexpr int kRepeatFrom = 25;  // owned pieces from which repeats can come
  static constexpr int kPickCount = 3;

  // Up to three distinct piece numbers for the loaded puzzle record.
  static std::vector<int> Create();
  // The piece rows of SlotItemConfigAb, in table order.
  static std::vector<AppSettings::SlotItemConfigAbSetting> GetIphoneWeightList();
  // noRepeat: only pieces the loaded record is missing are candidates.
  static std::vector<int> Generate(const std::vector<AppSettings::SlotItemConfigAbSetting>& list, bool noRepeat);
};

}  // namespace UI::Iphone
