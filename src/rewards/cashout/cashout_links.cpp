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

void CashoutLinks::ShowInstructions() {
  if (OpenInstructions) {
    OpenInstructions();
    return;
  }
  engine::Log::Info("CashoutLinks: no withdraw help installed");
}

void CashoutLinks::Reset() {
  OpenPhonePuzzle = nullptr;
  OpenInstructions = nullptr;
}

}  // namespace UI::Cashout
