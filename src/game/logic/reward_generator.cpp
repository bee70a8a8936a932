/*
 * Picks the paying cells of a grid in two passes, dollars and then coins, each skipped once the
 * balance reaches its cap. A pass chooses a tier by the balance, derives the chance H from that
 * tier and an expectation, and binds the reward to free cells with its own seed. Tier lists and a
 * few configuration values stay in one shared holder after their first read, while balances and
 * caps are read anew on each call. The arithmetic sits in static functions on explicit inputs,
 * apart from the functions that fetch those inputs.
 */
#include "game/logic/reward_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/records/game_data.h"
#include "framework/utils/utils.h"
#include "game/util/common_util.h"
#include "platform/engine/random.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

using Constant::RewardType;
using Sdk::DebugUtils;

namespace {

struct StaticsHolder {
  // An empty optional means not read yet, so a tier list that was read and has no rows is not read
  // again.
  std::optional<RewardGenerator::Statics> statics;
  // [gold?][table 1..3]
  std::optional<std::vector<RewardTierRow>> lists[2][3];
};

StaticsHolder& Holder() {
  static StaticsHolder holder;
  return holder;
}

const char* VersionHeading(int table) {
  switch (table) {
    case 2:
      return "150version";
    case 3:
      return "300version";
    default:
      return "100version";
  }
}

// Expectations and H feed the records and a comparison: anything that is
// not a number a float can hold counts as 0.
float Finite(double value) {
  // The range is checked before the cast because converting a double beyond float's range is
  // undefined behaviour.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
  return static_cast<float>(value);
}

// H only meets fractions in [0, 1): NaN means no further cell, anything
// beyond a float's range keeps its sign.
float ClampH(double value) {
  // NaN has to go first: its comparisons are false, so std::clamp would hand it through.
  if (std::isnan(value)) return 0.0f;
  const double limit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -limit, limit));
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string RewardMeta::ToString() const {
  return fmt::format("type:{} unitReward:{} min{} max{}", Constant::RewardTypeName(type), unitReward, min, max);
}

RewardGenerator::RewardGenerator()
    : RewardGenerator(Other::Utils::GetRandomSeed(), Other::Utils::GetRandomSeed()) {}

// The seeds are kept, not a running generator, so binding twice with the same object, cells, tier
// and H picks the same cells.
RewardGenerator::RewardGenerator(int32_t goldRewardRandomSeed, int32_t cashRewardRandomSeed)
    : _goldRewardRandomSeed(goldRewardRandomSeed), _cashRewardRandomSeed(cashRewardRandomSeed) {}

// The first read fills the holder and later calls return that copy, so a configuration change
// shows up here only after ResetStatics.
const RewardGenerator::Statics& RewardGenerator::GetStatics() {
  auto& holder = Holder();
  if (!holder.statics) {
    GameConfigValues config = RoundConfig::ReadGameConfig();
    Statics s;
    s.ExpectedDollarA = config.ExpectedDollarA;
    s.ExpectedCoinB = config.ExpectedCoinB;
    s.ExpectedCoinC = config.ExpectedCoinC;
    s.InitialCoinH = config.InitialCoinH;
    s.InitialDollarH = config.InitialDollarH;
    s.DollarOutLimit = config.DollarOutLimit;
    s.RandomDaubWeight = config.RandomDaubWeight;
    holder.statics = s;
  }
  return *holder.statics;
}

// References handed out earlier by GetStatics and TierList end here; callers must fetch them
// again.
void RewardGenerator::ResetStatics() { Holder() = StaticsHolder{}; }

const std::vector<RewardTierRow>& RewardGenerator::TierList(bool gold, int table) {
  // Keeps the index table - 1 inside the three slots.
  if (table < 1 || table > 3) table = 1;
  auto& slot = Holder().lists[gold ? 1 : 0][table - 1];
  if (!slot) slot = gold ? RoundConfig::GoldRewardRows(table) : RoundConfig::CashRewardRows(table);
  return *slot;
}

// Relies on rows sorted by rising HaveValue. With HaveValue 100, 500 and 1000, a balance of 100
// takes the first row, 101 the second, and 5000 the last because no row reaches it.
std::optional<RewardMeta> RewardGenerator::SelectTier(const std::vector<RewardTierRow>& rows, int64_t balance) {
  if (rows.empty()) return std::nullopt;
  const RewardTierRow* pick = &rows.back();
  for (const RewardTierRow& row : rows) {
    if (row.HaveValue >= balance) {
      pick = &row;
      break;
    }
  }
  RewardMeta meta;
  // Any Type other than 2 counts as coins.
  meta.type = pick->Type == 2 ? RewardType::RewardTypeCash : RewardType::RewardTypeGold;
  meta.unitReward = pick->UnitReward;
  meta.min = pick->Min;
  meta.max = pick->Max;
  return meta;
}

// Equal min and max make InitialH return 0 and leave no chance cells, so the count is fixed and
// only the choice of cells remains random.
RewardMeta RewardGenerator::ApplyAuditMode(const RewardMeta& meta) {
  RewardMeta fixed = meta;
  if (meta.type == RewardType::RewardTypeCash) {
    fixed.unitReward = 100;  // one cent
    fixed.min = 1;
    fixed.max = 1;
  } else {
    fixed.unitReward = 10;
    fixed.min = 8;
    fixed.max = 8;
  }
  return fixed;
}

std::optional<RewardMeta> RewardGenerator::GetRewardMeta(bool gold) {
  const int version = RoundConfig::WithdrawValue();
  // Settled once here so that the lookup and the log lines name the same table.
  const int table = (version >= 1 && version <= 3) ? version : 1;
  const std::vector<RewardTierRow>& rows = TierList(gold, table);
  // The text is built only when logging is on, which spares the loop over the rows otherwise.
  if (DebugUtils::IsLog()) {
    std::string text;
    for (const RewardTierRow& row : rows) {
      text += fmt::format("Id={},HaveValue={},UnitReward={},Min={},Max={}--", row.Id, row.HaveValue, row.UnitReward,
                          row.Min, row.Max);
    }
    DebugUtils::Log("GameValueUtil: {}-RewardConfig: {}", VersionHeading(table), text);
  }
  const int64_t balance = gold ? RoundConfig::Gold() : RoundConfig::Dollar();
  std::optional<RewardMeta> meta = SelectTier(rows, balance);
  if (!meta) {
    DebugUtils::Log("BingoInner: RewardConfig{} has no {} tier, no reward cells", table, gold ? "coin" : "dollar");
    return std::nullopt;
  }
  const bool audit = Util::CommonUtil::isAuditModeOpen();
  if (audit) {
    RewardMeta fixed = ApplyAuditMode(*meta);
    DebugUtils::Log("[AuditMode]:State={}, GetRewardMeta {} old={} reset ={}", BoolText(audit),
                    gold ? "Gold" : "Cash", meta->ToString(), fixed.ToString());
    return fixed;
  }
  DebugUtils::Log("[AuditMode]:State={}, GetRewardMeta {} old={}noreset", BoolText(audit), gold ? "Gold" : "Cash",
                  meta->ToString());
  return meta;
}

std::optional<RewardMeta> RewardGenerator::GetGoldRewardMeta() { return GetRewardMeta(true); }

std::optional<RewardMeta> RewardGenerator::GetCashRewardMeta() { return GetRewardMeta(false); }

// For 50 dollars (500000), a cap of 100 and A = 50: |1 - 0.5| x 50 / e^1, about 9.2. A zero cap
// divides to infinity or NaN, which Finite turns into 0.
float RewardGenerator::DollarExpectation(int64_t dollar, float dollarMaxSwitch, float expectedDollarA) {
  const double d = static_cast<double>(dollar) / 10000.0;
  return Finite(std::fabs(1.0 - d / dollarMaxSwitch) * expectedDollarA / std::exp(d / expectedDollarA));
}

// With gold 100, B = 4 and C = 500 the result is sqrt(900) = 30. Both factors become doubles
// first, so the product cannot overflow an integer.
float RewardGenerator::CoinExpectation(int64_t gold, float expectedCoinB, int64_t expectedCoinC) {
  return Finite(std::sqrt(static_cast<double>(expectedCoinB) * static_cast<double>(gold) +
                          static_cast<double>(expectedCoinC)));
}

float RewardGenerator::CalculateDollarExpectRatio() {
  return DollarExpectation(RoundConfig::Dollar(), RoundConfig::ReadGameConfig().DollarMaxSwitch,
                           GetStatics().ExpectedDollarA);
}

float RewardGenerator::CalculateCoinExpectRatio() {
  const Statics& s = GetStatics();
  return CoinExpectation(RoundConfig::Gold(), s.ExpectedCoinB, s.ExpectedCoinC);
}

// Solves for the H at which the average payout equals expectation x initialH. With unit 100, min
// 2, max 8, expectation 1000 and initialH 0.5: (500 - 200) / (100 x 6) = 0.5, so 2 sure cells plus
// 3 of 6 on average pay 500.
float RewardGenerator::InitialH(const RewardMeta& meta, float expectation, float initialH) {
  if (meta.unitReward <= 0 || meta.max <= meta.min) return 0.0f;
  // Dollar expectations are in whole dollars, so the unit reward is brought to the same scale.
  const double unit = meta.type == RewardType::RewardTypeCash ? static_cast<double>(meta.unitReward) / 10000.0
                                                              : static_cast<double>(meta.unitReward);
  return ClampH((static_cast<double>(expectation) * initialH - unit * meta.min) / (unit * (meta.max - meta.min)));
}

float RewardGenerator::GetInitialH(const RewardMeta& meta) {
  const Statics& s = GetStatics();
  Data::GameData* game = RoundConfig::Game();
  if (meta.type == RewardType::RewardTypeCash) {
    const float expectation = CalculateDollarExpectRatio();
    // The record is only changed in memory here; this method does not save it.
    if (game) game->dollarExpect = expectation;
    DebugUtils::Log("BingoInner: 美元期望系数: {}", expectation);
    return InitialH(meta, expectation, s.InitialDollarH);
  }
  const float expectation = CalculateCoinExpectRatio();
  if (game) game->coinExpect = expectation;
  DebugUtils::Log("BingoInner: 金币期望系数: {}", expectation);
  return InitialH(meta, expectation, s.InitialCoinH);
}

int RewardGenerator::BindItemRewardByMeta(std::vector<CardItemMeta>& cells, const RewardMeta& meta, int32_t seed,
                                          float h) {
  // Places and chances come from this one generator, so an added, dropped or reordered draw
  // changes the layout a seed gives.
  engine::Rng random(seed);
  // Holds pointers into cells, which must not be resized while binding runs.
  std::vector<CardItemMeta*> free;
  free.reserve(cells.size());
  for (CardItemMeta& cell : cells) {
    if (!cell.IsCenter() && cell.rewardMeta.type == RewardType::RewardTypeNone) free.push_back(&cell);
  }
  int bound = 0;
  // A uniform pick among the free cells: the same choice as drawing any
  // cell and drawing again on a taken one, but it ends when none is left.
  auto bindOne = [&]() {
    if (free.empty()) return false;
    const int index = random.Next(static_cast<int>(free.size()));
    free[index]->rewardMeta.type = meta.type;
    free[index]->rewardMeta.unitReward = meta.unitReward;
    // Taking the cell out of the list keeps it from being picked twice.
    free.erase(free.begin() + index);
    ++bound;
    return true;
  };
  for (int i = 0; i < meta.min; ++i) {
    if (!bindOne()) {
      DebugUtils::Log("BingoInner: 绑定保底奖励：no free cell left after {} of {}", bound, meta.min);
      break;
    }
  }
  DebugUtils::Log("BingoInner: 绑定保底奖励：{} {}", bound, meta.ToString());
  // A negative min counts as 0, so it adds no extra draws.
  for (int i = std::max(meta.min, 0); i < meta.max; ++i) {
    const double fraction = random.NextDouble();
    DebugUtils::Log("BingoInner: 生成0~1随机数：{} H={}", fraction, h);
    // An H of 0 or less binds nothing and an H of 1 or more binds each time. A lost draw moves on
    // to the next; only a lack of free cells ends the loop.
    if (h > fraction && !bindOne()) break;
  }
  return bound;
}

void RewardGenerator::BindItemReward(std::vector<CardItemMeta>& cardItemMetas) const {
  DebugUtils::Log("BingoInner: 绑定奖励格子");
  const GameConfigValues config = RoundConfig::ReadGameConfig();
  // The cap is in dollars and the balance in 1/10000 dollar, so a cap of 100 is compared as
  // 1000000. A balance equal to the cap gets no dollar cells.
  if (static_cast<double>(RoundConfig::Dollar()) < static_cast<double>(config.DollarMaxSwitch) * 10000.0) {
    DebugUtils::Log("BingoInner: 美元未达上限，绑定美元格子");
    if (std::optional<RewardMeta> meta = GetCashRewardMeta()) {
      BindItemRewardByMeta(cardItemMetas, *meta, _cashRewardRandomSeed, GetInitialH(*meta));
    }
  }
  // Coins come second and find the dollar cells already taken; swapping the passes would change
  // the layout. This cap is in coins and needs no scaling.
  if (RoundConfig::Gold() < config.CoinMaxSwitch) {
    DebugUtils::Log("BingoInner: 金币未达上限，绑定金币格子");
    if (std::optional<RewardMeta> meta = GetGoldRewardMeta()) {
      BindItemRewardByMeta(cardItemMetas, *meta, _goldRewardRandomSeed, GetInitialH(*meta));
    }
  }
}

}  // namespace UI::Game
