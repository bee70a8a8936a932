#pragma once
// The slot machine's symbols and motion constants, and the multiplier
// row's cell values.
#include <array>
#include <optional>
#include <string_view>

namespace Constant {

struct Slot {
  static constexpr const char* TAG = "slot: ";
  static constexpr int SymbolCount = 8;
  // The texts are the symbols' identities: a reel finds its target by text.
  static constexpr std::array<std::string_view, SymbolCount> Texts{"Bingo", "Dollar", "DB", "DS",
                                                                   "Mob",   "Coin",   "7",  "AMZ"};
  static constexpr std::array<std::string_view, SymbolCount> Urls{
      "ui://slot/bingo_card", "ui://slot/dollar", "ui://slot/dollarK_big", "ui://slot/dollarK_small",
      "ui://slot/mobile",     "ui://slot/coin",   "ui://slot/777",         "ui://slot/amz_card"};

  static constexpr float SpeedUpDuration = 0.8f;
  static constexpr float SpeedUpVelocity = 4800.0f;   // px/s
  static constexpr float SpeedDownDuration = 0.5f;
  static constexpr float SpeedDownVelocity = 1000.0f;  // added on top of the running speed
  static constexpr float StopInterval = 0.8f;
  static constexpr float StartDelay = 0.0f;
  static constexpr float StartInterval = 0.3f;
  static constexpr float AutoStopTime = 0.8f;  // kept for completeness; nothing reads it
  static constexpr int TargetCenterIndex = 4;
  // From the spin's start to the machine's stop order.
  static constexpr float StopOrderDelay = 2.2f;

  // The symbol index of a text, none for a text that is not a symbol.
  static constexpr std::optional<int> IndexOf(std::string_view text) {
    for (int i = 0; i < SymbolCount; ++i) {
      if (Texts[i] == text) return i;
    }
    return std::nullopt;
  }
};

struct RandomWin {
  static constexpr int CellCount = 5;
  // The cell texts of item0..item4; "?" is worth 1.
  static constexpr std::array<std::string_view, CellCount> Values{"3", "4", "?", "5", "2"};
  static constexpr float SpeedUpDuration = 0.8f;
  static constexpr float StartDelay = 0.0f;
  static constexpr float StartInterval = 0.1f;
  static constexpr float AutoStopTime = 0.8f;
  static constexpr int TargetCenterIndex = 2;
  // The smallest and largest multiplier a cell holds.
  static constexpr int MinValue = 1;
  static constexpr int MaxValue = 5;
};

}  // namespace Constant
