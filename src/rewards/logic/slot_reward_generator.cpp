/*
 * Collects what the slot draw depends on into one SlotDrawInput and passes it to SlotDraw with the
 * table rows, the configuration and the engine's randomness. The draw rules themselves are in
 * SlotDraw; here it is decided where each input comes from. Balances and switches are read afresh
 * on each call, while the configuration and the round's parameters are kept in static state
 * between calls. SetParams has to run before a draw for that round's cards, balls and winnings to
 * count.
 */
#include "rewards/logic/slot_reward_generator.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "data/records/game_value_util.h"
#include "game/logic/guide_stage.h"
#include "game/logic/round_config.h"
#include "game/round/ball_max.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Slot {

using Constant::RewardType;

namespace {

// These defaults apply until the first SetParams and again after ResetStatics: one card, no balls
// called and nothing won in the round.
struct Params {
  int32_t cardCount = 1;
  int32_t ballCount = 0;
  int32_t ballMax = UI::Game::RoundBallMax;
  int64_t roundGold = 0;
  int64_t roundCash = 0;
};

struct Statics {
  // Empty means not read yet, which differs from a configuration that was read and found missing.
  std::optional<SlotConfigValues> config;
  Params params;
};

// Built on first use, so it does not depend on the order in which static objects of other source
// files are initialised.
Statics& S() {
  static Statics s;
  return s;
}

template <typename Table>
auto CopyRows() {
  std::vector<typename Table::RowType> rows;
  for (const auto& row : Table::GetAll()) rows.push_back(row);
  return rows;
}

// Turns the rows of a table into candidates; a table fits if its rows have Id, Weight, Num and
// Type.
template <typename Table>
std::vector<SlotMeta> MetaRows() {
  std::vector<SlotMeta> rows;
  for (const auto& row : Table::GetAll()) rows.push_back(SlotDraw::FromRow(row.Id, row.Weight, row.Num, row.Type));
  return rows;
}

}  // namespace

void SlotRewardGenerator::SetParams(int32_t cardCount, int32_t ballCount, int32_t ballMax,
                                    const Data::GameRewardMgr* gameRewardMgr) {
  Params& p = S().params;
  p.cardCount = cardCount;
  p.ballCount = ballCount;
  p.ballMax = ballMax;
  // Cleared first so that a null tally cannot leave the previous round's winnings in place. The
  // amounts are a snapshot: later changes to the tally are not seen until SetParams is called
  // again.
  p.roundGold = 0;
  p.roundCash = 0;
  if (gameRewardMgr) {
    p.roundGold = gameRewardMgr->rewardDict().Get(RewardType::RewardTypeGold);
    p.roundCash = gameRewardMgr->rewardDict().Get(RewardType::RewardTypeCash);
  }
}

const SlotConfigValues& SlotRewardGenerator::Config() {
  Statics& s = S();
  if (!s.config) {
    const Util::ConfigMap map = Util::GameValueUtil::GetSlotConfig();
    if (map.empty()) {
      engine::Log::Error("{}no slot configuration for withdraw version {}; the draw reads zeros", TAG,
                         Util::GameValueUtil::GetWithdrawValue());
      // The zero configuration is cached as well, so the error is logged once and a configuration
      // that arrives later is not picked up until ResetStatics.
      s.config = SlotConfigValues{};
    } else {
      s.config = SlotConfigValues::FromConfigMap(map);
    }
  }
  return *s.config;
}

int64_t SlotRewardGenerator::GetTaskGold() {
  const Data::TaskData* tasks = Data::DataMgr::Instance().TaskData;
  if (!tasks || !tasks->taskList) return 0;
  int64_t sum = 0;
  for (const Data::TaskDetail& task : *tasks->taskList) {
    if (task.taskVisData.rewardType == RewardType::RewardTypeGold) sum += task.taskVisData.showValue;
  }
  return sum;
}

// A missing game or reward record does not stop the draw: its fields keep the defaults of
// SlotDrawInput and a warning is logged.
SlotDrawInput SlotRewardGenerator::ReadInput() {
  SlotDrawInput in;
  in.withdrawVersion = Util::GameValueUtil::GetWithdrawValue();
  in.auditMode = Util::CommonUtil::isAuditModeOpen();
  in.funOpen = Util::CommonUtil::isFunOpen();
  in.guideStageOne = UI::Game::BingoGuideMgr::GetGuideStage() == UI::Game::GuideStage::GuideStageOne;
  const Data::DataMgr& data = Data::DataMgr::Instance();
  if (data.Game) {
    in.slotPlayedCount = data.Game->slotPlayedCount;
    in.coinExpect = data.Game->coinExpect;
    in.dollarExpect = data.Game->dollarExpect;
  } else {
    engine::Log::Warning("{}no game record loaded; the draw reads no expectations", TAG);
  }
  if (data.Reward) {
    in.gold = data.Reward->gold;
    in.dollar = data.Reward->dollar;
    in.amazonCard = data.Reward->amazonCard;
  } else {
    engine::Log::Warning("{}no reward record loaded; the draw reads zero balances", TAG);
  }
  in.taskGold = GetTaskGold();
  const UI::Game::GameConfigValues game = UI::Game::RoundConfig::ReadGameConfig();
  in.dollarMaxSwitch = game.DollarMaxSwitch;
  in.coinMaxSwitch = game.CoinMaxSwitch;
  in.amazonMaxSwitch = game.AmazonMaxSwitch;
  const Params& p = S().params;
  in.cardCount = p.cardCount;
  in.ballCount = p.ballCount;
  in.ballMax = p.ballMax;
  in.roundGold = p.roundGold;
  in.roundCash = p.roundCash;
  // The forced kind is only copied here, not cleared, so each draw made before it is reset is
  // forced too.
  in.testSlotType = _testSlotType;
  return in;
}

// The switch takes precedence over the withdraw version. Any version other than WITHDRAW_100 uses
// the second table.
std::vector<SlotMeta> SlotRewardGenerator::ReadRows(int32_t withdrawVersion, bool bigPhoneSwitch) {
  if (bigPhoneSwitch) return MetaRows<AppSettings::SlotItemConfigAbSettings>();
  if (withdrawVersion == Util::GameValueUtil::WITHDRAW_100) return MetaRows<AppSettings::SlotItemConfig1Settings>();
  return MetaRows<AppSettings::SlotItemConfig2Settings>();
}

std::vector<SlotMeta> SlotRewardGenerator::GetAllSlotWeightData() {
  // Read once and used for both the table choice and the candidates, so both see the same withdraw
  // version and balances.
  const SlotDrawInput in = ReadInput();
  return SlotDraw::Candidates(ReadRows(in.withdrawVersion, IsBigPhoneSwitchOn()), in, Config(),
                              EngineSlotRandom::Shared());
}

void SlotRewardGenerator::Check(std::vector<SlotMeta>& data) { SlotDraw::Check(data, ReadInput()); }

float SlotRewardGenerator::CalCoinWeight() { return SlotDraw::CoinWeight(ReadInput(), Config()); }

float SlotRewardGenerator::CalDollarWeight() { return SlotDraw::DollarWeight(ReadInput(), Config()); }

float SlotRewardGenerator::CalCoinValue() {
  const SlotDrawInput in = ReadInput();
  // Audit mode pins the wave to 0.5, the middle of its range, and draws no random number, so equal
  // inputs give an equal value.
  return SlotDraw::CoinValue(in, Config(), in.auditMode ? 0.5f : EngineSlotRandom::Shared().Value());
}

float SlotRewardGenerator::CalDollarValue() {
  const SlotDrawInput in = ReadInput();
  return SlotDraw::DollarValue(in, Config(), in.auditMode ? 0.5f : EngineSlotRandom::Shared().Value());
}

// Makes a complete new draw, so the reward returned is not the one an earlier GetTarget returned.
SlotMeta SlotRewardGenerator::RandomSlotMeta() { return GetTarget().meta; }

SlotFinalShowMeta SlotRewardGenerator::GetTarget() {
  // The balances are taken at this moment; a reward credited afterwards affects only the next
  // draw.
  const SlotDrawInput in = ReadInput();
  return SlotDraw::Draw(ReadRows(in.withdrawVersion, IsBigPhoneSwitchOn()), in, Config(),
                        EngineSlotRandom::Shared());
}

std::vector<AppSettings::SlotItemConfig1Setting> SlotRewardGenerator::GetSlotItemConfig1List() {
  return CopyRows<AppSettings::SlotItemConfig1Settings>();
}

std::vector<AppSettings::SlotItemConfig2Setting> SlotRewardGenerator::GetSlotItemConfig2List() {
  return CopyRows<AppSettings::SlotItemConfig2Settings>();
}

std::vector<AppSettings::SlotItemConfigAbSetting> SlotRewardGenerator::GetSlotItemConfigAbList() {
  return CopyRows<AppSettings::SlotItemConfigAbSettings>();
}

bool SlotRewardGenerator::IsBigPhoneSwitchOn() {
  // The default of 0 keeps the switch off when the member is absent, and any value other than 1
  // counts as off.
  const bool on = Sdk::SdkMgr::Instance().GetAB<int>(Sdk::SdkConst::FUN_BINGO, "big_phone_switch", 0) == 1;
  return on && !Util::CommonUtil::isAuditModeOpen();
}

// Ends the life of the object Config() refers to, so a reference taken earlier must not be used
// after this. The next Config() call reads the configuration again.
void SlotRewardGenerator::ResetStatics() {
  Statics& s = S();
  s.config.reset();
  s.params = Params{};
  _testSlotType = 0;
}

}  // namespace UI::Slot
