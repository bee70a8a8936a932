#pragma once
// The bingo card stock and the per-day card counters.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/save_game.h"

namespace Data {

class BingoData : public Tavel::SaveGame<BingoData> {
 public:
  TAVEL_SAVE_GAME(BingoData)

  static constexpr int64_t DefaultFreeAddBingoCardCount = 20;
  static constexpr int64_t DefaultAddBallCount = 10;

  int32_t bingoCard = -1;            // stock; -1 not yet given (the home page gives the start count)
  int64_t bingoCardCdTime = 0;       // network ms at which the next regenerated card is due; 0 none
  int64_t freeAddBingoCardCount = DefaultFreeAddBingoCardCount;  // ad grants left today
  bool isUseTripleItems = false;     // each power-up explained once
  bool isUseAddGoldItems = false;
  bool isUseMustHitItems = false;
  bool isUseAnyDaubItems = false;
  int64_t allCardCdTime = 0;         // end of the day countdown (next local midnight); 0 unset
  bool isFirstFourCardMode = true;   // the four-card guide is still to be shown
  int64_t addBallCount = DefaultAddBallCount;  // extra-ball offers left today
  int32_t slotTime = 0;              // slot spins of the day
  // The local day ("yyyy-MM-dd") whose card reset has run: the day the
  // counters above belong to. Null on a record written before it was kept.
  std::optional<std::string> cardResetDay;

  // The three change "OnBingoCardChanged".
  // No save.
  void SetBingoCard(int32_t count);
  // Capped at the run's card maximum (DataMgr::MaxCardCount). No save.
  void AddBingoCard(int32_t count);
  // Also counts GameData.totalCostBingoCard; saves both records in one
  // transaction. No check of the stock: the callers make sure there are
  // enough cards.
  void CostBingoCard(int32_t count);
  // "card_max_num" of the A/B group "fun_bingo", or the run's card maximum
  // while the group has no readable value.
  int32_t GetMaxBingoCard() const;
  // The card counters' part of the daily reset.
  void ResetData();
  // The daily reset of the cards for `today`, at most once a day: runs
  // ResetData and records the day when today is a new day for this record
  // (DayGate). Returns whether it ran.
  bool StartDay(const std::string& today);

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(bingoCard, bingoCardCdTime, freeAddBingoCardCount, isUseTripleItems, isUseAddGoldItems,
               isUseMustHitItems, isUseAnyDaubItems, allCardCdTime, isFirstFourCardMode, addBallCount, slotTime,
               cardResetDay)
};

}  // namespace Data
