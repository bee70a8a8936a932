#pragma once
// The slot reward draw on explicit inputs: the candidates and their
// weights, the caps, the weighted pick, the tutorial and test overrides,
// and the symbols the reels show. SlotRewardGenerator gathers the inputs
// from the game and calls these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/config_map.h"
#include "data/settings/config_columns.h"
#include "game/round/ball_max.h"
#include "rewards/logic/slot_meta.h"
#include "rewards/logic/slot_random.h"

namespace UI::Slot {

// Row 1 of the slot configuration of the withdraw version, every column a
// float (SlotCoinA .. GuideSlotUp3, in column order).
struct SlotConfigValues {
#define BINGO_SLOT_VALUE(type, name) float name = 0;
  BINGO_SLOT_CONFIG_COLUMNS(BINGO_SLOT_VALUE)
#undef BINGO_SLOT_VALUE

  // Any numeric column reads as a float; a missing key reads 0 (logged).
  static SlotConfigValues FromConfigMap(const Util::ConfigMap& map);
};

// Everything one draw reads besides the table rows and the configuration.
struct SlotDrawInput {
  int withdrawVersion = 3;
  bool auditMode = false;
  bool funOpen = true;         // the earning switch
  bool guideStageOne = false;  // the tutorial is at its first stage
  int32_t slotPlayedCount = 1;
  int64_t gold = 0;
  int64_t dollar = 0;          // 1/10000 dollar
  int32_t amazonCard = 0;
  float coinExpect = 0;
  float dollarExpect = 0;
  int64_t taskGold = 0;        // coins of today's coin tasks
  float dollarMaxSwitch = 0;   // dollars
  int64_t coinMaxSwitch = 0;
  int32_t amazonMaxSwitch = 0;
  int32_t cardCount = 1;
  int32_t ballCount = 0;
  int32_t ballMax = UI::Game::RoundBallMax;
  int64_t roundGold = 0;       // coins won in this round
  int64_t roundCash = 0;       // 1/10000 dollars won in this round
  int32_t testSlotType = 0;    // 0 none, 1..8 a forced kind
};

class SlotDraw {
 public:
  static constexpr const char* TAG = "SlotData: ";

  // The kind of a slot item row's Type (1 DB, 2 DS, 3 777, 4 gift card,
  // 5 nothing, 6 phone piece, 7 bingo card); anything else is nothing.
  static Constant::RewardType GetSlotType(int32_t type);
  // A table row as a candidate: a card row is worth 1, any other row 0.
  static SlotMeta FromRow(int32_t id, float weight, int32_t num, int32_t type);

  static float CoinWeight(const SlotDrawInput& in, const SlotConfigValues& config);
  static float DollarWeight(const SlotDrawInput& in, const SlotConfigValues& config);
  // u is a uniform draw in [0, 1]: it moves the amount by up to +-10 %.
  static float CoinValue(const SlotDrawInput& in, const SlotConfigValues& config, float u);
  static float DollarValue(const SlotDrawInput& in, const SlotConfigValues& config, float u);
  // Rounded to `decimals` places, halves away from zero.
  static double RoundHalfAwayFromZero(double value, int decimals);

  // The table rows, then the coin and the dollar candidate (each weight
  // before its amount), then the caps.
  static std::vector<SlotMeta> Candidates(std::vector<SlotMeta> rows, const SlotDrawInput& in,
                                          const SlotConfigValues& config, ISlotRandom& random);
  // The caps, in place and in this order: audit-mode weights, the dollar,
  // coin and gift-card caps, no dollar power-ups near the round's end, no
  // gift cards or phone pieces with earning off.
  static void Check(std::vector<SlotMeta>& data, const SlotDrawInput& in);

  // The first candidate whose running weight reaches fraction x total; the
  // first one when every weight is 0. A weight below 0 or not a number
  // counts as 0. Requires a non-empty list.
  static size_t PickIndex(const std::vector<SlotMeta>& data, double fraction);
  // The tutorial's scripted results, then a forced test kind. A forced kind
  // with no candidate keeps the pick (logged).
  static SlotMeta ApplyOverrides(const std::vector<SlotMeta>& data, SlotMeta pick, const SlotDrawInput& in,
                                 const SlotConfigValues& config, ISlotRandom& random);
  // The whole draw: candidates, pick, overrides, symbols.
  static SlotFinalShowMeta Draw(std::vector<SlotMeta> rows, const SlotDrawInput& in,
                                const SlotConfigValues& config, ISlotRandom& random);

  // Three equal symbols for a paying kind; three random ones for nothing.
  // A kind without symbols (coupon, ...) becomes an empty result (logged),
  // so the reels always have targets.
  static SlotFinalShowMeta ToShow(const SlotMeta& meta, ISlotRandom& random);
  // Seven symbols (never "AMZ"), no symbol equal to its neighbour.
  static std::array<std::string, 3> EmptySymbols(ISlotRandom& random);
  // The symbol text of a paying kind; empty for nothing and for kinds that
  // have no symbol.
  static std::string SymbolOf(Constant::RewardType type);
  // The result as it is when each reel's text is a symbol; otherwise an
  // empty result with new symbols (logged), so that a spin always ends.
  static SlotFinalShowMeta MakeShowable(const SlotFinalShowMeta& final, ISlotRandom& random);
};

}  // namespace UI::Slot
