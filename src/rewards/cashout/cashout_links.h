#pragma once
// What the cash-out screen opens in other modules: the phone-puzzle window.
// That module fills it at start-up; until it does, the default logs.
#include <functional>

namespace UI::Cashout {

struct CashoutLinks {
  static inline std::function<void()> OpenPhonePuzzle;

  static void ShowPhonePuzzle();
  // Tests: back to the default.
  static void Reset();
};

}  // namespace UI::Cashout
