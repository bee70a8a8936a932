#pragma once
// The game instructions: a full-screen page of sections (the general rules,
// the slot machine and, while the prize activity is on, the odds of its
// three prize games), opened at a section by the home page's, the slot
// machine's and the prize dialogs' help buttons.
#include <map>
#include <string>

#include "game/base/base_window.h"
#include "game/rule_index.h"

namespace gui {
class List;
}

namespace UI::Game::Window {

class GamInstructionsWindow : public UI::Base::BaseWindow {
 public:
  static constexpr const char* PKGName = "gameIns";
  static constexpr const char* kItem = "GamInstructionsDialog";

  // A new instructions page, shown and scrolled to the section.
  static void Open(RuleIndex ruleIndex);

  // Scrolls (animated) to the section; nothing when it was not built.
  void ScrollTo(RuleIndex ruleIndex);
  // The section last asked for, built or not (tests look at it).
  RuleIndex section() const { return _section; }

  // The sections built, by index (tests look at them).
  const std::map<RuleIndex, gui::Component*>& sections() const { return itemDic; }

  // Percent with at most three decimals: 7 as "7%", 1.7 as "1.7%".
  static std::string FormatPercent(double percent);

 protected:
  void OnInit() override;

 private:
  void BuildSections();
  gui::Component* AddSection(RuleIndex ruleIndex, const char* item);
  void AddPrizeSections();

  gui::List* scorllList = nullptr;  // "list"
  gui::List* rulesList = nullptr;   // "ruleList" in the scrolling list's first item
  std::map<RuleIndex, gui::Component*> itemDic;
  RuleIndex _section = RuleIndex::GAME_COMMON;
};

}  // namespace UI::Game::Window
