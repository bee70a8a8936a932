#pragma once
// STAND-IN for UI::Game::Window::GamInstructionsWindow until the help
// windows are built: showing it logs and drops it. Replace this file with
// the real window; keep the names.
#include "game/stubs/window_stubs.h"

namespace UI::Game::Window {

enum class RuleIndex : int { GAME_COMMON = 1, GAME_SLOT = 2, REAL_LUCKY = 3, REAL_BUBBLE = 4, REAL_SPIN = 5 };

class GamInstructionsWindow : public UI::Stubs::StubWindow {
 public:
  GamInstructionsWindow() : StubWindow("GamInstructionsWindow") {}
  void ScrollTo(RuleIndex ruleIndex) { lastRuleIndex_ = ruleIndex; }
  RuleIndex lastRuleIndex() const { return lastRuleIndex_; }

 private:
  RuleIndex lastRuleIndex_ = RuleIndex::GAME_COMMON;
};

}  // namespace UI::Game::Window
