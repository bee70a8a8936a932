/*
 * Runs the phone-puzzle hook if one is set and otherwise only logs, because calling an empty
 * std::function throws.
 */
#include "rewards/cashout/cashout_links.h"

#include "platform/engine/log.h"

namespace UI::Cashout {

void CashoutLinks::ShowPhonePuzzle() {
  if (OpenPhonePuzzle) {
    OpenPhonePuzzle();
    return;
  }
  engine::Log::Info("CashoutLinks: no phone-puzzle window installed");
}

void CashoutLinks::Reset() {
  OpenPhonePuzzle = nullptr;
}

}  // namespace UI::Cashout
