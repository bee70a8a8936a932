// The slot machine's help button opens the instructions page scrolled to
// the slot rules.
#include "game/settings/gam_instructions_window.h"
#include "platform/ui/list.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "rewards/slot/slot_fixture.h"
#include "rewards/slot/slot_main.h"

namespace slotui {
namespace {

using UI::Game::Window::GamInstructionsWindow;
using UI::Game::Window::RuleIndex;

TEST_F(SlotTest, TheHelpButtonOpensTheInstructionsAtTheSlotRules) {
  ASSERT_NE(MakeMachine(), nullptr);
  Run(0.2);
  ASSERT_TRUE(Click("slotMain/content/InsBtn"));
  auto* page = dynamic_cast<GamInstructionsWindow*>(gui::Root::Instance()->TopWindow());
  ASSERT_NE(page, nullptr);
  auto* list = dynamic_cast<gui::List*>(gui::TestDriver::Find("GamInstructionsDialog/list"));
  ASSERT_NE(list, nullptr);
  const gui::Component* slot = page->sections().at(RuleIndex::GAME_SLOT);
  // No frame has run since the click, so the list is still at the top; the scroll needs the 1.5
  // seconds that follow.
  EXPECT_FLOAT_EQ(list->scrollY(), 0) << "the page scrolls there";
  Run(1.5);
  EXPECT_GT(slot->y(), 0);
  // A list cannot scroll past its end, so a section near the bottom stops short of the top edge:
  // with the section at 2000 and a maximum of 1600, 1600 is expected.
  EXPECT_FLOAT_EQ(list->scrollY(), std::min(slot->y(), list->maxScrollY()));
  Shot("slot_help");
}

}  // namespace
}  // namespace slotui
