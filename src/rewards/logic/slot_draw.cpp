/*
 * Draws one slot result from explicit inputs. Draw builds the candidate list, with Check zeroing
 * the weights of capped kinds, picks an index by weight, lets ApplyOverrides replace the pick and
 * has ToShow choose the three reel symbols. Chance comes only through the ISlotRandom passed in,
 * and the order of the calls to it is part of the result for a repeatable source. Numbers that
 * cannot be used and kinds without symbols are logged and replaced, so a draw still ends in
 * something the reels can show.
 */
#include "rewards/logic/slot_draw.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <variant>

#include "framework/utils/ienumerable_extensions.h"
#include "platform/engine/log.h"
#include "rewards/logic/slot_constant.h"
#include "sdk/debug_utils.h"

namespace UI::Slot {

using Constant::RewardType;

namespace {

float ReadFloat(const Util::ConfigMap& map, const char* key) {
  if (const Util::ConfigValue* v = map.Find(key)) {
    // The visit converts whichever alternative the value holds, so a column stored as a whole
    // number is still read as a float.
    return std::visit([](auto x) { return static_cast<float>(x); }, *v);
  }
  return map.Get<float>(key);  // logs the missing key, reads 0
}

// A weight the pick can add up: below 0 or not a number counts as 0.
float PickWeight(float weight) { return weight > 0 && std::isfinite(weight) ? weight : 0.0f; }

bool IsDollarItem(RewardType t) { return t == RewardType::RewardTypeDB || t == RewardType::RewardTypeDS; }

// A doubled, zeroed or kept weight by how this round's winnings compare
// with the expectation.
float ByRoundWinnings(float w, double won, int32_t cardCount, float expect) {
  const double n = cardCount;
  // Both bounds are strict and grow with the card count. With 2 cards and an expectation of 100
  // they are 90 and 480: winnings of 80 double the weight, 100 keep it and 500 zero it.
  if (won < n * 0.45 * static_cast<double>(expect)) return 2 * w;
  if (won > n * 2.4 * static_cast<double>(expect)) return 0;
  return w;
}

// Takes the first match in list order and ignores its weight. The pointer leads into data, so it
// holds only while the list is unchanged.
const SlotMeta* FirstOf(const std::vector<SlotMeta>& data, RewardType type) {
  for (const SlotMeta& m : data) {
    if (m.type == type) return &m;
  }
  return nullptr;
}

}  // namespace

SlotConfigValues SlotConfigValues::FromConfigMap(const Util::ConfigMap& map) {
  SlotConfigValues c;
// Each column becomes one assignment whose key is the field's own name. The struct's fields come
// from the same column list, so a new column reaches both.
#define BINGO_READ_SLOT_VALUE(type, name) c.name = ReadFloat(map, #name);
  BINGO_SLOT_CONFIG_COLUMNS(BINGO_READ_SLOT_VALUE)
#undef BINGO_READ_SLOT_VALUE
  return c;
}

// These numbers belong to the table's Type column and differ from testSlotType: 5 is nothing here
// but a phone piece there.
RewardType SlotDraw::GetSlotType(int32_t type) {
  switch (type) {
    case 1: return RewardType::RewardTypeDB;
    case 2: return RewardType::RewardTypeDS;
    case 3: return RewardType::RewardType777;
    case 4: return RewardType::RewardTypeAmazon;
    case 5: return RewardType::RewardTypeNone;
    case 6: return RewardType::RewardTypeIPhone;
    case 7: return RewardType::RewardTypeBingoCard;
    default: return RewardType::RewardTypeNone;
  }
}

SlotMeta SlotDraw::FromRow(int32_t id, float weight, int32_t num, int32_t type) {
  const RewardType kind = GetSlotType(type);
  return SlotMeta(id, kind, weight, num, kind == RewardType::RewardTypeBingoCard ? 1.0f : 0.0f);
}

float SlotDraw::CoinWeight(const SlotDrawInput& in, const SlotConfigValues& config) {
  const auto coins = static_cast<float>(static_cast<double>(in.gold) + static_cast<double>(in.taskGold));
  float w = config.SlotCoinA * coins + config.SlotCoinB;
  // Written as a negated test so that a weight that is not a number also becomes 0. With A = -0.01
  // and B = 100, 4000 coins give 60 and 20000 coins give 0.
  if (!(w > 0)) w = 0;
  return ByRoundWinnings(w, static_cast<double>(in.roundGold), in.cardCount, in.coinExpect);
}

float SlotDraw::DollarWeight(const SlotDrawInput& in, const SlotConfigValues& config) {
  // Balances are kept in 1/10000 dollar, while the configuration and the expectation work in
  // dollars: 25000 is 2.5.
  const auto dollars = static_cast<float>(static_cast<double>(in.dollar) / 10000.0);
  float w = dollars * config.SlotDollarA + config.SlotDollarB;
  if (!(w > 0)) w = 0;
  const double won = static_cast<double>(in.roundCash) / 10000.0;
  const double roundLimit = in.withdrawVersion == 3 ? 15.0 : 10.0;
  // A fixed limit per round, whatever the card count or expectation; winnings of exactly the limit
  // still go on to the relative test.
  if (won > roundLimit) return 0;
  return ByRoundWinnings(w, won, in.cardCount, in.dollarExpect);
}

double SlotDraw::RoundHalfAwayFromZero(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;  // std::round takes halves away from zero
}

float SlotDraw::CoinValue(const SlotDrawInput& in, const SlotConfigValues& config, float u) {
  if (in.auditMode) return 1000.0f;
  const float base = in.coinExpect * config.SlotCoinK;
  // u = 0.5 leaves the base as it is, and only the wave is rounded, not the sum. An expectation of
  // 500 with k = 2 gives a base of 1000, and u = 0.75 adds 50 for 1050.
  const double wave = RoundHalfAwayFromZero(static_cast<double>(base) * 0.2 * (static_cast<double>(u) - 0.5), 0);
  auto amount = static_cast<float>(static_cast<double>(base) + wave);
  if (!std::isfinite(amount)) {
    engine::Log::Warning("{}coin amount is not a number (expectation {}, k {}); 1 instead", TAG, in.coinExpect,
                         config.SlotCoinK);
    return 1.0f;
  }
  if (amount <= 1.0f) amount = 1.0f;
  return amount;
}

float SlotDraw::DollarValue(const SlotDrawInput& in, const SlotConfigValues& config, float u) {
  if (in.auditMode) return 0.5f;
  // The maximum applies before the doubling: a product of 3 with a maximum of 2 gives 2, or 4 when
  // the balance is at or below SlotDollarDouble. With u = 1 the wave then adds 0.4, for 4.4.
  float base = std::min(in.dollarExpect * config.SlotDollarK, config.SlotDollarMax);
  if (static_cast<double>(in.dollar) / 10000.0 <= static_cast<double>(config.SlotDollarDouble)) base *= 2;
  const double wave = RoundHalfAwayFromZero(static_cast<double>(base) * 0.2 * (static_cast<double>(u) - 0.5), 3);
  auto amount = static_cast<float>(static_cast<double>(base) + wave);
  if (!std::isfinite(amount)) {
    engine::Log::Warning("{}dollar amount is not a number (expectation {}, k {}); 0.001 instead", TAG,
                         in.dollarExpect, config.SlotDollarK);
    return 0.001f;
  }
  if (amount <= 0.001f) amount = 0.001f;
  return amount;
}

std::vector<SlotMeta> SlotDraw::Candidates(std::vector<SlotMeta> rows, const SlotDrawInput& in,
                                           const SlotConfigValues& config, ISlotRandom& random) {
  std::vector<SlotMeta> data = std::move(rows);
  const float coinWeight = CoinWeight(in, config);
  // Audit mode takes no number from the source here, and a normal draw takes the coin's before the
  // dollar's. Swapping the two blocks would change the results of a repeatable source.
  const float coinValue = in.auditMode ? CoinValue(in, config, 0.5f) : CoinValue(in, config, random.Value());
  data.emplace_back(SlotMeta::CoinId, RewardType::RewardTypeGold, coinWeight, 0, coinValue);
  const float dollarWeight = DollarWeight(in, config);
  const float dollarValue = in.auditMode ? DollarValue(in, config, 0.5f) : DollarValue(in, config, random.Value());
  data.emplace_back(SlotMeta::DollarId, RewardType::RewardTypeCash, dollarWeight, 0, dollarValue);
  Check(data, in);
  return data;
}

void SlotDraw::Check(std::vector<SlotMeta>& data, const SlotDrawInput& in) {
  const double dollars = static_cast<double>(in.dollar) / 10000.0;
  const double coins = static_cast<double>(in.gold) + static_cast<double>(in.taskGold);
  // The three caps include their limit, so a balance equal to the switch already stops the kind. A
  // switch left at 0 therefore caps a balance of 0 too.
  const bool dollarCap = static_cast<double>(in.dollarMaxSwitch) <= dollars;
  const bool coinCap = coins >= static_cast<double>(in.coinMaxSwitch);
  const bool amazonCap = in.amazonCard >= in.amazonMaxSwitch;
  // With a ballMax of 30 this holds from ball 28 on.
  const bool nearEnd = in.ballCount > in.ballMax - 3;
  for (SlotMeta& m : data) {
    const RewardType t = m.type;
    // Audit weights are set before the caps, so a cap can still bring them down to 0. Kinds not
    // named here keep the weight they came with.
    if (in.auditMode) {
      if (t == RewardType::RewardTypeGold) m.weight = 160;
      else if (t == RewardType::RewardTypeAmazon) m.weight = 1;
      else if (t == RewardType::RewardTypeCash) m.weight = 10;
    }
    if (dollarCap && (t == RewardType::RewardTypeCash || IsDollarItem(t))) m.weight = 0;
    if (coinCap && t == RewardType::RewardTypeGold) m.weight = 0;
    if (amazonCap && t == RewardType::RewardTypeAmazon) m.weight = 0;
    if (nearEnd && IsDollarItem(t)) m.weight = 0;
    if (!in.funOpen && (t == RewardType::RewardTypeAmazon || t == RewardType::RewardTypeIPhone)) m.weight = 0;
  }
}

size_t SlotDraw::PickIndex(const std::vector<SlotMeta>& data, double fraction) {
  // One such weight would make the total not a number (nothing is ever
  // reached, every draw the first row) or shrink the chances of the
  // candidates after it.
  for (const SlotMeta& m : data) {
    // A weight of exactly 0 is a normal way to switch a candidate off, so it is not logged;
    // negative, infinite and not-a-number weights are.
    if (m.weight != 0 && PickWeight(m.weight) == 0)
      engine::Log::Warning("{}candidate {} has weight {}; it counts as 0", TAG, m.id, m.weight);
  }
  // The pick runs over positions, so the caller gets an index into its own list. Weights 2, 0, 6
  // with fraction 0.5 ask for 4; the running sums 2, 2, 8 first reach it at index 2.
  std::vector<size_t> index(data.size());
  std::iota(index.begin(), index.end(), size_t{0});
  // With nothing reached (every weight 0 reaches at once) the default, 0,
  // is the first candidate.
  return Other::IEnumerableExtensions::RandomElementByWeight(
      index, [&data](size_t i) { return PickWeight(data[i].weight); }, fraction);
}

SlotMeta SlotDraw::ApplyOverrides(const std::vector<SlotMeta>& data, SlotMeta pick, const SlotDrawInput& in,
                                  const SlotConfigValues& config, ISlotRandom& random) {
  // The tutorial goes first and the test kind second, so a test kind with a candidate wins when
  // both apply. Spin counts outside 1..3 keep the draw.
  if (in.guideStageOne) {
    RewardType kind = RewardType::RewardTypeNone;
    float value = 0;
    switch (in.slotPlayedCount) {
      case 1: kind = RewardType::RewardTypeCash, value = config.GuideSlotDollar1; break;
      case 2: kind = RewardType::RewardTypeGold, value = config.GuideSlotCoin2; break;
      case 3: kind = RewardType::RewardTypeCash, value = config.GuideSlotDollar3; break;
      default: break;
    }
    if (kind != RewardType::RewardTypeNone) {
      if (const SlotMeta* scripted = FirstOf(data, kind)) {
        // Id, type and count come from the candidate; just the amount is scripted. Since FirstOf
        // ignores weights, a kind capped to 0 can still be given here.
        pick = *scripted;
        pick.value = value;
      } else {
        engine::Log::Warning("{}no {} candidate for tutorial spin {}; the draw stands", TAG,
                             Constant::RewardTypeName(kind), in.slotPlayedCount);
      }
    }
  }

  if (in.testSlotType == 5) {
    std::vector<SlotMeta> phones;
    for (const SlotMeta& m : data) {
      if (m.type == RewardType::RewardTypeIPhone) phones.push_back(m);
    }
    // The index counts within phones, not data. This path takes one more number from the source,
    // after the one used for the main pick.
    if (!phones.empty()) return phones[PickIndex(phones, random.Fraction())];
    engine::Log::Warning("{}test kind 5 has no phone-piece candidate; the draw stands", TAG);
    return pick;
  }
  // Needs no starting value: each case assigns it and the default returns before it is read.
  RewardType forced;
  switch (in.testSlotType) {
    case 1: forced = RewardType::RewardTypeNone; break;
    case 2: forced = RewardType::RewardTypeGold; break;
    case 3: forced = RewardType::RewardTypeCash; break;
    case 4: forced = RewardType::RewardTypeAmazon; break;
    case 6: forced = RewardType::RewardTypeBingoCard; break;
    case 7: forced = RewardType::RewardTypeDB; break;
    case 8: forced = RewardType::RewardTypeDS; break;
    default: return pick;
  }
  if (const SlotMeta* m = FirstOf(data, forced)) return *m;
  engine::Log::Warning("{}test kind {} has no candidate; the draw stands", TAG, in.testSlotType);
  return pick;
}

SlotFinalShowMeta SlotDraw::Draw(std::vector<SlotMeta> rows, const SlotDrawInput& in,
                                 const SlotConfigValues& config, ISlotRandom& random) {
  const std::vector<SlotMeta> data = Candidates(std::move(rows), in, config, random);
  if (Sdk::DebugUtils::IsLog()) {
    for (const SlotMeta& m : data) Sdk::DebugUtils::Log("{}id={} weight={} value={}", TAG, m.id, m.weight, m.value);
  }
  // The list cannot be empty, as PickIndex requires, because Candidates appends the coin and
  // dollar rows even when the table gives none.
  const SlotMeta drawn = data[PickIndex(data, random.Fraction())];
  const SlotMeta pick = ApplyOverrides(data, drawn, in, config, random);
  Sdk::DebugUtils::Log("{}pick {}", TAG, pick.ToString());
  return ToShow(pick, random);
}

std::string SlotDraw::SymbolOf(RewardType type) {
  switch (type) {
    case RewardType::RewardTypeGold: return "Coin";
    case RewardType::RewardTypeCash: return "Dollar";
    case RewardType::RewardTypeAmazon: return "AMZ";
    case RewardType::RewardTypeIPhone: return "Mob";
    case RewardType::RewardTypeBingoCard: return "Bingo";
    case RewardType::RewardType777: return "7";
    case RewardType::RewardTypeDB: return "DB";
    case RewardType::RewardTypeDS: return "DS";
    default: return {};
  }
}

std::array<std::string, 3> SlotDraw::EmptySymbols(ISlotRandom& random) {
  // "AMZ", the last symbol, never shows on an empty result.
  constexpr int kShown = Constant::Slot::SymbolCount - 1;
  // A source that keeps giving the same number must not hang the draw.
  constexpr int kMaxRedraws = 64;
  auto differentFrom = [&random](int other) {
    for (int i = 0; i < kMaxRedraws; ++i) {
      const int v = random.Range(0, kShown);
      if (v != other && v >= 0 && v < kShown) return v;
    }
    // Reached when 64 tries gave no usable number. The next index, wrapping from 6 to 0, still
    // differs from its neighbour.
    return (other + 1) % kShown;
  };
  int i1 = random.Range(0, kShown);
  // The number indexes Texts below, so one outside 0..6 is replaced by 0.
  if (i1 < 0 || i1 >= kShown) i1 = 0;
  const int i2 = differentFrom(i1);
  // Compared with the middle reel only, so the first and third may match, as in "Coin", "7",
  // "Coin"; three of a kind cannot come up.
  const int i3 = differentFrom(i2);
  return {std::string(Constant::Slot::Texts[i1]), std::string(Constant::Slot::Texts[i2]),
          std::string(Constant::Slot::Texts[i3])};
}

SlotFinalShowMeta SlotDraw::ToShow(const SlotMeta& meta, ISlotRandom& random) {
  if (meta.type == RewardType::RewardTypeNone) {
    auto [t1, t2, t3] = EmptySymbols(random);
    // An empty row keeps its own meta, id included; only a kind without a symbol has its meta
    // replaced below.
    return {t1, t2, t3, meta};
  }
  const std::string symbol = SymbolOf(meta.type);
  if (symbol.empty()) {
    engine::Log::Warning("{}{} has no reel symbol; the spin ends as an empty result", TAG, meta.ToString());
    auto [t1, t2, t3] = EmptySymbols(random);
    // The meta is emptied together with the symbols, so the result does not carry a reward the
    // reels do not show.
    return {t1, t2, t3, SlotMeta::Empty()};
  }
  return {symbol, symbol, symbol, meta};
}

SlotFinalShowMeta SlotDraw::MakeShowable(const SlotFinalShowMeta& final, ISlotRandom& random) {
  // Texts must match exactly, case included. One unknown text is enough to replace all three and
  // drop the reward, since keeping the other two would leave symbols and meta out of step.
  const bool showable = Constant::Slot::IndexOf(final.t1) && Constant::Slot::IndexOf(final.t2) &&
                        Constant::Slot::IndexOf(final.t3);
  if (showable) return final;
  engine::Log::Warning("{}reel targets '{}', '{}', '{}' refused (not symbols); the spin ends as an empty result",
                       Constant::Slot::TAG, final.t1, final.t2, final.t3);
  auto [t1, t2, t3] = EmptySymbols(random);
  return {t1, t2, t3, SlotMeta::Empty()};
}

}  // namespace UI::Slot
