/*
 * Builds the instructions page from package items and scrolls it to a requested section. Open
 * shows the window and calls ScrollTo; OnInit finds the outer list and the rules list inside its
 * first item, and BuildSections fills the latter. AddSection records each section in itemDic,
 * which is where ScrollTo looks it up. Missing items are skipped, so a partly built page still
 * opens.
 */
#include "game/settings/gam_instructions_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/settings/cash_prize_tables.h"
#include "game/game_imports.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::Window {

namespace {

// Length of every odds table and of the name list; index i stands for prize id i + 1 in all of
// them.
constexpr int kPrizeRows = 11;

// The odds the page shows, in per cent, by prize id 1 to 11. Display values
// only: the prize games draw by their own tables.
constexpr std::array<double, kPrizeRows> kLuckyPackage = {7, 12, 9, 3, 4, 13, 4, 2, 13, 12, 21};
constexpr std::array<double, kPrizeRows> kPuzzleBubbles = {1.7, 8.9, 3.2, 5.2, 5.1, 11.3, 6.5, 3.9, 12, 16, 26};
constexpr std::array<double, kPrizeRows> kLuckySpinFirst = {3.1, 5.1, 3.2, 6.3, 6, 11.3, 8, 4, 13, 17, 23};
constexpr std::array<double, kPrizeRows> kLuckySpinSecond = {5.2, 3.7, 2.3, 3.5, 7.3, 15, 15, 4, 10, 13, 21};

// The component grows with its list: the room below the list stays as the
// package drew it.
void FitToList(gui::Component* owner, gui::List* list) {
  // Measured before the list is resized, since the resize changes the height it depends on. With
  // an owner 500 high and a list at y 100, 300 high, 100 is left below; if the list grows to 440,
  // the owner becomes 640.
  const float below = owner->height() - (list->y() + list->height());
  list->ResizeToFit();
  owner->SetHeight(list->y() + list->height() + std::max(0.0f, below));
}

// A prize name on one line of a row.
std::string RowName(std::string name) {
  // The two characters backslash and n, as they can stand in table text, become one space; real
  // line breaks are handled after the loop.
  for (std::string::size_type at; (at = name.find("\\n")) != std::string::npos;) name.replace(at, 2, " ");
  std::replace(name.begin(), name.end(), '\n', ' ');
  return name;
}

// Names of prize ids 1 to 11 (empty where the table has no such id).
std::vector<std::string> PrizeNames() {
  // Sized up front, so a row can index it by prize even where the table has a gap.
  std::vector<std::string> names(kPrizeRows);
  for (int i = 0; i < kPrizeRows; ++i) {
    if (const AppSettings::RewardSetting* row = AppSettings::RewardSettings::Get(i + 1)) names[i] = RowName(row->name);
  }
  return names;
}

}  // namespace

std::string GamInstructionsWindow::FormatPercent(double percent) {
  // "0.###": rounded to three decimals, trailing zeros dropped.
  std::string text = fmt::format("{:.3f}", std::round(percent * 1000) / 1000);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // A whole number leaves its point behind: 7 goes "7.000", "7.", "7". Because the point stops the
  // zero stripping, 10 stays "10".
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative such as -0.0001 rounds to minus zero and would otherwise show its sign.
  if (text == "-0") text = "0";
  return text + "%";
}

void GamInstructionsWindow::Open(RuleIndex ruleIndex) {
  auto* window = gui::MakeWindow<GamInstructionsWindow>();
  window->WrapperShow();
  // Comes after the show because ScrollTo finds nothing until OnInit has filled itemDic.
  window->ScrollTo(ruleIndex);
}

void GamInstructionsWindow::OnInit() {
  gui::Package::AddPackage(PKGName);
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(PKGName, kItem);
  if (!pane) {
    engine::Log::Error("GamInstructionsWindow: no {}/{}", PKGName, kItem);
    return;
  }
  gui::Root* root = gui::Root::Instance();
  pane->SetSize(root->width(), root->height());
  pane->AddRelation(root, gui::RelationType::Size);
  pane->SetPivot(0.5f, 0.5f, false);
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  if (auto* close = content->GetChildAs<gui::Button>("topBar/closeBtn")) close->onClick().Add([this] { Hide(); });

  const float notch = static_cast<float>(Sdk::SdkMgr::Instance().GetNotchScreen());
  // The bar grows by the notch height; the list below moves down and shrinks by the same amount,
  // so its bottom edge stays in place.
  if (gui::Object* topBar = content->GetChild("topBar")) topBar->SetHeight(topBar->height() + notch);

  scorllList = content->GetChildAs<gui::List>("list");
  if (scorllList) {
    scorllList->SetY(scorllList->y() + notch);
    scorllList->SetHeight(scorllList->height() - notch);
    if (scorllList->numChildren() > 0) {
      if (auto* first = dynamic_cast<gui::Component*>(scorllList->GetChildAt(0)))
        rulesList = first->GetChildAs<gui::List>("ruleList");
    }
  }
  BuildSections();
  if (rulesList) {
    // Only after the sections are in, as the fitted height comes from the list's content. The item
    // holding the rules list must grow too, since the outer list scrolls that item.
    if (auto* holder = dynamic_cast<gui::Component*>(rulesList->parent())) FitToList(holder, rulesList);
  }
}

// Expects rulesList to be set, which BuildSections checks. The list takes ownership; the returned
// pointer and the one in itemDic only refer to the section.
gui::Component* GamInstructionsWindow::AddSection(RuleIndex ruleIndex, const char* item) {
  gui::Owned<gui::Component> section = gui::Package::CreateObjectAs<gui::Component>(PKGName, item);
  if (!section) {
    engine::Log::Warning("GamInstructionsWindow: no section {}", item);
    return nullptr;
  }
  gui::Component* added = rulesList->AddChild(std::move(section));
  itemDic[ruleIndex] = added;
  return added;
}

void GamInstructionsWindow::BuildSections() {
  if (!rulesList) return;
  if (gui::Component* common = AddSection(RuleIndex::GAME_COMMON, "Rule_Common")) {
    if (auto* text = common->GetChildAs<gui::TextField>("text1")) {
      text->SetVar("gold", "10").SetVar("cash", "0.01");
      text->FlushVars();
    }
  }
  AddSection(RuleIndex::GAME_SLOT, "Rule_Slot");
  AddPrizeSections();
}

void GamInstructionsWindow::AddPrizeSections() {
  // Both checks leave the prize sections out of itemDic, so a later ScrollTo to one of them does
  // not move the page.
  if (!UI::Game::Imports().PrizeIsFunOpen()) return;
  if (AppSettings::RewardSettings::GetInstance().Count() == 0) return;
  const std::vector<std::string> names = PrizeNames();

  struct Odds {
    RuleIndex index;
    const char* item;
    const std::array<double, kPrizeRows>* first;
    const std::array<double, kPrizeRows>* second;
  };
  // Only the spin game has a second table, which fills the third column; for the others "title3"
  // is left alone.
  const Odds sections[] = {
      {RuleIndex::REAL_LUCKY, "Rule_LuckyPackage", &kLuckyPackage, nullptr},
      {RuleIndex::REAL_BUBBLE, "Rule_PuzzleBubbles", &kPuzzleBubbles, nullptr},
      {RuleIndex::REAL_SPIN, "Rule_LuckySpin", &kLuckySpinFirst, &kLuckySpinSecond},
  };
  for (const Odds& odds : sections) {
    gui::Component* section = AddSection(odds.index, odds.item);
    if (!section) continue;
    auto* list = section->GetChildAs<gui::List>("list");
    if (!list) continue;
    for (int i = 0; i < kPrizeRows; ++i) {
      auto* row = dynamic_cast<gui::Component*>(list->AddItemFromPool());
      if (!row) continue;
      // Alternates the row colour: page "1" for prize ids 1, 3, 5 and so on, page "2" for the even
      // ids.
      if (gui::Controller* color = row->GetController("color")) color->SetSelectedPage(i % 2 == 0 ? "1" : "2");
      if (gui::Object* t = row->GetChild("title1")) t->SetText(names[i]);
      if (gui::Object* t = row->GetChild("title2")) t->SetText(FormatPercent((*odds.first)[i]));
      if (odds.second) {
        if (gui::Object* t = row->GetChild("title3")) t->SetText(FormatPercent((*odds.second)[i]));
      }
    }
    FitToList(section, list);
  }
}

void GamInstructionsWindow::ScrollTo(RuleIndex ruleIndex) {
  // Stored before the checks, so section() reports the request even when the scroll is not
  // possible.
  _section = ruleIndex;
  if (!rulesList || !scorllList) return;
  auto it = itemDic.find(ruleIndex);
  if (it == itemDic.end()) return;
  const gui::Component* section = it->second;
  float y = section->y();
  // With the pivot as anchor, y marks the pivot and not the top edge: y 300, pivotY 0.5 and height
  // 200 put the top at 200.
  if (section->pivotAsAnchor()) y -= section->pivotY() * section->height();
  scorllList->SetScrollPos(scorllList->scrollX(), std::max(0.0f, y), true);
}

}  // namespace UI::Game::Window
