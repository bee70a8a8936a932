#pragma once
// Counters and economy state of the player.
#include <cstdint>

#include "framework/save_game.h"

namespace Data {

class GameData : public Tavel::SaveGame<GameData> {
 public:
  TAVEL_SAVE_GAME(GameData)

  int64_t totalPlayTime = 0;       // rounds played
  int64_t totalStartTime = 0;      // rounds started
  int64_t lastSaveTime = 0;        // network ms of the last save at pause or quit, or of the last day change found at load
  int64_t totalCostBingoCard = 0;  // cards ever spent
  int32_t guideStage = 0;          // tutorial stage
  bool isUsedGameItems = false;
  int32_t slotPlayedCount = 1;     // slot plays, from 1
  bool isAddedBall = false;
  bool isShowSlotGuide = false;
  int32_t lastSelectCardCount = 1;
  bool isGetLuckyAB = false;
  int32_t withdrawLimit = 0;       // withdraw version 1, 2 or 3; 0 not yet fixed
  float dollarExpect = 0;
  float coinExpect = 0;
  bool isCouponInit = false;
  int32_t couponActDay = 0;
  int64_t couponStartTimestamp = 0;
  int64_t couponEndTimestamp = 0;
  int64_t smallWithdrawTimestamp = 0;
  int32_t queueRank0 = 0;
  int32_t queueNumCache = 0;
  bool isNewUser = false;

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(totalPlayTime, totalStartTime, lastSaveTime, totalCostBingoCard, guideStage, isUsedGameItems,
               slotPlayedCount, isAddedBall, isShowSlotGuide, lastSelectCardCount, isGetLuckyAB, withdrawLimit,
               dollarExpect, coinExpect, isCouponInit, couponActDay, couponStartTimestamp, couponEndTimestamp,
               smallWithdrawTimestamp, queueRank0, queueNumCache, isNewUser)
};

}  // namespace Data
