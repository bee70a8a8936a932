#pragma once
// What the cash-out screen opens in other modules: the phone-puzzle window
// and the withdraw help. Those modules fill these at start-up; until one
// does, its default logs.
#include <functional>

namespace UI::Cashout {

struct CashoutLinks {
  static inline std::function<void()> OpenPhonePuzzle;
  static inline std::function<void()> OpenInstructions;

  static void ShowPhonePuzzle();
  static void ShowInstructions();
  // Tests: both back to their defaults.
  static void Reset();
};

}  // namespace UI::Cashout
