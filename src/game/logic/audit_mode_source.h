#pragma once
// Whether audit mode is on, as the round's logic asks it (fixed rewards, no
// tutorial). The game's feature switches are wired in at start-up
// (CommonUtil::isAuditModeOpen); until then, and in tests that set nothing,
// audit mode reads off.
#include <functional>

namespace UI::Game {

class AuditModeSource {
 public:
  static bool IsAuditModeOpen();
  // An empty function restores the default (off).
  static void Set(std::function<bool()> source);
};

}  // namespace UI::Game
