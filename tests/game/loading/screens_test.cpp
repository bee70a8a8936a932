// Renders the start-up screens to PNG (build folder, test-shots/startup)
// and checks what a player must be able to see on them.
#include <gtest/gtest.h>

#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/base/base_window.h"
#include "game/base/dialog_text_constant.h"
#include "game/loading/game_start.h"
#include "game/loading/loading_fixture.h"
#include "platform/engine/object.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"

namespace startuptest {
namespace {

using UI::Base::DialogTextConstant;

class ScreensTest : public StartupTest {};

TEST_F(ScreensTest, LoadingScreenOfAFirstLaunch) {
  // Keeps the bar on the 15-second pace, so 5 seconds give a picture at 33%. With a ready SDK the
  // scene would be gone by then.
  LateSdk::ready = false;
  LaunchLoadingScene();
  clock_.Advance(5);
  Shot("loading_first_launch");
  auto text = gui::TestDriver::Text("loadingPage/progress_bar/title");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "33%");
}

TEST_F(ScreensTest, LoadingScreenOfAReturningPlayer) {
  LaunchLoadingScene();
  // Long enough for the first launch to finish, so the next one counts as a returning player's.
  // The picture is then taken halfway through its 3 seconds.
  clock_.Advance(16);
  Restart();
  LaunchLoadingScene();
  clock_.Advance(1.5);
  Shot("loading_returning");
}

TEST_F(ScreensTest, ConsentNotice) {
  LaunchLoadingScene();
  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  // The notice appears only once the bar is complete, which 16 seconds cover even at the slowest
  // pace.
  clock_.Advance(16);
  Shot("consent_notice");
  EXPECT_TRUE(gui::TestDriver::Find("privacyTipsWindow"));
}

// The frames of the "base" package as windows show them: each caption page
// once, a disabled main button, a larger frame.
class FrameWindow : public UI::Base::BaseWindow {
 public:
  // Only the pointer to the item name is kept, so the string must outlive the window; the test
  // passes literals.
  FrameWindow(const char* item, float x, float y, float w, float h)
      : item_(item), x_(x), y_(y), w_(w), h_(h) {}
  // Not owned: it points into the content pane and is null until OnInit has run.
  gui::Component* frame = nullptr;

 protected:
  void OnInit() override {
    auto pane = gui::Package::CreateObjectAs<gui::Component>("base", item_);
    pane->SetSize(w_, h_);
    // Taken before the move below, which hands the pane to the window and leaves the local pointer
    // empty.
    frame = pane.get();
    SetContentPane(std::move(pane));
    SetXY(x_, y_);
  }

 private:
  const char* item_;
  float x_, y_, w_, h_;
};

TEST_F(ScreensTest, DialogFrames) {
  ASSERT_TRUE(gui::Package::AddPackage("base"));
  // The bindings must come before the first window is made: the frames are later cast to these
  // classes without a check, which is valid only if the package created them as such.
  gui::Package::Bind<UI::Base::BaseDialogUi>("ui://base/baseDialog1");
  gui::Package::Bind<UI::Base::BaseDialogUi2>("ui://base/baseDialog2");
  gui::Package::Bind<UI::Base::BaseDialogBtn1>("ui://base/baseDialogBtn1");
  // Every title and caption, two frames at a time.
  for (int page = 0; page < DialogTextConstant::TITLE_PAGES; ++page) {
    auto* a = gui::MakeWindow<FrameWindow>("baseDialog1", 60, 90, 600, 480);
    auto* b = gui::MakeWindow<FrameWindow>("baseDialog2", 60, 700, 600, 480);
    a->Show();
    b->Show();
    // Read after Show, since OnInit is what fills in the frame.
    auto* one = static_cast<UI::Base::BaseDialogUi*>(a->frame);
    auto* two = static_cast<UI::Base::BaseDialogUi2*>(b->frame);
    one->SetTitle(page);
    one->SetButtonText(page % DialogTextConstant::BUTTON_PAGES);
    // The second frame runs one title ahead, and the remainder wraps it round: the last page shows
    // title 0. The caption lists have their own lengths, so each index is reduced by its own
    // count.
    two->SetTitle((page + 1) % DialogTextConstant::TITLE_PAGES);
    two->SetButtonLeftText(page % DialogTextConstant::LEFT_BUTTON_PAGES);
    two->SetButtonRightText((page + 4) % DialogTextConstant::BUTTON_PAGES);
    // One picture is enough to show the disabled main button.
    if (page == 3) one->ToggleBtn(false);
    clock_.Advance(0.4);
    Shot("frames_" + std::to_string(page));
    // Both windows go before the next pair is made, so that a picture holds just its own two
    // frames.
    a->HideImmediately();
    b->HideImmediately();
    clock_.Step();
  }
}

}  // namespace
}  // namespace startuptest
