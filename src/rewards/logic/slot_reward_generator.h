#pragma once
// The slot reward draw as the machine calls it: reads the player's
// balances, the round's winnings, the configuration and the switches, and
// draws through SlotDraw with the engine's randomness.
#include <cstdint>
#include <vector>

#include "data/settings/game_tables.h"
#include "rewards/logic/slot_draw.h"
#include "rewards/logic/slot_meta.h"

namespace Data {
class GameRewardMgr;
}

namespace UI::Slot {

class SlotRewardGenerator {
 public:
  static constexpr const char* TAG = SlotDraw::TAG;

  // 0 none; 1..8 force a kind for the next draw (the test-mode window sets
  // it, the machine clears it after each draw).
  static inline int32_t _testSlotType = 0;

  // Keeps the round's parameters for the next draw; the tally's coin and
  // dollar entries are read now (a null tally reads 0).
  static void SetParams(int32_t cardCount, int32_t ballCount, int32_t ballMax,
                        const Data::GameRewardMgr* gameRewardMgr);
  // Draws and maps the result to the reels' symbols; always showable.
  static SlotFinalShowMeta GetTarget();
  static SlotMeta RandomSlotMeta();
  // The candidates with the caps applied.
  static std::vector<SlotMeta> GetAllSlotWeightData();
  static void Check(std::vector<SlotMeta>& data);
  static float CalCoinWeight();
  static float CalDollarWeight();
  static float CalCoinValue();
  static float CalDollarValue();
  // The shown values of today's coin tasks, whatever their status.
  static int64_t GetTaskGold();
  static Constant::RewardType GetSlotType(int32_t type) { return SlotDraw::GetSlotType(type); }
  static std::vector<AppSettings::SlotItemConfig1Setting> GetSlotItemConfig1List();
  static std::vector<AppSettings::SlotItemConfig2Setting> GetSlotItemConfig2List();
  static std::vector<AppSettings::SlotItemConfigAbSetting> GetSlotItemConfigAbList();

  // The slot configuration, read once at first use for the rest of the run.
  static const SlotConfigValues& Config();
  // The scripted multipliers of the first three tutorial claims.
  static float GuideSlotUp1() { return Config().GuideSlotUp1; }
  static float GuideSlotUp2() { return Config().GuideSlotUp2; }
  static float GuideSlotUp3() { return Config().GuideSlotUp3; }

  // What the next draw reads, gathered from the records and switches.
  static SlotDrawInput ReadInput();
  // The candidate rows of the table the draw uses now: SlotItemConfigAb
  // with the big phone-puzzle switch on, else by withdraw version.
  static std::vector<SlotMeta> ReadRows(int32_t withdrawVersion, bool bigPhoneSwitch);

  // The big phone-puzzle switch: "fun_bingo" member "big_phone_switch" is
  // 1 and audit mode is off.
  static bool IsBigPhoneSwitchOn();

  // Tests: forgets the configuration, the parameters and the test kind.
  static void ResetStatics();
};

}  // namespace UI::Slot
