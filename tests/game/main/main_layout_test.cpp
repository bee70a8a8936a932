// The home screen and the top bar as a player sees them: every control on
// the screen, clear of the edges and of each other, touch targets big
// enough; the screenshots land in the build folder's test-shots/main.
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/reward_value.h"
#include "game/home/home_page.h"
#include "game/round/game_page.h"
#include "platform/ui/component.h"
#include "platform/ui/test_driver.h"
#include "support/root_box.h"
#include "support/game/main_scene_test.h"

namespace maintest {

using testsupport::MainSceneTest;

namespace {

using testsupport::Box;
using testsupport::Overlap;
using testsupport::RootBox;

// Shown children of a component, by name.
std::vector<const gui::Object*> ShownChildren(const gui::Component* c, const std::vector<std::string>& names) {
  std::vector<const gui::Object*> out;
  for (const auto& n : names) {
    const gui::Object* o = c->FindChild(n);
    // A missing child is reported by name and the loop goes on, so one run lists every name that
    // is wrong. The null check on the next line is needed because of that.
    EXPECT_NE(o, nullptr) << n;
    if (o && o->IsShown()) out.push_back(o);
  }
  return out;
}

// The margin holds for the left, right and bottom edges, while the top may be 0 because the bar's
// buttons sit near it. With a margin of 24, objects must lie between 24 and 696 across and end by
// 1256 down.
void ExpectApartAndOnScreen(const std::vector<const gui::Object*>& objects, float margin) {
  for (size_t i = 0; i < objects.size(); ++i) {
    const Box a = RootBox(objects[i]);
    EXPECT_GE(a.left, margin) << objects[i]->name();
    EXPECT_GE(a.top, 0) << objects[i]->name();
    EXPECT_LE(a.right, 720 - margin) << objects[i]->name();
    EXPECT_LE(a.bottom, 1280 - margin) << objects[i]->name();
    // Starting at i + 1 compares each pair once and never an object with itself.
    for (size_t j = i + 1; j < objects.size(); ++j)
      EXPECT_FALSE(Overlap(a, RootBox(objects[j]))) << objects[i]->name() << " and " << objects[j]->name();
  }
}

TEST_F(MainSceneTest, HomeScreenControlsAreApartAndOnScreen) {
  StartMain();
  auto* home = script()->homePage();
  ASSERT_NE(home, nullptr);
  home->GetChild("btnRealReward")->SetVisible(true);  // as when the prize switch is on
  home->GetChild("fissionBtn")->SetVisible(true);     // as when sharing is on
  ExpectApartAndOnScreen(ShownChildren(home, {"logo", "card_count", "center", "play_btn", "task_btn", "iphone_btn",
                                              "btnRealReward", "help_btn", "fissionBtn"}),
                         24);
  // The bar sits at the top, above the rest.
  const Box bar = RootBox(home->GetChild("n16"));
  EXPECT_FLOAT_EQ(bar.top, 0);
  EXPECT_LE(bar.bottom, RootBox(home->GetChild("logo")).top);
  for (const char* button :
       {"play_btn", "task_btn", "btnRealReward", "fissionBtn", "center/addCard_btn/sub", "center/addCard_btn/add"}) {
    // Looks up by path because two of these buttons are nested inside the center panel and aren't
    // direct children of the page.
    const gui::Object* b = home->GetChildByPath(button);
    EXPECT_GE(b->width(), 88) << button;
    EXPECT_GE(b->height(), 88) << button;
  }
  Shot("home");
}

TEST_F(MainSceneTest, TopBarButtonsAreApartOnBothPages) {
  StartMain();
  auto* bar = Find("main/home/n16")->asComponent();
  ASSERT_NE(bar, nullptr);
  const std::vector<std::string> names = {"close_icon", "gold_icon", "cash_icon", "mobile_icon", "setting_icon"};
  for (const char* page : {"home", "game"}) {
    SCOPED_TRACE(page);
    bar->GetController("page")->SetSelectedPage(page);
    const auto shown = ShownChildren(bar, names);
    // The close button shows in the game page state only, so there are 5 buttons there and 4 at
    // home. The count also keeps the checks below from passing on a bar whose buttons are hidden.
    EXPECT_EQ(shown.size(), std::string(page) == "game" ? 5u : 4u);
    ExpectApartAndOnScreen(shown, 24);
    for (const gui::Object* b : shown) EXPECT_GE(b->height(), 88) << b->name();
  }
}

TEST_F(MainSceneTest, ScreenshotsOfHomeAndRound) {
  StartMain();
  SkipTutorial();
  Data::DataMgr::Instance().Reward->AddGold(Data::RewardFrom::Test, 1234567);
  Data::DataMgr::Instance().Reward->AddDollar(Data::RewardFrom::Test, 2999950);  // $299.995
  // Long enough for a second tick, so the shot shows the screen after the tick has run.
  Run(1.1);
  Shot("home_rich");
  ASSERT_TRUE(Click("main/home/center/addCard_btn/add"));
  Run(0.5);
  Shot("home_two_cards");
  ASSERT_TRUE(Click("main/home/center/addCard_btn/add"));
  Run(0.5);
  Shot("home_four_cards");
  ASSERT_TRUE(PressPlay());
  // Stops inside the 0.25 s before the switch, so this shot catches the home page during its
  // transition.
  Run(0.1);
  Shot("home_out");
  // Now 0.6 s after the press, well past the switch, so the round page is what gets drawn.
  Run(0.5);
  Shot("round");
  ASSERT_NE(script()->gamePage(), nullptr);
  script()->gamePage()->ExitGame(0, 0, false);
  // Leaving took up to 0.35 s in the round tests, so the home page is back by now.
  Run(0.5);
  // Choosing four cards left 1 of the 5 in stock. It is set to 0 after the return, so the last
  // shot shows the home page with no cards.
  Data::DataMgr::Instance().Bingo->SetBingoCard(0);
  Shot("home_back_no_cards");
}

}  // namespace
}  // namespace maintest
