/*
 * Changes the card stock and its per-day counters, raising OnBingoCardChanged after a stock
 * change. Spending saves at once, while setting, adding and the daily reset change memory only.
 * The reset runs through StartDay, which asks DayGate first and then refills to GetMaxBingoCard.
 */
#include "data/records/bingo_data.h"

#include <algorithm>

#include "data/records/data_mgr.h"
#include "data/records/day_gate.h"
#include "data/records/saturating.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/save_together.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace Data {

namespace {
int32_t MaxCardCount() { return DataMgr::Instance().MaxCardCount(); }
}  // namespace

void BingoData::SetBingoCard(int32_t count) {
  bingoCard = count;
  Tavel::EventManager::TriggerEvent(Constant::Event::OnBingoCardChanged);
}

void BingoData::AddBingoCard(int32_t count) {
  // With a maximum of 6, a stock of 5 plus 3 ends at 6, and a stock already above the maximum
  // drops to it.
  bingoCard = std::min(SaturatingAdd(bingoCard, count), MaxCardCount());
  Tavel::EventManager::TriggerEvent(Constant::Event::OnBingoCardChanged);
}

void BingoData::CostBingoCard(int32_t count) {
  bingoCard = SaturatingSub(bingoCard, count);
  if (GameData* game = DataMgr::Instance().Game) {
    game->totalCostBingoCard = SaturatingAdd<int64_t>(game->totalCostBingoCard, count);
    // The stock and the count of cards spent are stored together at once:
    // a later save of either record alone would otherwise part them.
    Tavel::SaveTogether(*this, *game);
  } else {
    // Without a loaded GameData there is no total to update, so just the stock is stored.
    Save();
  }
  Tavel::EventManager::TriggerEvent(Constant::Event::OnBingoCardChanged);
}

int32_t BingoData::GetMaxBingoCard() const {
  Sdk::AbReader ab = Sdk::SdkMgr::Instance().ReadAb("fun_bingo");
  if (ab.IsEmpty()) return MaxCardCount();
  // Content without a readable "card_max_num" keeps the daily reset going
  // with the run's maximum.
  std::optional<int> max = ab.GetInt("card_max_num");
  if (!max) {
    Sdk::DebugUtils::Log("BingoData: fun_bingo has no readable card_max_num, using {}", MaxCardCount());
    return MaxCardCount();
  }
  if (*max < 4) { Sdk::DebugUtils::Log("BingoData: card_max_num {} is below 4, using 4", *max); return 4; }
  return *max;
}

void BingoData::ResetData() {
  // Replaces the stock instead of adding to it, so unspent cards do not carry over.
  SetBingoCard(GetMaxBingoCard());
  allCardCdTime = 0;
  addBallCount = DefaultAddBallCount;
  bingoCardCdTime = 0;
  freeAddBingoCardCount = DefaultFreeAddBingoCardCount;
  slotTime = 0;
}

bool BingoData::StartDay(const std::string& today) {
  // TryStart writes today into cardResetDay when it succeeds, so a second call for the same day
  // returns false and leaves the stock alone.
  if (!DayGate::TryStart(cardResetDay, today)) {
    Sdk::DebugUtils::Log("BingoData: no card reset on {}, the cards belong to {}", today, cardResetDay.value_or(""));
    return false;
  }
  ResetData();
  return true;
}

}  // namespace Data
