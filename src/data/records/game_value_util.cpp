/*
 * Settles the player's withdraw version and turns that version's tables into configuration maps
 * and tutorial cells. The map, stage and window getters ask GetWithdrawValue first and switch on
 * its answer, so one number selects the whole set. GetWithdrawValue reads GameData and writes it
 * only when the A/B content names a valid version. The reward tier getters ignore the version, so
 * their caller picks the table.
 */
#include "data/records/game_value_util.h"

#include <string>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "data/records/game_data.h"
#include "framework/utils/utils.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace Util {

using namespace AppSettings;
using Sdk::DebugUtils;
using K = GameValueUtil::ValueKey;

namespace {

// Used for log text only. RowOne is reached with versions 1 to 3, so the default stands for
// version 3.
const char* VersionName(int32_t version) {
  switch (version) {
    case GameValueUtil::WITHDRAW_100: return "100";
    case GameValueUtil::WITHDRAW_150: return "150";
    default: return "300";
  }
}

bool IsVersion(int32_t v) { return v >= GameValueUtil::WITHDRAW_100 && v <= GameValueUtil::WITHDRAW_300; }

// A stored version outside 1..3 is not one the game wrote: read it as not
// fixed rather than hand out empty configuration.
int32_t StoredVersion(const Data::GameData& game) {
  // Zero passes through without a warning because it is the normal unfixed state. A stored 7 is
  // logged and read as 0, while the record itself keeps the 7.
  if (game.withdrawLimit != 0 && !IsVersion(game.withdrawLimit)) {
    engine::Log::Warning("GameValueUtil: stored withdraw version {} ignored", game.withdrawLimit);
    return 0;
  }
  return game.withdrawLimit;
}

// Every column after the key, under its column name, with its column's type.
template <typename Row>
ConfigMap ColumnsOf(const Row& row) {
  ConfigMap map;
  // Columns() is a tuple whose first entry is the key. The unnamed parameter drops it, and the
  // fold adds the rest in column order.
  std::apply(
      [&](const auto& /*key*/, const auto&... column) {
        (map.Add(std::string(column.name), row.*(column.member)), ...);
      },
      Row::Columns());
  return map;
}

// The game map keeps the order of the key list, which has the two balance
// switches right after the grid weights rather than in their column place.
ConfigMap GameConfigOf(const ConfigMap& columns) {
  auto moved = [](std::string_view key) { return key == K::DollarMaxSwitch || key == K::CoinMaxSwitch; };
  ConfigMap map;
  for (const auto& [key, value] : columns) {
    // Columns X, ExpectedDollarA, Y, DollarMaxSwitch come out as X, DollarMaxSwitch,
    // ExpectedDollarA, Y. The switches enter the map only here, since the outer loop skips them in
    // their own place, so the table must keep an ExpectedDollarA column.
    if (key == K::ExpectedDollarA) {
      for (const auto& [k, v] : columns) {
        if (moved(k)) map.Add(k, v);
      }
    }
    if (!moved(key)) map.Add(key, value);
  }
  return map;
}

// Row 1 of a configuration table turned into its map, logged.
template <typename Table, typename Convert>
ConfigMap RowOne(int32_t version, const char* what, Convert convert) {
  // A table without row 1 gives an empty map and an error line, so callers must be ready for
  // missing keys.
  const auto* row = Table::Get(1);
  if (!row) {
    engine::Log::Error("GameValueUtil: {} has no row 1", Table::Name);
    return {};
  }
  ConfigMap map = convert(*row);
  // The map is turned into text only while logging is on.
  if (DebugUtils::IsLog()) {
    DebugUtils::Log(std::string(GameValueUtil::LOG) + " " + VersionName(version) + "version-" + what + ": " +
                    map.ToLogText());
  }
  return map;
}

// With all set, cardIndex is ignored and each row becomes a cell; otherwise only rows whose Card
// matches do. An index that no row carries gives an empty list.
template <typename Table>
std::vector<UI::Game::CardItemMeta> StageCells(bool all, int32_t cardIndex) {
  std::vector<UI::Game::CardItemMeta> cells;
  for (const auto& row : Table::GetAll()) {
    if (all) {
      cells.push_back(GameValueUtil::CreateCardItemMetaBySetting1(row));
    } else if (row.Card == cardIndex) {
      cells.push_back(GameValueUtil::CreateCardItemMetaBySetting2(row));
    }
  }
  return cells;
}

// The argument is the type to leave out, so a row of Type 3 would appear in both the cash and the
// gold list. The result points at the table's rows instead of copying them, and is valid only as
// long as those rows stay in place.
template <typename Table>
std::vector<const typename Table::RowType*> Tiers(int32_t excludedType) {
  std::vector<const typename Table::RowType*> rows;
  for (const auto& row : Table::GetAll()) {
    if (row.Type != excludedType) rows.push_back(&row);
  }
  return rows;
}

}  // namespace

// The checks run from strongest to weakest: device, stored version, upgraded install, A/B content,
// default. Only a version read from the A/B content is stored. The defaults are not, so a new
// player can get 2 on one call and 3 on a later one, once the content has arrived. Code that needs
// one consistent version should ask once and keep the answer.
int32_t GameValueUtil::GetWithdrawValue() {
  if (!Other::Utils::IsRealDevice()) {
    DebugUtils::Log("{}not on a device, withdraw version {}", LOG, WITHDRAW_300);
    return WITHDRAW_300;
  }
  Data::GameData& game = *Tavel::SaveGameManager::Instance()->GetSaveGame<Data::GameData>();
  int32_t stored = StoredVersion(game);
  if (Sdk::SdkMgr::Instance().IsUpdateUser()) {
    if (stored != 0) {
      DebugUtils::Log("{}upgraded player, stored withdraw version {}", LOG, stored);
      return stored;
    }
    // An upgraded player never reaches the A/B content below, so this answer is worked out again
    // on each call while no version is stored.
    DebugUtils::Log("{}upgraded player without a version, withdraw version {}", LOG, WITHDRAW_100);
    return WITHDRAW_100;
  }
  if (stored != 0) {
    DebugUtils::Log("{}stored withdraw version {}", LOG, stored);
    return stored;
  }
  Sdk::AbReader ab = Sdk::SdkMgr::Instance().ReadAb("fun_bingo");
  if (ab.IsEmpty()) {
    DebugUtils::Log("{}no fun_bingo content, withdraw version {}", LOG, WITHDRAW_150);
    return WITHDRAW_150;
  }
  // Content that is not an object, lacks "game_value" or names no version
  // counts as no content: nothing is stored and the next call asks again.
  std::optional<int> value = ab.GetInt("game_value");
  // The range check keeps a value such as 0 or 4 out of the record, where it would be ignored with
  // a warning on later reads.
  if (!value || !IsVersion(*value)) {
    engine::Log::Warning("GameValueUtil: fun_bingo game_value {} is not a withdraw version, using {}",
                         value ? std::to_string(*value) : std::string("(unreadable)"), WITHDRAW_150);
    return WITHDRAW_150;
  }
  // From here on the stored branch answers on a device, so later changes of the A/B content no
  // longer move this player.
  game.withdrawLimit = *value;
  game.Save();
  DebugUtils::Log("{}fun_bingo game_value {} stored", LOG, *value);
  return *value;
}

float GameValueUtil::GetWithdrawWindowDollar() {
  switch (GetWithdrawValue()) {
    case WITHDRAW_300: return 300;
    case WITHDRAW_150: return 150;
    default: return 100;
  }
}

ConfigMap GameValueUtil::GetGameConfig() {
  int32_t v = GetWithdrawValue();
  // A generic lambda, because each version's table has its own row type.
  auto convert = [](const auto& row) { return GameConfigOf(ColumnsOf(row)); };
  switch (v) {
    case WITHDRAW_100: return RowOne<GameConfig1Settings>(v, "GameConfig", convert);
    case WITHDRAW_150: return RowOne<GameConfig2Settings>(v, "GameConfig", convert);
    case WITHDRAW_300: return RowOne<GameConfig3Settings>(v, "GameConfig", convert);
    default: return {};
  }
}

ConfigMap GameValueUtil::GetSlotConfig() {
  int32_t v = GetWithdrawValue();
  auto convert = [](const auto& row) { return ColumnsOf(row); };
  switch (v) {
    case WITHDRAW_100: return RowOne<SlotConfig1Settings>(v, "SlotConfig", convert);
    case WITHDRAW_150: return RowOne<SlotConfig2Settings>(v, "SlotConfig", convert);
    case WITHDRAW_300: return RowOne<SlotConfig3Settings>(v, "SlotConfig", convert);
    default: return {};
  }
}

ConfigMap GameValueUtil::GetTaskConfig() {
  int32_t v = GetWithdrawValue();
  auto convert = [](const auto& row) { return ColumnsOf(row); };
  switch (v) {
    // Versions 2 and 3 share one task table here, and likewise the stage tables below, whereas the
    // game and slot tables come one per version.
    case WITHDRAW_100: return RowOne<TaskConfig1Settings>(v, "TaskConfig", convert);
    case WITHDRAW_150:
    case WITHDRAW_300: return RowOne<TaskConfig2Settings>(v, "TaskConfig", convert);
    default: return {};
  }
}

std::vector<UI::Game::CardItemMeta> GameValueUtil::GetFirstStageList() {
  switch (GetWithdrawValue()) {
    case WITHDRAW_100: return StageCells<FirstStage1Settings>(true, 0);
    case WITHDRAW_150:
    case WITHDRAW_300: return StageCells<FirstStage2Settings>(true, 0);
    default: return {};
  }
}

std::vector<UI::Game::CardItemMeta> GameValueUtil::GetSecondStageList(int32_t cardIndex) {
  switch (GetWithdrawValue()) {
    case WITHDRAW_100: return StageCells<SecondStage1Settings>(false, cardIndex);
    case WITHDRAW_150:
    case WITHDRAW_300: return StageCells<SecondStage2Settings>(false, cardIndex);
    default: return {};
  }
}

UI::Game::CardItemMeta GameValueUtil::CardCell(int32_t number, int32_t column, int32_t row, int32_t rewardType,
                                               int64_t unitReward) {
  UI::Game::CardItemMeta cell;
  cell.number = number;
  cell.column = column;
  cell.row = row;
  // Type 1 is gold and 2 is cash; any other number gives a cell without a reward type, though
  // unitReward is still copied.
  cell.rewardMeta.type = rewardType == 1   ? Constant::RewardType::RewardTypeGold
                         : rewardType == 2 ? Constant::RewardType::RewardTypeCash
                                           : Constant::RewardType::RewardTypeNone;
  cell.rewardMeta.unitReward = unitReward;
  return cell;
}

// Excluding Type 1 leaves the dollar tiers; the gold getters below exclude Type 2 instead.
std::vector<const RewardConfig1Setting*> GameValueUtil::GetCashRewardConfig1List() { return Tiers<RewardConfig1Settings>(1); }
std::vector<const RewardConfig2Setting*> GameValueUtil::GetCashRewardConfig2List() { return Tiers<RewardConfig2Settings>(1); }
std::vector<const RewardConfig3Setting*> GameValueUtil::GetCashRewardConfig3List() { return Tiers<RewardConfig3Settings>(1); }
std::vector<const RewardConfig1Setting*> GameValueUtil::GetGoldRewardConfig1List() { return Tiers<RewardConfig1Settings>(2); }
std::vector<const RewardConfig2Setting*> GameValueUtil::GetGoldRewardConfig2List() { return Tiers<RewardConfig2Settings>(2); }
std::vector<const RewardConfig3Setting*> GameValueUtil::GetGoldRewardConfig3List() { return Tiers<RewardConfig3Settings>(2); }

}  // namespace Util
