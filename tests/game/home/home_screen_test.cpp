// The home screen as a player sees it: every control apart and on screen,
// the countdown under the stock; the screenshots land in the build
// folder's test-shots/home.
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "game/home/home_fixture.h"
#include "platform/ui/component.h"
#include "support/root_box.h"

namespace hometest {
namespace {

using testsupport::Box;
using testsupport::Overlap;
using testsupport::RootBox;

TEST_F(HomeTest, HomeControlsAreApartOnScreenAndBigEnough) {
  StartMain();
  SkipTutorial();
  Bingo().SetBingoCard(3);
  // Three cards are below the maximum of 6, so a countdown runs; just over a second takes it from
  // 600 to the 599 expected below.
  Run(1.1);
  gui::Component& home = Home();
  // Forced visible so that the layout is checked with this button in place, whatever its own
  // condition says.
  home.GetChild("btnRealReward")->SetVisible(true);
  std::vector<const gui::Object*> shown;
  for (const char* name : {"logo", "card_count", "help_btn", "center", "play_btn", "task_btn", "iphone_btn",
                           "btnRealReward", "n16"}) {
    const gui::Object* o = home.FindChild(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->IsShown()) << name;
    shown.push_back(o);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const Box a = RootBox(shown[i]);
    // "n16" is exempt from the margins but still takes part in the overlap check. For the others
    // the limits are 24 to 696 across and 1256 at the bottom.
    if (shown[i]->name() != "n16") {
      EXPECT_GE(a.left, 24) << shown[i]->name();
      EXPECT_LE(a.right, 720 - 24) << shown[i]->name();
      EXPECT_LE(a.bottom, 1280 - 24) << shown[i]->name();
    }
    // Starting at i + 1 compares each pair once: 36 pairs for the nine controls.
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(a, RootBox(shown[j]))) << shown[i]->name() << " and " << shown[j]->name();
  }
  for (const char* name : {"help_btn", "iphone_btn", "task_btn", "card_count"}) {
    EXPECT_GE(home.FindChild(name)->width(), 88) << name;
    EXPECT_GE(home.FindChild(name)->height(), 88) << name;
  }
  EXPECT_EQ(CountdownText(), "+1 in 599s");
  HomeShot("home_countdown");
}

TEST_F(HomeTest, AnEmptyStockIsShownInRed) {
  StartMain();
  Bingo().SetBingoCard(0);
  EXPECT_EQ(Find("main/home/card_count/card_count")->text(), "0");
  auto* counter = dynamic_cast<gui::Component*>(Find("main/home/card_count"));
  ASSERT_NE(counter, nullptr);
  // No frame runs between the stock change and this check, so the counter has to switch within the
  // call itself, and switch back as soon as cards arrive.
  EXPECT_EQ(counter->GetController("c1")->selectedIndex(), 1);
  Bingo().AddBingoCard(2);
  EXPECT_EQ(counter->GetController("c1")->selectedIndex(), 0);
  Bingo().SetBingoCard(0);
  Run(1.1);
  HomeShot("home_empty");
}

}  // namespace
}  // namespace hometest
