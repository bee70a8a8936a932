// The power-up explanation and the leave question.
#include "data/records/data_mgr.h"
#include "game/dialogs/dialog_fixture.h"
#include "game/dialogs/get_items_window.h"
#include "game/dialogs/leave_tips_window.h"
#include "platform/ui/controller.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"

namespace dialogtest {
namespace {

using UI::Game::Window::GetItemsWindow;
using UI::Game::Window::LeaveTipsWindow;

// The picture of each "type" page of the explanation.
constexpr const char* kPictures[] = {"triple", "coin", "musthit", "anydaub"};

class SmallDialogsTest : public DialogTest {
 protected:
  static Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }
};

// Takes every explained power-up through the whole sequence: asked for, explained, started by the
// button, then asked for again and started with no window.
TEST_F(SmallDialogsTest, EachPowerUpIsExplainedOnceWithItsTitlePictureAndStatistic) {
  struct Case {
    int id;
    const char* title;
    int page;
    // A pointer to member, so that each case names the record field that has to remember its
    // explanation.
    bool Data::BingoData::*flag;
    // Written out separately because it does not always match the picture's name: 1003 shows
    // "musthit" but reports "ball".
    const char* ebk2;
  };
  const Case cases[] = {
      {1001, "Triple Reward", 0, &Data::BingoData::isUseTripleItems, "triple"},
      {1002, "Coin Squares", 1, &Data::BingoData::isUseAddGoldItems, "coin"},
      {1003, "Lucky Balls", 2, &Data::BingoData::isUseMustHitItems, "ball"},
      {1006, "Any Daub", 3, &Data::BingoData::isUseAnyDaubItems, "anydaub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Clears the previous case's statistics, or the count of one "s_guide" entry below would fail
    // from the second case on.
    TakeStatistics();
    int runs = 0;
    EXPECT_TRUE(GetItemsWindow::NeedsExplaining(c.id));
    GetItemsWindow::ExplainThenRun(c.id, [&runs] { ++runs; });
    Run(0.5);
    // Checked before any button is pressed: the mark belongs to showing the explanation, not to
    // accepting it.
    EXPECT_TRUE(Bingo().*(c.flag)) << "marked as explained when built";
    EXPECT_EQ(gui::TestDriver::Text("getItemsWindow/base_dialog/dialog_top/title"), c.title);
    EXPECT_EQ(gui::TestDriver::Text("getItemsWindow/base_dialog/dialog_button/title"), "Free");
    // Without a close button, "Free" is the way on, and the power-up the player asked for is not
    // lost by closing.
    EXPECT_FALSE(Shown("getItemsWindow/base_dialog/dialog_close"));
    auto* content = dynamic_cast<gui::Component*>(gui::TestDriver::Find("getItemsWindow"));
    ASSERT_NE(content, nullptr);
    // The "type" page shows this power-up's picture and only that one.
    auto* window = dynamic_cast<gui::Window*>(content);
    // The driver finds the window by name, but the "type" controller belongs to its content pane.
    // If the object found is not a window, it is used as the content itself.
    gui::Component* pane = window ? window->contentPane() : content;
    ASSERT_NE(pane->FindController("type"), nullptr);
    EXPECT_EQ(pane->FindController("type")->selectedIndex(), c.page);
    for (const char* picture : kPictures) {
      // Compared as strings, since comparing the two char pointers would test addresses, not text.
      const bool want = std::string(picture) == kPictures[c.page];
      EXPECT_EQ(Shown(std::string("getItemsWindow/") + picture), want) << picture;
    }
    const auto stats = Only(TakeStatistics(), "s_guide");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_NE(stats[0].find(std::string("ebk1:g_6 ebk2:") + c.ebk2), std::string::npos) << stats[0];
    if (c.id == 1002) DialogShot("get_items_coin");
    EXPECT_EQ(runs, 0) << "the power-up waits for the button";
    ASSERT_TRUE(Click("getItemsWindow/base_dialog/dialog_button"));
    // A second press while the window is closing. Its result is ignored; what counts is that the
    // callback does not run twice.
    gui::TestDriver::Click("getItemsWindow/base_dialog/dialog_button");
    EXPECT_EQ(runs, 1);
    Run(0.5);
    EXPECT_EQ(gui::TestDriver::Find("getItemsWindow"), nullptr);
    // Once explained, it runs at once.
    GetItemsWindow::ExplainThenRun(c.id, [&runs] { ++runs; });
    // No time passes between the call and this check, so the callback must have run inside
    // ExplainThenRun.
    EXPECT_EQ(runs, 2);
  }
}

TEST_F(SmallDialogsTest, TheDollarPowerUpsRunAtOnce) {
  for (int id : {1004, 1005}) {
    int runs = 0;
    EXPECT_FALSE(GetItemsWindow::NeedsExplaining(id));
    GetItemsWindow::ExplainThenRun(id, [&runs] { ++runs; });
    // Read before any frame has run, so a start put off to the next frame would fail here.
    EXPECT_EQ(runs, 1);
  }
  // Gives a window opened by mistake the time to appear before the lookup that expects none.
  Run(0.5);
  EXPECT_EQ(gui::TestDriver::Find("getItemsWindow"), nullptr);
}

TEST_F(SmallDialogsTest, TheLeaveQuestionOffersLeaveAndStayAndAnswersOnce) {
  // One fresh window per button, because a window answers just once and could not serve for the
  // next.
  for (const char* button : {"left_button", "right_button", "dialog_close"}) {
    SCOPED_TRACE(button);
    std::vector<int> answers;
    auto* window = gui::MakeWindow<LeaveTipsWindow>();
    window->OnDialogClick = [&answers](int type) { answers.push_back(type); };
    window->WrapperShow();
    Run(0.5);
    EXPECT_EQ(gui::TestDriver::Text("LeaveTipsWindow/base_dialog2/dialog_top/title"), "Are You Sure?");
    EXPECT_EQ(gui::TestDriver::Text("LeaveTipsWindow/base_dialog2/left_button/title"), "Leave");
    EXPECT_EQ(gui::TestDriver::Text("LeaveTipsWindow/base_dialog2/right_button/title"), "Stay");
    if (std::string(button) == "left_button") DialogShot("leave_tips");
    ASSERT_TRUE(Click(std::string("LeaveTipsWindow/base_dialog2/") + button));
    // The window is still up after its first answer, so this press can reach the button again; it
    // must add nothing.
    gui::TestDriver::Click(std::string("LeaveTipsWindow/base_dialog2/") + button);
    const int expected = std::string(button) == "left_button"    ? LeaveTipsWindow::LEAVE
                         : std::string(button) == "right_button" ? LeaveTipsWindow::STAY
                                                                 : LeaveTipsWindow::CLOSE;
    // Comparing the whole vector checks the value and the number of answers together.
    EXPECT_EQ(answers, (std::vector<int>{expected}));
    // Answering does not hide the window here; that is left to its user. It must be gone before
    // the next pass looks up the same name.
    window->Hide();
    Run(0.5);
  }
}

}  // namespace
}  // namespace dialogtest
