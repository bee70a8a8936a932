// The phone-puzzle collection window: both sides show the record as it is
// when the window opens; the redeem button answers with its toast and the
// "c_iphone_redeem" statistic whatever the count.
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/iphone/phone_puzzle_window.h"
#include "rewards/iphone/puzzle_fixture.h"

namespace puzzletest {
namespace {

// The tests open the collection window over a prepared record and read its masks, texts and toasts
// by their paths below this name. The window takes its counts when it opens, so each case sets the
// record first and opens a new window. The redeem test presses the button on a phone-mode engine
// and checks the statistic, the toast's place and its lifetime. The last test covers the help
// button with and without an installed handler.
constexpr const char* kWindow = "iphonePuzzleWindow";

class PhonePuzzleWindowTest : public PuzzleTest {
 protected:
  // Returns null after a recorded failure instead of stopping the test, so a caller that uses the
  // window has to assert it first.
  gui::Component* Open() {
    UI::Iphone::OpenPhonePuzzle();
    Run(0.5);  // past the pop-in
    gui::Object* w = gui::TestDriver::Find(kWindow);
    EXPECT_NE(w, nullptr);
    return w ? w->asComponent() : nullptr;
  }
  // A child that isn't there gives "(missing)", which fails the comparison with a readable text.
  static std::string Text(const std::string& child) { return gui::TestDriver::Text(std::string(kWindow) + "/" + child).value_or("(missing)"); }
  static int Toasts() { return static_cast<int>(gui::TestDriver::FindAll("alertCom").size()); }
};

TEST_F(PhonePuzzleWindowTest, BothSidesShowTheRecord) {
  struct Case {
    const char* name;
    std::set<int> owned;
    const char* front;
    const char* back;
    const char* value;
  };
  std::set<int> all;
  for (int n = 1; n <= 30; ++n) all.insert(n);
  // The middle case takes the first and last piece of each side, 1 and 15, 16 and 30, where an
  // error of one in the split would show.
  const Case cases[] = {{"none", {}, "Front 0/15", "Back 0/15", "(0/30)"},
                        {"few", {1, 5, 15, 16, 30}, "Front 3/15", "Back 2/15", "(5/30)"},
                        {"all", all, "Front 15/15", "Back 15/15", "(30/30)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own(c.owned);
    gui::Component* w = Open();
    ASSERT_NE(w, nullptr);
    for (int n = 1; n <= 30; ++n) {
      gui::Component* mask = Mask(w->FindChild("container")->asComponent(), n <= 15 ? "front" : "back");
      // Every place is checked both ways: owned pieces must look owned and all others must not.
      // Piece 30 is place 14 of the back.
      EXPECT_EQ(LooksOwned(mask, (n - 1) % 15), c.owned.count(n) == 1) << "piece " << n;
    }
    EXPECT_EQ(Text("container/front_text"), c.front);
    EXPECT_EQ(Text("container/back_text"), c.back);
    EXPECT_EQ(Text("redeem/value"), c.value);
    Shot(std::string("collection_") + c.name);
    ASSERT_TRUE(Click(std::string(kWindow) + "/close_button"));
    Run(0.5);
    EXPECT_EQ(gui::TestDriver::Find(kWindow), nullptr) << "close hides the window";
  }
}

TEST_F(PhonePuzzleWindowTest, TheWindowKeepsTheCountsOfItsOpening) {
  Own({2});
  Open();
  // The record now holds two pieces, but the open window must still show the one it opened with.
  Puzzle().AddPuzzle(3);
  Run(1);
  EXPECT_EQ(Text("container/front_text"), "Front 1/15");
  EXPECT_EQ(Text("redeem/value"), "(1/30)");
}

TEST_F(PhonePuzzleWindowTest, RedeemShowsItsToastAndSendsTheOwnedCount) {
  // The restart in phone mode comes first, so that the install and the toast item are set up for
  // the engine in which the window then opens.
  StopEngine();
  StartEngine(/*onPhone=*/true);
  UI::Iphone::Install();
  EnsureToastItem();
  for (int owned : {0, 7, 30}) {
    SCOPED_TRACE(owned);
    Puzzle().Create();
    std::set<int> pieces;
    for (int n = 1; n <= owned; ++n) pieces.insert(n);
    Own(pieces);
    // Entries left from the previous count would break the check for exactly one entry after the
    // press.
    slotui::HeldVideoSdk::statistics.clear();
    Open();
    ASSERT_TRUE(Click(std::string(kWindow) + "/redeem"));
    // The owned count is the second field and the third stays empty: seven pieces give
    // "c_iphone_redeem:7:".
    EXPECT_EQ(slotui::HeldVideoSdk::statistics, std::vector<std::string>({"c_iphone_redeem:" + std::to_string(owned) + ":"}));
    ASSERT_EQ(Toasts(), 1);
    auto* toast = gui::TestDriver::Find(gui::TestDriver::FindAll("alertCom").front())->asComponent();
    auto* window = dynamic_cast<gui::Window*>(gui::TestDriver::Find(kWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(toast->parent(), window->contentPane()) << "on the window's content";
    EXPECT_EQ(toast->GetController("alertStatus")->selectedIndex(), 4);
    // Centred as on the cash-out screen, clear of the title and the buttons.
    const gui::Component* content = window->contentPane();
    // The toast's parent is the window's content, so its position is relative to that and the
    // leftover width is split evenly.
    EXPECT_FLOAT_EQ(toast->x(), (content->width() - toast->width()) / 2);
    EXPECT_FLOAT_EQ(toast->y(), (content->height() - toast->height()) / 2);
    for (const char* top : {"title", "help_button", "close_button"}) {
      const gui::Object* o = content->FindChild(top);
      ASSERT_NE(o, nullptr) << top;
      EXPECT_GE(toast->y(), o->y() + o->height()) << "below " << top;
    }
    // Whatever the count, the toast says nothing a full set makes untrue.
    const std::string said = gui::TestDriver::Text(gui::TestDriver::PathOf(toast) + "/title").value_or("");
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(said.find("Collect"), std::string::npos) << said;
    Shot("redeem_toast_" + std::to_string(owned));
    // The second press comes 0.8 s after the first. At 1.55 s the first toast has passed its 1.5 s
    // and the second is 0.75 s old, so one remains. At 2.35 s the second is 1.55 s old and gone
    // too.
    Run(0.8);
    ASSERT_TRUE(Click(std::string(kWindow) + "/redeem"));
    EXPECT_EQ(Toasts(), 2) << "each press has its own toast";
    Run(0.75);
    EXPECT_EQ(Toasts(), 1) << "the first goes 1.5 s after its press";
    Run(0.8);
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(Puzzle().Count(), owned) << "redeeming takes no piece";
    // The window is closed so that the next count opens a new one that reads the new record.
    ASSERT_TRUE(Click(std::string(kWindow) + "/close_button"));
    Run(0.5);
  }
}

TEST_F(PhonePuzzleWindowTest, HelpOpensTheInstructionsWhenInstalled) {
  Open();
  ASSERT_TRUE(Click(std::string(kWindow) + "/help_button"));  // nothing installed: a log line
  EXPECT_NE(TakeLog().find("no instruction window installed"), std::string::npos);
  int opened = 0;
  // The handler is set while the window is already open and still answers the next press, so the
  // button looks it up when pressed and not when the window opens.
  UI::Iphone::PhonePuzzleWindow::OpenInstruction = [&] { ++opened; };
  ASSERT_TRUE(Click(std::string(kWindow) + "/help_button"));
  EXPECT_EQ(opened, 1);
  EXPECT_NE(gui::TestDriver::Find(kWindow), nullptr) << "the collection stays open under the help";
}

}  // namespace
}  // namespace puzzletest
