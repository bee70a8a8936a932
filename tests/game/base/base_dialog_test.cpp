// The window base and the dialog frames of the "base" package, driven by
// simulated clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/event_manager.h"
#include "framework/sound_manager.h"
#include "framework/timer_manager.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/base/base_window.h"
#include "game/base/dialog_text_constant.h"
#include "game/loading/loading_fixture.h"
#include "game/util/constant_sound.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"

namespace startuptest {
namespace {

using UI::Base::BaseDialogBtn1;
using UI::Base::BaseDialogUi;
using UI::Base::BaseDialogUi2;
using UI::Base::DialogTextConstant;

// Puts one dialog frame or window on the UI root and drives it through simulated clicks and the
// virtual clock. Frames report a button number through OnDialogClick, which the tests collect in
// reports.
class BaseDialogTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // What the loading scene registers for every later scene.
    ASSERT_TRUE(gui::Package::AddPackage("base"));
    // The bindings tie a package item to its C++ class. They have to be in place before OnRoot
    // asks CreateObjectAs for that class.
    gui::Package::Bind<BaseDialogUi>("ui://base/baseDialog1");
    gui::Package::Bind<BaseDialogUi2>("ui://base/baseDialog2");
    gui::Package::Bind<BaseDialogBtn1>("ui://base/baseDialogBtn1");
  }
  // Returns a borrowed pointer: the root owns the object once it is added. The result is null when
  // the item cannot be created as T, so callers check it first.
  template <typename T>
  T* OnRoot(const char* item) {
    auto obj = gui::Package::CreateObjectAs<T>("base", item);
    if (!obj) return nullptr;
    obj->SetXY(60, 300);
    return gui::Root::Instance()->AddChild(std::move(obj));
  }
  // Button numbers in the order the clicks reported them.
  std::vector<int> reports;
};

TEST_F(BaseDialogTest, TheTwoButtonFrameReportsEachButton) {
  auto* frame = OnRoot<BaseDialogUi2>("baseDialog2");
  ASSERT_NE(frame, nullptr);
  frame->OnDialogClick = [this](int type) { reports.push_back(type); };
  const std::pair<const char*, int> cases[] = {
      {"baseDialog2/dialog_close", 0}, {"baseDialog2/left_button", 1}, {"baseDialog2/right_button", 2}};
  for (const auto& [path, type] : cases) {
    // Emptied for each button, so the comparison below also catches a click that reports twice or
    // reports for a neighbour.
    reports.clear();
    std::string error;
    ASSERT_TRUE(gui::TestDriver::Click(path, &error)) << error;
    EXPECT_EQ(reports, std::vector<int>{type}) << path;
  }
}

TEST_F(BaseDialogTest, TheOneButtonFrameReportsCloseAndMain) {
  auto* frame = OnRoot<BaseDialogUi>("baseDialog1");
  ASSERT_NE(frame, nullptr);
  frame->OnDialogClick = [this](int type) { reports.push_back(type); };
  ASSERT_TRUE(gui::TestDriver::Click("baseDialog1/dialog_close"));
  ASSERT_TRUE(gui::TestDriver::Click("baseDialog1/dialog_button"));
  // The list is not cleared between the two clicks, so this checks the order as well as the
  // numbers: 0 for close, then 1 for the main button.
  EXPECT_EQ(reports, (std::vector<int>{0, 1}));
}

TEST_F(BaseDialogTest, AFrameWithoutACallbackIgnoresClicks) {
  ASSERT_NE(OnRoot<BaseDialogUi2>("baseDialog2"), nullptr);
  // OnDialogClick was never set. The click must still land and return true, with the frame
  // skipping the report.
  EXPECT_TRUE(gui::TestDriver::Click("baseDialog2/dialog_close"));
  EXPECT_TRUE(gui::TestDriver::Click("baseDialog2/right_button"));
}

TEST_F(BaseDialogTest, DisablingTheMainButtonStopsItsIdleAnimationForGood) {
  auto* frame = OnRoot<BaseDialogUi>("baseDialog1");
  ASSERT_NE(frame, nullptr);
  // Gives the idle animation time to be running, so that the later check for a stop means
  // something.
  clock_.Advance(0.5);
  auto* n4 = dynamic_cast<gui::Component*>(frame->dialogButton->FindChild("n4"));
  ASSERT_NE(n4, nullptr);
  gui::Transition* stand = n4->GetTransition("stand");
  ASSERT_NE(stand, nullptr);
  EXPECT_TRUE(stand->playing());

  frame->dialogButton->SetEnable(false);
  EXPECT_FALSE(stand->playing());
  EXPECT_FALSE(frame->dialogButton->enabled());
  frame->dialogButton->SetEnable(true);
  // Time passes after the button is enabled again, so a restart on a later frame would show up
  // too.
  clock_.Advance(0.5);
  EXPECT_TRUE(frame->dialogButton->enabled());
  EXPECT_FALSE(stand->playing());
}

TEST_F(BaseDialogTest, ToggleBtnOffMakesTheDialogImpossibleToDismiss) {
  auto* frame = OnRoot<BaseDialogUi>("baseDialog1");
  ASSERT_NE(frame, nullptr);
  frame->OnDialogClick = [this](int type) { reports.push_back(type); };
  frame->ToggleBtn(false);
  // The results of these two clicks are ignored on purpose: whether a click on a disabled button
  // counts as landed does not matter here, only that nothing is reported.
  gui::TestDriver::Click("baseDialog1/dialog_close");
  gui::TestDriver::Click("baseDialog1/dialog_button");
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(frame->closeButton()->grayed());

  // Enabling again has to restore the close button as well, with the callback still attached.
  frame->ToggleBtn(true);
  ASSERT_TRUE(gui::TestDriver::Click("baseDialog1/dialog_close"));
  EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(BaseDialogTest, EveryCaptionPageIsThereAndDistinct) {
  auto* one = OnRoot<BaseDialogUi>("baseDialog1");
  auto* two = OnRoot<BaseDialogUi2>("baseDialog2");
  ASSERT_TRUE(one && two);
  struct Case {
    gui::Component* holder;
    int pages;
  };
  // The page counts are constants in code while the pages live in the package's "text"
  // controllers. A page added on one side only fails the count check below.
  const Case cases[] = {{one->dialogTitle, DialogTextConstant::TITLE_PAGES},
                        {one->dialogButton, DialogTextConstant::BUTTON_PAGES},
                        {two->leftButton, DialogTextConstant::LEFT_BUTTON_PAGES}};
  for (const auto& c : cases) {
    ASSERT_NE(c.holder, nullptr);
    gui::Controller* text = c.holder->GetController("text");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->pageCount(), c.pages) << c.holder->name();
    std::vector<std::string> seen;
    for (int i = 0; i < c.pages; ++i) {
      // Selecting a page switches the caption, which is then read back from the "title" child.
      text->SetSelectedIndex(i);
      std::string caption = c.holder->GetChild("title")->text();
      EXPECT_FALSE(caption.empty()) << c.holder->name() << " page " << i;
      seen.push_back(caption);
    }
    // Claim and the ad claim share a caption; the ad icon tells them apart.
    std::sort(seen.begin(), seen.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it. What remains is
    // the number of distinct captions, and one shared pair is allowed: a holder with four pages
    // passes with three captions and fails with two.
    EXPECT_GE(std::unique(seen.begin(), seen.end()) - seen.begin(), c.pages - 1) << c.holder->name();
  }
  // The loop left these controllers on their last page, so the setters have to choose the page by
  // themselves.
  one->SetTitle(DialogTextConstant::TOP_SURE);
  EXPECT_EQ(one->dialogTitle->GetChild("title")->text(), "Are You Sure?");
  two->SetButtonLeftText(DialogTextConstant::BTN_NO);
  two->SetButtonRightText(DialogTextConstant::BTN_YES);
  EXPECT_EQ(two->leftButton->text(), "No");
  EXPECT_EQ(two->rightButton->text(), "Yes");
}

TEST_F(BaseDialogTest, AFrameKeepsItsPartsInPlaceAtAnySize) {
  auto* frame = OnRoot<BaseDialogUi2>("baseDialog2");
  ASSERT_NE(frame, nullptr);
  // The close button keeps its distance from the right edge, 640 - 68 = 572, and the right
  // button's lower edge its distance from the bottom, 900 - 40 = 860. The background stretches to
  // the full height.
  frame->SetSize(640, 900);
  EXPECT_FLOAT_EQ(frame->GetChild("bg")->height(), 900);
  EXPECT_FLOAT_EQ(frame->GetChild("dialog_close")->x(), 640 - 68);
  EXPECT_FLOAT_EQ(frame->rightButton->y() + frame->rightButton->height(), 900 - 40);
  EXPECT_FLOAT_EQ(frame->leftButton->y(), frame->rightButton->y());
}

// A window that counts its initialisations and holds a timer and a
// listener, as the game's windows do.
class CountingWindow : public UI::Base::BaseWindow {
 public:
  // The counters are static so that they can still be read after a window is destroyed. They also
  // carry over between tests, so a test that relies on one sets it to zero first.
  static inline int made = 0;
  static inline int timerFired = 0;
  static inline int eventsSeen = 0;
  int inits = 0;
  CountingWindow() { ++made; }

  void OnEvent(const std::any&) { ++eventsSeen; }
  // Lets a test wrap its own callback with the base window's Guard and call it both before and
  // after the window is hidden.
  std::function<void()> Guarded(std::function<void()> fn) const { return Guard(std::move(fn)); }

 protected:
  void OnInit() override {
    ++inits;
    SetContentPane(gui::Package::CreateObjectAs<gui::Component>("base", "baseDialog1"));
    Center();
    SetModal(true);
    // The timer is given this window, and the listener below is bound to it. Both would call into
    // a dead object if they outlived it, so hiding the window has to end them.
    Tavel::TimerManager::Once(5, [] { ++timerFired; }, false, this).Start();
    Tavel::EventManager::AddListener("OnSecondTick", Tavel::CallBackFunc(this, &CountingWindow::OnEvent));
  }
};

TEST_F(BaseDialogTest, AWindowOpenedTwiceIsTwoObjectsInitialisedOnceEach) {
  CountingWindow::made = 0;
  auto* first = gui::MakeWindow<CountingWindow>();
  first->WrapperShow();
  // A checked reference, taken while the window is alive; the plain pointer first must not be used
  // once the window has been dropped.
  auto firstRef = first->handleAs<CountingWindow>();
  EXPECT_EQ(first->inits, 1);
  first->Hide();
  clock_.Advance(0.5);
  EXPECT_FALSE(firstRef);  // dropped once hidden

  auto* second = gui::MakeWindow<CountingWindow>();
  second->WrapperShow();
  // Two constructions show that the second opening made a new object and did not revive the hidden
  // one.
  EXPECT_EQ(CountingWindow::made, 2);
  EXPECT_EQ(second->inits, 1);
  EXPECT_TRUE(second->isShowing());
}

TEST_F(BaseDialogTest, NothingFiresIntoAHiddenWindow) {
  CountingWindow::timerFired = 0;
  CountingWindow::eventsSeen = 0;
  auto* window = gui::MakeWindow<CountingWindow>();
  window->WrapperShow();
  int guardedCalls = 0;
  auto later = window->Guarded([&] { ++guardedCalls; });
  // One event and one guarded call get through while the window is showing. Without this baseline,
  // the unchanged counts after hiding would prove nothing.
  Tavel::EventManager::TriggerEvent("OnSecondTick");
  later();
  EXPECT_EQ(CountingWindow::eventsSeen, 1);
  EXPECT_EQ(guardedCalls, 1);

  window->Hide();
  // The timer was set for 5 s, so it would have fired within these 6 s if it were still running.
  clock_.Advance(6);  // past the window's timer
  Tavel::EventManager::TriggerEvent("OnSecondTick");
  // The wrapped callback outlives the window it came from, and calling it now must do nothing.
  later();
  EXPECT_EQ(CountingWindow::timerFired, 0);
  EXPECT_EQ(CountingWindow::eventsSeen, 1);
  EXPECT_EQ(guardedCalls, 1);
}

TEST_F(BaseDialogTest, WrapperShowPlaysTheWindowSoundUnlessReplaced) {
  Data::DataMgr::Instance().LoadConfigData();  // sound on for a new player
  auto* plain = gui::MakeWindow<CountingWindow>();
  plain->WrapperShow();
  // Nothing can be heard in a test, so a clip that is present in the sound manager serves as the
  // sign that the window asked for its sound.
  EXPECT_NE(Tavel::SoundManager::Instance()->GetAudioClip(Constant::Sound::Common::WindowShow), nullptr);

  int custom = 0;
  auto* other = gui::MakeWindow<CountingWindow>();
  // The replacement must be set before WrapperShow, which is the call that plays the sound.
  other->Sound = [&] { ++custom; };
  other->WrapperShow();
  EXPECT_EQ(custom, 1);
  EXPECT_TRUE(other->isShowing());
}

}  // namespace
}  // namespace startuptest
