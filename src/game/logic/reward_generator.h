#pragma once
// The reward cells of a grid: how many cells pay dollars and coins, how
// much each pays and which cells they are. The amounts and count ranges
// come from reward tiers chosen by the balance; the cells beyond the sure
// minimum appear with a probability H derived from an expectation of the
// balance. The same tier lookup prices the coin and dollar power-ups.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/round_config.h"

namespace UI::Game {

// A reward tier.
struct RewardMeta {
  Constant::RewardType type = Constant::RewardType::RewardTypeGold;
  int64_t unitReward = 0;  // coins, or dollars in 1/10000
  int32_t min = 0;         // cells that pay at least
  int32_t max = 0;         // and at most
  // "type:RewardTypeGold unitReward:100 min2 max8"
  std::string ToString() const;
  bool operator==(const RewardMeta&) const = default;
};

class RewardGenerator {
 public:
  // Two seeds from the game's seed source.
  RewardGenerator();
  RewardGenerator(int32_t goldRewardRandomSeed, int32_t cashRewardRandomSeed);

  // Binds dollar cells (below the dollar cap), then coin cells (below the
  // coin cap) among the 24 cells outside the centre.
  void BindItemReward(std::vector<CardItemMeta>& cardItemMetas) const;

  // The current tier for the balance and withdraw version; none when the
  // version's tier list is empty. Audit mode fixes the amount and counts.
  static std::optional<RewardMeta> GetGoldRewardMeta();
  static std::optional<RewardMeta> GetCashRewardMeta();

  static float CalculateCoinExpectRatio();
  static float CalculateDollarExpectRatio();
  // The probability of each cell beyond the minimum; stores the matching
  // expectation in the game record.
  static float GetInitialH(const RewardMeta& meta);

  // The configuration values read once, at first use.
  struct Statics {
    float ExpectedDollarA = 0;
    float ExpectedCoinB = 0;
    int64_t ExpectedCoinC = 0;
    float InitialCoinH = 0;
    float InitialDollarH = 0;
    float DollarOutLimit = 0;
    float RandomDaubWeight = 0;
  };
  static const Statics& GetStatics();
  // Forgets the statics and the cached tier lists (tests load other tables).
  static void ResetStatics();

  // The rules themselves, on explicit inputs.
  // The first row whose HaveValue is at least the balance, else the last.
  static std::optional<RewardMeta> SelectTier(const std::vector<RewardTierRow>& rows, int64_t balance);
  static RewardMeta ApplyAuditMode(const RewardMeta& meta);
  // |1 - d / dollarMaxSwitch| x A / e^(d / A), d in dollars; 0 when that is
  // not a finite number.
  static float DollarExpectation(int64_t dollar, float dollarMaxSwitch, float expectedDollarA);
  // sqrt(B x gold + C); 0 when not a finite number.
  static float CoinExpectation(int64_t gold, float expectedCoinB, int64_t expectedCoinC);
  // 0 when the tier leaves H undefined (no unit reward, max <= min).
  static float InitialH(const RewardMeta& meta, float expectation, float initialH);
  // Gives `min` free cells (not the centre, not yet paying) the tier's
  // reward, then each further cell up to `max` with probability h. Stops
  // early when no free cell is left. Returns the cells bound.
  static int BindItemRewardByMeta(std::vector<CardItemMeta>& cells, const RewardMeta& meta, int32_t seed, float h);

  int32_t goldRewardRandomSeed() const { return _goldRewardRandomSeed; }
  int32_t cashRewardRandomSeed() const { return _cashRewardRandomSeed; }

 private:
  static std::optional<RewardMeta> GetRewardMeta(bool gold);
  static const std::vector<RewardTierRow>& TierList(bool gold, int table);

  int32_t _goldRewardRandomSeed = 0;
  int32_t _cashRewardRandomSeed = 0;
};

}  // namespace UI::Game
