#pragma once
// State of the rating prompt.
#include <cstdint>

#include "framework/save_game.h"

namespace Data {

class RateData : public Tavel::SaveGame<RateData> {
 public:
  TAVEL_SAVE_GAME(RateData)

  int64_t lastShowTime = 0;  // ms since 1970
  int32_t showCount = 0;
  bool hasRate = false;

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(lastShowTime, showCount, hasRate)
};

}  // namespace Data
