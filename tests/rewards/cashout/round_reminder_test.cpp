// The cash-out reminder on the round page: the real round on the virtual
// clock, the jump rules of the installed cash-out module deciding once a
// second.
#include "data/records/data_mgr.h"
#include "game/main/header_nav_bar.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "game/round/round_bindings.h"
#include "platform/engine/object.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/cashout_ui_fixture.h"
#include "support/game/game_world.h"
#include "support/game/round_page.h"
#include "support/root_box.h"

namespace cashoutui {
namespace {

using testsupport::Box;
using testsupport::DrawnBox;
using testsupport::Overlap;
using testsupport::RootBox;
using UI::Game::GamePage;

class RoundHost : public engine::Behaviour {};

class RoundReminderTest : public CashoutUiTest {
 protected:
  void SetUp() override {
    CashoutUiTest::SetUp();
    testsupport::SkipFirstTimeHelp();
    UI::Game::BindRoundClasses();
    ASSERT_TRUE(gui::Package::AddPackage("game"));
    SetSwitches({});
    host_ = engine::GameObject::Create("RoundHost")->AddComponent<RoundHost>();
    Reward().gold = 0;
    Reward().dollar = 0;
  }

  GamePage* StartRound(int count = 1) {
    GamePage* page = testsupport::StartRoundPage(host_, count);
    EXPECT_NE(page, nullptr);
    return page;
  }

  RoundHost* host_ = nullptr;
};

TEST_F(RoundReminderTest, ShowsAndHidesOnceASecondByTheJumpRules) {
  GamePage* page = StartRound();
  ASSERT_NE(page, nullptr);
  gui::Object* alert = page->jumpAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->parent(), page);
  EXPECT_FALSE(alert->visible()) << "hidden until the first check";

  Run(1.2);
  EXPECT_FALSE(alert->visible()) << "nothing to cash out";

  // Enough coins for the coin card: the check within the next second shows it.
  Reward().gold = 1'000'000;
  Run(0.3);
  EXPECT_FALSE(alert->visible()) << "no check before a whole second passed";
  Run(0.8);
  EXPECT_TRUE(alert->visible());

  // One coin short: hidden again at the next check.
  Reward().gold = 999'999;
  Run(1.05);
  EXPECT_FALSE(alert->visible());

  // Ten dollars with the queue open and no small withdraw yet.
  Reward().dollar = 100'000;
  Run(1.05);
  EXPECT_TRUE(alert->visible());
  Shot("round_reminder");
}

TEST_F(RoundReminderTest, SitsUnderTheSlotMachineAndTakesNoClick) {
  GamePage* page = StartRound();
  ASSERT_NE(page, nullptr);
  gui::Object* alert = page->jumpAlert();
  ASSERT_NE(alert, nullptr);
  Reward().gold = 2'000'000;
  Run(1.1);
  ASSERT_TRUE(alert->visible());

  gui::Object* holder = page->FindChild("slot_holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_LT(page->GetChildIndex(alert), page->GetChildIndex(holder));

  // A tap on it reaches whatever lies below, never the reminder.
  const gui::Vec2 centre = alert->LocalToRoot({alert->width() / 2, alert->height() / 2});
  gui::Object* hit = gui::Root::Instance()->HitTest(centre);
  for (gui::Object* o = hit; o; o = o->parent()) EXPECT_NE(o, alert);
}

// The smallest font size drawn under o, scales applied.
float SmallestText(gui::Object* o) {
  std::vector<gui::Object*> drawn;
  testsupport::DrawnObjects(o, nullptr, drawn);
  float smallest = 1e9f;
  for (gui::Object* d : drawn)
    if (auto* text = dynamic_cast<gui::TextField*>(d); text && d->width() > 0)
      smallest = std::min(smallest, text->fontSize() * testsupport::RootBox(d).width() / d->width());
  return smallest;
}

class ReminderLayoutTest : public RoundReminderTest, public ::testing::WithParamInterface<int> {};

// In every layout the reminder stands by the top bar's dollar counter, and
// what it draws (its pill) stays on the screen, clear of the top bar, the
// balls, the cards, the power-up bar, the flip and test buttons, and its
// text stays readable.
TEST_P(ReminderLayoutTest, CoversNothingOfTheRound) {
  const int count = GetParam();
  GamePage* page = StartRound(count);
  ASSERT_NE(page, nullptr);
  gui::Object* alert = page->jumpAlert();
  ASSERT_NE(alert, nullptr);
  auto* bar = dynamic_cast<UI::Main::HeaderNavBar*>(page->FindChild("nav_bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(alert->x(), bar->GetDollarPos().x + 150);
  EXPECT_FLOAT_EQ(alert->y(), bar->GetDollarPos().y + 60);
  Reward().gold = 2'000'000;
  Run(12);  // a few balls in the history
  ASSERT_TRUE(alert->visible());
  Shot("round_reminder_" + std::to_string(count) + "_cards");

  const Box box = DrawnBox(alert);
  ASSERT_LT(box.left, box.right) << "the reminder draws something";
  EXPECT_GE(box.left, 0);
  EXPECT_GE(box.top, 0);
  EXPECT_LE(box.right, page->width());
  EXPECT_LE(box.bottom, page->height());
  EXPECT_GE(SmallestText(alert), 20) << "its text stays readable";
  ASSERT_TRUE(page->FindChild("testBtn") && page->FindChild("testBtn")->visible()) << "the desktop's log switch is on";
  for (const char* name : {"nav_bar", "ball_container", "game_items", "switch", "testBtn"}) {
    gui::Object* o = page->FindChild(name);
    ASSERT_NE(o, nullptr) << name;
    if (o->visible()) {
      EXPECT_FALSE(Overlap(box, RootBox(o))) << name;
    }
  }
  ASSERT_FALSE(page->cards().empty());
  for (UI::Game::CardGrid* grid : page->Grids()) EXPECT_FALSE(Overlap(box, RootBox(grid))) << "a grid";
  gui::Object* cards = page->FindChild("container_mid_2");
  ASSERT_NE(cards, nullptr);
  EXPECT_FALSE(Overlap(box, RootBox(cards))) << "the cards";
}

INSTANTIATE_TEST_SUITE_P(Cards, ReminderLayoutTest, ::testing::Values(1, 2, 4));

TEST_F(RoundReminderTest, StaysHiddenWhileEarningIsOff) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":0})");
  GamePage* page = StartRound();
  ASSERT_NE(page, nullptr);
  gui::Object* alert = page->jumpAlert();
  ASSERT_NE(alert, nullptr);
  Reward().gold = 5'000'000;
  Reward().dollar = 5'000'000;
  Run(3);
  EXPECT_FALSE(alert->visible());

  // Earning comes on during the round: the next whole second shows it.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  Run(1.1);
  EXPECT_TRUE(alert->visible());
}

}  // namespace
}  // namespace cashoutui
