// The withdraw help: opened from the cash-out screen and from the phone
// puzzle, its contact button and its close.
#include <algorithm>
#include <string>

#include "platform/ui/package.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "rewards/cashout/cashout_ui_fixture.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/iphone/phone_puzzle_window.h"
#include "sdk/sdk_const.h"

namespace cashoutui {
namespace {

constexpr const char* kHelp = "instructionWindow";

class InstructionWindowTest : public CashoutUiTest {
 protected:
  void SetUp() override {
    CashoutUiTest::SetUp();
    for (const char* pkg : {"setting", "iphone"}) ASSERT_TRUE(gui::Package::AddPackage(pkg)) << pkg;
    SetSwitches({});
  }
  void TearDown() override {
    UI::Iphone::PhonePuzzleWindow::OpenInstruction = nullptr;
    CashoutUiTest::TearDown();
  }

  static int Statistic(const std::string& name) {
    const auto& s = CashoutSdk::statistics;
    return static_cast<int>(std::count(s.begin(), s.end(), name + "::"));
  }

  // The help shows with its title and caption, the contact button opens the
  // e-mail page and leaves it open, the close button hides it.
  void CheckHelp(const std::string& shot) {
    ASSERT_TRUE(WindowShown(kHelp));
    EXPECT_EQ(Page(std::string(kHelp) + "/base_dialog/dialog_top", "text"), 0) << "the instructions title";
    EXPECT_EQ(Page(std::string(kHelp) + "/base_dialog/dialog_button", "text"), 0) << "the contact caption";
    Shot(shot);
    ASSERT_TRUE(Click(std::string(kHelp) + "/base_dialog/dialog_button"));
    Run(0.3);
    EXPECT_EQ(CashoutSdk::emailPages, 1);
    EXPECT_TRUE(WindowShown(kHelp)) << "the help stays open behind the e-mail page";
    ASSERT_TRUE(Click(std::string(kHelp) + "/base_dialog/dialog_close"));
    Run(0.5);
    EXPECT_FALSE(WindowShown(kHelp));
    EXPECT_EQ(CashoutSdk::emailPages, 1) << "closing opens nothing";
  }
};

TEST_F(InstructionWindowTest, OpensFromTheCashoutScreensHelp) {
  OpenScreen();
  EXPECT_FALSE(WindowShown(kHelp));
  ASSERT_TRUE(Click("withdraw/help_btn"));
  Run(0.5);
  EXPECT_EQ(Statistic(Sdk::SdkConst::S_INSTRUCTIONS), 1);
  CheckHelp("instructions_from_screen");
  EXPECT_TRUE(WindowShown("withdraw")) << "the screen stays under the help";
}

TEST_F(InstructionWindowTest, OpensFromThePhonePuzzlesHelp) {
  UI::Iphone::OpenPhonePuzzle();
  Run(0.5);
  ASSERT_TRUE(WindowShown("iphonePuzzleWindow"));
  ASSERT_TRUE(Click("iphonePuzzleWindow/help_button"));
  Run(0.5);
  CheckHelp("instructions_from_puzzle");
  EXPECT_TRUE(WindowShown("iphonePuzzleWindow")) << "the collection stays under the help";
}

TEST_F(InstructionWindowTest, EachPressOpensOneModalHelp) {
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/help_btn"));
  Run(0.5);
  ASSERT_TRUE(WindowShown(kHelp));
  // The help is modal: the screen's help button under it takes no tap.
  std::string error;
  EXPECT_FALSE(gui::TestDriver::Click("withdraw/help_btn", &error));
  EXPECT_EQ(Statistic(Sdk::SdkConst::S_INSTRUCTIONS), 1);
  ASSERT_TRUE(Click(std::string(kHelp) + "/base_dialog/dialog_close"));
  Run(0.5);
  ASSERT_TRUE(Click("withdraw/help_btn"));
  Run(0.5);
  EXPECT_TRUE(WindowShown(kHelp)) << "a new help after the first closed";
  EXPECT_EQ(Statistic(Sdk::SdkConst::S_INSTRUCTIONS), 2);
}

}  // namespace
}  // namespace cashoutui
