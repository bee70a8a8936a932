#pragma once
// The multiplier of a claim in the multiplier panel: what its cells hold,
// which target the row spins to, and the clamping of a target no cell
// holds (the row would otherwise run for ever, or the claim pay nothing).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace UI::RandomWin {

// A cell's value for its text: "?" is 1; a whole number is itself; any
// other text is 0.
int RandomItemValue(std::string_view text);
// A cell's caption: "x?" for "?", else "x" and the value.
std::string RandomItemText(std::string_view text);

// A multiplier every cell value row can stop on: the target read as a
// whole number and clamped to 1..5; an unreadable target is 1 (the reward
// paid once). Anything but a plain 1..5 is logged.
int ResolveMultiplierTarget(std::string_view target);
// A scripted multiplier (a tutorial value of the slot configuration) as a
// target text: truncated, clamped to 1..5, "1" when not a number.
std::string MultiplierTargetText(float value);

// The random multiplier: cell `index` (0..3, clamped) of the first four
// cells, "?" read as "1"; "2" in audit mode.
std::string GetRandomTarget(int index, bool auditMode);

struct MultiplierTargetInput {
  bool taskReward = false;     // a daily-task reward (id 40)
  bool guideStageOne = false;  // the tutorial is at its first stage
  int32_t slotPlayedCount = 1;
  std::array<float, 3> guideSlotUp{0, 0, 0};  // the first three tutorial claims
  float missionCoinSwitch = 0;
  int64_t gold = 0;
  std::string randomTarget;    // GetRandomTarget's draw
};

// The target of a multiplied claim: random, or scripted for the first
// three tutorial claims (random for later ones), "1" for a task reward
// while the coin balance is above the task switch. Always "1".."5".
std::string ChooseMultiplierTarget(const MultiplierTargetInput& in);

}  // namespace UI::RandomWin
