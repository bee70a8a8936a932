/*
 * Holds one grid's state and applies the rules to it, while the caller drives the steps.
 * BindCells() fills the grid, OnNewBallDrop() makes a number daubable, and CheckDaub() then Daub()
 * put a cell on _clickNumbers, which the line search and the daub count read. FindNewBingo() just
 * looks; AcceptBingo() must follow to count the line and mark its cells. Amounts are worked out
 * apart from booking them, which is left to Pay().
 */
#include "game/logic/card_grid_logic.h"

#include <algorithm>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "game/logic/card_number_generator.h"
#include "game/logic/game_items_generator.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

using Constant::RewardType;

namespace {
constexpr int kTripleMultiplier = 3;
}  // namespace

const GridCells& CardGridLogic::BindCardItem(CardIndex cardIndex, int cardCount) {
  CardNumberGenerator::GenerateCardNumPool();
  CardNumberGenerator generator(cardIndex, cardCount);
  return BindCells(cardIndex, generator.GetCardItemMetaList());
}

const GridCells& CardGridLogic::BindCells(CardIndex cardIndex, const std::vector<CardItemMeta>& metas) {
  _cardIndex = cardIndex;
  _isBindData = true;
  // _cells and _clickNumbers point into _items, so the three are cleared together; cell pointers
  // taken before this call are dead after it.
  _items.clear();
  _cells.clear();
  _clickNumbers.clear();
  for (const CardItemMeta& meta : metas) {
    // Each cell is allocated on its own, so its address stays the same while _items grows.
    _items.push_back(std::make_unique<ItemData>(meta, gui::Rect{}));
    ItemData* cell = _items.back().get();
    _cells.push_back(cell);
    if (meta.IsCenter()) {
      // Daubed from the start; pays nothing and raises nothing.
      cell->isCover = true;
      // In the daub list from the start, so a line through the centre needs just four daubs.
      _clickNumbers.push_back(cell);
    }
  }
  return _cells;
}

void CardGridLogic::OnNewBallDrop(const BallDrop& ballDrop) {
  _curBallDrop = ballDrop;
  _dropBalls.push_back(std::to_string(ballDrop.number));
}

bool CardGridLogic::IsDropped(const std::string& text) const {
  return std::find(_dropBalls.begin(), _dropBalls.end(), text) != _dropBalls.end();
}

// The order of the tests decides the reason given: an undrawn number is reported before an
// existing daub. A cell daubed by a power-up still answers AlreadyDaubed, because AnyDaub() adds
// its number to the drawn ones.
CardGridLogic::DaubRefusal CardGridLogic::CheckDaub(const ItemData* cell) const {
  if (_isDaubDisable) return DaubRefusal::DaubDisabled;
  if (!cell) return DaubRefusal::NoCell;
  if (!IsDropped(std::to_string(cell->meta().number))) return DaubRefusal::NotDrawn;
  if (cell->isCover) return DaubRefusal::AlreadyDaubed;
  return DaubRefusal::None;
}

void CardGridLogic::Daub(ItemData* cell) {
  // Keeps one entry per cell in the daub list. Whether the number was drawn is not tested here;
  // that is CheckDaub()'s part.
  if (!cell || cell->isCover) return;
  cell->isCover = true;
  _clickNumbers.push_back(cell);
}

bool CardGridLogic::AnyDaub(ItemData* cell) {
  if (!cell) return false;
  const std::string text = std::to_string(cell->meta().number);
  // Comes before the daub test, so the number counts as drawn even when the call returns false.
  if (!IsDropped(text)) _dropBalls.push_back(text);
  // The player may have daubed it while the icons flew; a second entry in
  // the daub list would spoil the line search.
  if (cell->isCover) return false;
  cell->isCover = true;
  _clickNumbers.push_back(cell);
  return true;
}

std::optional<CardGridLogic::Payment> CardGridLogic::GetCellPayment(const ItemData& cell) {
  const RewardGrid& reward = cell.meta().rewardMeta;
  if (reward.type != RewardType::RewardTypeGold && reward.type != RewardType::RewardTypeCash) return std::nullopt;
  // The multiplier is 64 bits wide, so the product is too. A unit reward of 250 pays 750 with the
  // triple item and 250 without.
  const int64_t multiplier = cell.HasGameItem(GameItemsGenerator::TripleItemId) ? kTripleMultiplier : 1;
  return Payment{reward.type, multiplier * reward.unitReward};
}

void CardGridLogic::Pay(const Payment& payment) {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  // Without the records neither the balance nor the round tally changes, which keeps the two in
  // step.
  if (!reward) {
    engine::Log::Error("CardGrid: records not loaded, reward {} {} not paid", Constant::RewardTypeName(payment.type),
                       payment.value);
    return;
  }
  if (payment.type == RewardType::RewardTypeGold) {
    reward->AddGold(Data::RewardFrom::Bingo, payment.value);
  } else if (payment.type == RewardType::RewardTypeCash) {
    reward->AddDollar(Data::RewardFrom::Bingo, payment.value);
  } else {
    return;
  }
  Data::GameRewardMgr::AddReward(payment.type, payment.value);
}

std::optional<BingoPatterns::BingoResult> CardGridLogic::FindNewBingo() const {
  if (!_isBindData) return std::nullopt;
  BingoPatterns::BingoResult result = BingoPatterns::CheckIsBingo(_clickNumbers);
  if (!result.isBingo) return std::nullopt;
  // Tested after the search, so the limit is logged just when a further line really exists.
  if (_bingoCount >= MaxBingoCount) {
    Sdk::DebugUtils::Log("BingoInner: bingo次数达到最大值");
    return std::nullopt;
  }
  return result;
}

std::optional<CardGridLogic::Payment> CardGridLogic::BingoPrize(const BingoPatterns::BingoResult& line,
                                                                 BingoType type) {
  RewardType kind = RewardType::RewardTypeNone;
  if (type == BingoType::CashBingo) kind = RewardType::RewardTypeCash;
  if (type == BingoType::GoldBingo) kind = RewardType::RewardTypeGold;
  if (kind == RewardType::RewardTypeNone) return std::nullopt;
  for (const ItemData* cell : line.bingoArray) {
    const RewardGrid& reward = cell->meta().rewardMeta;
    // Rewards are neither summed nor tripled: a cash line with unit rewards 0, 40 and 15 in that
    // order gives 40.
    if (reward.type == kind && reward.unitReward > 0) return Payment{kind, reward.unitReward};
  }
  return std::nullopt;
}

CardGridLogic::BingoAward CardGridLogic::AcceptBingo(const BingoPatterns::BingoResult& line) {
  BingoAward award;
  _bingoCount += 1;
  award.line = line;
  award.bingoCount = _bingoCount;
  award.type = line.GetBingoType();
  // These marks are what makes the next search pass this line over, while lines crossing it stay
  // open.
  for (ItemData* cell : line.bingoArray) cell->isBingo = true;
  award.prize = BingoPrize(line, award.type);
  return award;
}

// Takes the ball that is current at the time of this call, so call it once per bingo shown.
void CardGridLogic::OnBingoShown() { _bingoBallIndexList.push_back(_curBallDrop.index); }

CardGridLogic::GameItemDisplay CardGridLogic::BindGameItems(ItemData* cell) {
  GameItemDisplay display;
  if (!cell) return display;
  GameItem* item = cell->LastGameItem();
  if (!item || item->IsUsed) return display;
  // Used up before its effect is known: an any-daub item on a cell that is already daubed shows
  // nothing, and a later call does not try again.
  item->IsUsed = true;
  if (item->id == GameItemsGenerator::AnyDaubItemId) {
    if (AnyDaub(cell)) display.show = GameItemShow::AnyDaub;
    return display;
  }
  // Stays Icon when no case below matches, such as a gold item on a cash cell; the icon is then
  // empty.
  display.show = GameItemShow::Icon;
  const RewardType type = cell->meta().rewardMeta.type;
  if (type == RewardType::RewardTypeGold) {
    if (item->id == GameItemsGenerator::AddGoldItemId) display.icon = "ui://game/rewardGold";
    if (item->id == GameItemsGenerator::TripleItemId) display.icon = "ui://game/rewardGoldMore";
  } else if (type == RewardType::RewardTypeCash) {
    if (item->id == GameItemsGenerator::AddCashItemId || item->id == GameItemsGenerator::AddMoreCashItemId)
      display.icon = "ui://game/rewardUSD";
    if (item->id == GameItemsGenerator::TripleItemId) display.icon = "ui://game/rewardUSDMore";
  }
  display.playOut = item->id == GameItemsGenerator::TripleItemId;
  return display;
}

int CardGridLogic::GetDaubCount() const {
  if (!_isBindData) return 0;
  // The centre sits in the list from binding on, so it is filtered out here.
  const auto daubed = std::count_if(_clickNumbers.begin(), _clickNumbers.end(),
                                    [](const ItemData* c) { return !c->meta().IsCenter(); });
  return static_cast<int>(daubed);
}

// Lists the bingos passed to OnBingoShown(), in that order; one accepted but not yet shown is
// absent.
std::string CardGridLogic::GetBingoBallIndexStr() const {
  std::string text;
  for (size_t i = 0; i < _bingoBallIndexList.size(); ++i) {
    if (i > 0) text += "-";
    text += std::to_string(_bingoBallIndexList[i]);
  }
  return text;
}

// Null for a position outside the grid and before the grid is filled, so callers must test the
// result.
ItemData* CardGridLogic::CellAt(int column, int row) const {
  for (ItemData* cell : _cells) {
    if (cell->column() == column && cell->row() == row) return cell;
  }
  return nullptr;
}

ItemData* CardGridLogic::CellWithNumber(int number) const {
  for (ItemData* cell : _cells) {
    if (cell->meta().number == number) return cell;
  }
  return nullptr;
}

}  // namespace UI::Game
