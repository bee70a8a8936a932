// The main prize window through its real classes: what it shows, its
// buttons, its listeners, and its close while the module is pushing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fui/fui_mgr.h"
#include "game/settings/gam_instructions_window.h"
#include "platform/ui/component.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_field.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "prize/data/prize_info_bean.h"
#include "prize/data/prize_reward_bean.h"
#include "prize/real_data_mgr.h"
#include "prize/real_mgr.h"
#include "prize/ui/prize_item_node.h"
#include "prize/ui/prize_ui_fixture.h"
#include "prize/ui/real_dialog_fty.h"
#include "prize/ui/real_main_dialog.h"

namespace prizeui {
namespace {

using Real::RealMgr;
using Real::ui::RealDialogFty;
using Real::ui::RealMainDialog;

constexpr const char* kBody = "RealMainDialog/mainLoader/MainContent/containerList/body";

int Owners() { return RealMgr::Instance().EventMgr->OwnerCount(); }

TEST_F(PrizeUiTest, MainWindowShowsEveryPrizeWithItsProgressAndTheTimeLeft) {
  Save().rewardDatas[11] = 3.5f;
  Save().rewardDatas[8] = 0.01f;
  RealMainDialog* main = RealDialogFty::OpenRealMainDialog(1);
  ASSERT_NE(main, nullptr);
  Run(0.5);
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"RealMainDialog"});
  EXPECT_EQ(pauses, 1);
  auto* list = dynamic_cast<gui::Component*>(Find(std::string(kBody) + "/prizeGroup/list"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->numChildren(), 11);
  // Rows in prize order, each with its name and "held/needed".
  auto* ball = dynamic_cast<Real::ui::PrizeItemNode*>(list->GetChildAt(10));
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->prizeId, 11);
  EXPECT_EQ(ball->FindChild("title")->text(), "Bingo Ball");
  EXPECT_EQ(ball->bar->FindChild("title")->text(), "3.5/20");
  EXPECT_FLOAT_EQ(ball->bar->value(), 17.5f);
  auto* bank = dynamic_cast<Real::ui::PrizeItemNode*>(list->GetChildAt(7));
  EXPECT_EQ(bank->bar->FindChild("title")->text(), "0.01/20");
  for (int id = 1; id <= 11; ++id) {
    EXPECT_EQ(Url(std::string(kBody) + "/prizeGroup/list/prize" + std::to_string(id) + "/iconBtn/icon"),
              RealMgr::Instance().GetPrizeInfoById(id)->iconUrl)
        << id;
  }
  // The activity started today: 998 full days and the rest of today left.
  const std::string left = Text(std::string(kBody) + "/runTimeNode/title");
  EXPECT_EQ(left, RealMgr::Instance().GetActivityRunTimeStr());
  EXPECT_EQ(left.rfind("998d:", 0), 0u) << left;
  // In the countdown font, registered at start-up from its resource.
  auto* timeText = dynamic_cast<gui::TextField*>(Find(std::string(kBody) + "/runTimeNode/title"));
  ASSERT_NE(timeText, nullptr);
  EXPECT_EQ(timeText->font(), "daojishi");
  const auto fontFile = gui::RegisteredFontFile("daojishi");
  ASSERT_TRUE(fontFile.has_value());
  EXPECT_EQ(fontFile->filename(), "daojishi.ttf");
  Shot("main_top");
  ScrollTo(std::string(kBody) + "/prizeGroup");
  Shot("main_prizes");

  // A chip credit moves that row's bar only.
  RealMgr::Instance().DataMgr->RewardPrizeChip(11);
  EXPECT_GT(ball->bar->value(), 17.5f);
  EXPECT_EQ(bank->bar->FindChild("title")->text(), "0.01/20");

  ASSERT_TRUE(Click("RealMainDialog/m_btnBack"));
  Run(0.5);
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(Tavel::FUIMgr::Instance().HasPopUpWindow());
}

// What the window tells the SDK as it opens: the bubble and spin video
// offers shown, the module's video preloaded, then "gift_s" with the open
// type. Closing it sends nothing.
TEST_F(PrizeUiTest, OpeningTheMainWindowReportsItsOffersAndItsOpenType) {
  for (int openType : {1, 2}) {
    SCOPED_TRACE(openType);
    TakeCalls();
    RealDialogFty::OpenRealMainDialog(openType);
    Run(0.3);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageShow:1011:ji_bubble", "AdPageShow:1011:ji_spin",
                                                     "LoadRewardAd:1011", "gift_s:" + std::to_string(openType) + ":"}));
    ASSERT_TRUE(Click("RealMainDialog/m_btnBack"));
    Run(0.3);
    EXPECT_TRUE(TakeCalls().empty());
  }
}

TEST_F(PrizeUiTest, ReopeningTheMainWindowLeavesListenersOnlyForTheOpenOne) {
  const int before = Owners();
  int during = 0;
  for (int i = 0; i < 3; ++i) {
    RealDialogFty::OpenRealMainDialog(1);
    Run(0.3);
    during = Owners();
    ASSERT_TRUE(Click("RealMainDialog/m_btnBack"));
    Run(0.3);
    EXPECT_EQ(Owners(), before) << "round " << i;
  }
  // The window, its 11 rows and the spin view listen while it is open.
  EXPECT_EQ(during, before + 13);
  // Pushes after the closes reach nobody of theirs.
  RealMgr::Instance().PushEvent(Real::RealEventType::OnProgressChanged, {std::any(11)});
  RealMgr::Instance().PushEvent(Real::RealEventType::OnSecondTick);
}

// A listener that runs before the window's own closes it in the middle of
// a push: the window's listeners are skipped and nothing touches it.
TEST_F(PrizeUiTest, ClosingTheMainWindowDuringAPushReachesNoneOfItsCallbacks) {
  int earlier = 0;
  RealMgr::Instance().AddListener(&earlier, Real::RealEventType::RewardFlyAnimation,
                                  [&](const std::vector<std::any>&) {
                                    ++earlier;
                                    Tavel::FUIMgr::Instance().CloseWindow("RealMainDialog");
                                  });
  RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  RealMgr::Instance().PushEvent(Real::RealEventType::RewardFlyAnimation,
                                {std::any(Real::data::PrizeRewardBean(3, 0.5f))});
  EXPECT_EQ(earlier, 1);
  EXPECT_TRUE(gui::TestDriver::FindAll("PrizeChip").empty()) << "the closed window played its fly animation";
  Run(0.5);
  EXPECT_TRUE(OpenWindows().empty());
  // The next round's news closes an open window through its own listener.
  RealMgr::Instance().RemoveListener(&earlier);
  RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  RealMgr::Instance().ResetActivityData();
  Run(0.3);
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(resumes, 2);
}

TEST_F(PrizeUiTest, MainWindowButtonsOpenTheRulesAndEachHelpSection) {
  RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  TakeCalls();
  ASSERT_TRUE(Click("RealMainDialog/m_btnRule"));
  Run(0.3);
  EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"RealMainDialog", "RealRuleDialog"}));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"rule_s:1:"}) << "the rules button";
  ASSERT_TRUE(Click("RealRuleDialog/m_btnClose"));
  Run(0.3);
  ASSERT_TRUE(Click(std::string(kBody) + "/m_btnTitle"));
  Run(0.3);
  EXPECT_EQ(OpenWindows().back(), "RealRuleDialog");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"rule_s:2:"}) << "the title";
  ASSERT_TRUE(Click("RealRuleDialog/m_btnClose"));
  Run(0.3);
  // Each section's help is the game's help page, opened at its own part.
  std::vector<int> helpSections;
  for (const char* group : {"prizeGroup", "bubbleGroup", "spinGroup"}) {
    ScrollTo(std::string(kBody) + "/" + group);
    ASSERT_TRUE(Click(std::string(kBody) + "/" + group + "/BtnIns")) << group;
    auto* help = dynamic_cast<UI::Game::Window::GamInstructionsWindow*>(gui::Root::Instance()->TopWindow());
    ASSERT_NE(help, nullptr) << group;
    helpSections.push_back(static_cast<int>(help->section()));
    help->Hide();
    Run(0.5);
  }
  EXPECT_EQ(helpSections, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(OpenWindows().back(), "RealMainDialog");
}

TEST_F(PrizeUiTest, AWinFliesTenChipsAndAFloatWordIntoTheStrip) {
  Save().rewardDatas[5] = 3.5f;
  RealDialogFty::OpenRealMainDialog(2);
  Run(0.3);
  const float paid = 0.01f;
  Save().rewardDatas[5] = 3.51f;
  const int sounds = SoundsStarted();
  ASSERT_FALSE(SoundLoaded(kFlySound));
  RealMgr::Instance().PushEvent(Real::RealEventType::RewardFlyAnimation,
                                {std::any(Real::data::PrizeRewardBean(5, paid))});
  EXPECT_EQ(SoundsStarted(), sounds + 1) << "one sound for the fly-in";
  EXPECT_TRUE(SoundLoaded(kFlySound));
  EXPECT_FALSE(SoundLoaded(kChipWindowSound));
  EXPECT_EQ(gui::TestDriver::FindAll("PrizeChip").size(), 10u);
  const auto words = gui::TestDriver::FindAll("FloatWord");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(Text(words[0] + "/title"), "+0.01");
  EXPECT_EQ(Text("RealMainDialog/rewardNode/title"), "3.5");
  // The word starts 30 left of and 180 below the target's corner.
  const gui::Vec2 corner = Find("RealMainDialog/targetNode")->LocalToRoot({0, 0});
  EXPECT_NEAR(Find(words[0])->x(), corner.x - 30, 0.5);
  EXPECT_NEAR(Find(words[0])->y(), corner.y + 180, 0.5);
  // The strip and every chip show the prize's pictures.
  const Real::data::PrizeInfoBean* info = RealMgr::Instance().GetPrizeInfoById(5);
  auto* pictures = dynamic_cast<gui::Loader*>(Find("RealMainDialog/rewardNode/iconNode/loader"));
  ASSERT_NE(pictures, nullptr);
  ASSERT_NE(pictures->component(), nullptr);
  EXPECT_EQ(dynamic_cast<gui::Loader*>(pictures->component()->FindChild("icon"))->url(), info->iconUrl);
  EXPECT_EQ(dynamic_cast<gui::Loader*>(pictures->component()->FindChild("iconChip"))->url(), info->chipIconUrl);
  for (const std::string& chip : gui::TestDriver::FindAll("PrizeChip")) {
    auto* loader = dynamic_cast<gui::Loader*>(Find(chip + "/loader"));
    ASSERT_TRUE(loader && loader->component()) << chip;
    EXPECT_EQ(dynamic_cast<gui::Loader*>(loader->component()->FindChild("icon"))->url(), info->iconUrl);
    EXPECT_EQ(dynamic_cast<gui::Loader*>(loader->component()->FindChild("iconChip"))->url(), info->chipIconUrl);
  }
  Run(0.6);
  Shot("fly_in");
  EXPECT_NEAR(Find("RealMainDialog/rewardNode")->x(), 0, 0.5);
  Run(0.6);
  EXPECT_EQ(Text("RealMainDialog/rewardNode/title"), "3.51");
  Run(2.0);
  // Everything that flew is gone, the strip is back out of sight.
  EXPECT_TRUE(gui::TestDriver::FindAll("PrizeChip").empty());
  EXPECT_TRUE(gui::TestDriver::FindAll("FloatWord").empty());
  EXPECT_LT(Find("RealMainDialog/rewardNode")->x(), -400);
}

}  // namespace
}  // namespace prizeui
