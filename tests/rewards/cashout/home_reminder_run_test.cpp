// The cash-out reminder on the home page of the whole game: it stands by
// the top bar's dollar counter, and what it draws covers none of the
// bar's counters nor anything else of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "game/home/home_page.h"
#include "game/main/game_script.h"
#include "game/main/header_nav_bar.h"
#include "platform/ui/component.h"
#include "support/app/game_run.h"
#include "support/game/game_world.h"
#include "support/screenshot.h"

namespace cashoutui {
namespace {

using testsupport::GameRun;

struct Box {
  float left, top, right, bottom;
};

Box BoxOf(const gui::Object* o) {
  const gui::Vec2 a = o->LocalToRoot({0, 0});
  const gui::Vec2 b = o->LocalToRoot({o->width(), o->height()});
  return {a.x, a.y, b.x, b.y};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every shown object under o that draws something of its own (not a
// holder), the reminder's subtree left out.
void Drawn(gui::Object* o, const gui::Object* skip, std::vector<gui::Object*>& out) {
  if (o == skip || !o->visible()) return;
  if (gui::Component* c = o->asComponent(); c && o->kind() == gui::ObjectKind::Component) {
    for (int i = 0; i < c->numChildren(); ++i) Drawn(c->GetChildAt(i), skip, out);
    return;
  }
  out.push_back(o);
}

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
  std::vector<gui::Object*> own;
  Drawn(alert, nullptr, own);
  ASSERT_FALSE(own.empty());
  Box box = BoxOf(own.front());
  for (gui::Object* o : own) {
    const Box b = BoxOf(o);
    box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
           std::max(box.bottom, b.bottom)};
  }
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, home->width());
  EXPECT_FALSE(Overlap(box, BoxOf(bar))) << "the top bar";
  std::vector<gui::Object*> drawn;
  Drawn(home, alert, drawn);
  ASSERT_GT(drawn.size(), 10u);
  for (gui::Object* o : drawn) {
    const Box b = BoxOf(o);
    if (b.right - b.left >= home->width() && b.bottom - b.top >= home->height() / 2) continue;  // a backdrop
    EXPECT_FALSE(Overlap(box, b)) << o->name();
  }
}

}  // namespace
}  // namespace cashoutui
