// The cash-out reminder on the home page of the whole game: it stands by
// the top bar's dollar counter, and what it draws covers none of the
// bar's counters nor anything else of the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "game/home/home_page.h"
#include "game/main/game_script.h"
#include "game/main/header_nav_bar.h"
#include "platform/ui/component.h"
#include "support/app/game_run.h"
#include "support/game/game_world.h"
#include "support/root_box.h"
#include "support/screenshot.h"

namespace cashoutui {
namespace {

using testsupport::Box;
using testsupport::DrawnBox;
using testsupport::DrawnObjects;
using testsupport::GameRun;
using testsupport::Overlap;
using testsupport::RootBox;

TEST(HomeReminderTest, CoversNothingOfTheHomePage) {
  GameRun run(7, 1.0 / 30);
  ASSERT_TRUE(run.RunToHome());
  testsupport::SkipFirstTimeHelp();
  UI::Home::HomePage* home = GameRun::script()->homePage();
  ASSERT_NE(home, nullptr);
  gui::Object* alert = home->FindChild("couponFloatMain");
  ASSERT_NE(alert, nullptr);
  auto* bar = dynamic_cast<UI::Main::HeaderNavBar*>(home->FindChild("n16"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(alert->x(), bar->GetDollarPos().x + 150);
  EXPECT_FLOAT_EQ(alert->y(), bar->GetDollarPos().y + 60);

  Data::DataMgr::Instance().Reward->gold = 2'000'000;
  run.Advance(2.5);
  ASSERT_TRUE(alert->IsShownInHierarchy());
  testsupport::SaveShot("main", "home_reminder");

  // Where the reminder draws: the union of its shapes, image and text.
  const Box box = DrawnBox(alert);
  ASSERT_LT(box.left, box.right) << "the reminder draws something";
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, home->width());
  EXPECT_FALSE(Overlap(box, RootBox(bar))) << "the top bar";
  std::vector<gui::Object*> drawn;
  DrawnObjects(home, alert, drawn);
  ASSERT_GT(drawn.size(), 10u);
  for (gui::Object* o : drawn) {
    const Box b = RootBox(o);
    if (b.right - b.left >= home->width() && b.bottom - b.top >= home->height() / 2) continue;  // a backdrop
    EXPECT_FALSE(Overlap(box, b)) << o->name();
  }
}

}  // namespace
}  // namespace cashoutui
