// The game's import table in a bare world (no module installed): every
// entry answers with its default, the stand-ins' log lines and answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "game/game_imports.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "support/game/bare_game_test.h"

namespace {

using UI::Game::GameImports;
using UI::Game::Imports;

using GameImportsTest = testsupport::BareGameTest;

// Checks the starting point the other tests build on: with nothing installed, a call through the
// table reaches the entry's default.
TEST_F(GameImportsTest, NothingIsInstalledInABareWorld) {
  const GameImports& imports = Imports();
  // A fixed count on purpose: adding or removing an entry means changing this number, and an entry
  // missing from the list would escape the loops over it.
  EXPECT_EQ(imports.entries.size(), 32u) << "every entry of the table is listed";
  for (const Tavel::ImportEntryBase* entry : imports.entries) EXPECT_FALSE(entry->installed()) << entry->name();
}

// Runs the entries whose default leaves a line in the log, and checks that they do no more than
// that.
TEST_F(GameImportsTest, EachMissingModuleLogsItsLineAndShowsNothing) {
  GameImports& imports = Imports();
  struct Case {
    const char* what;
    // Kept as a function so that the call happens inside the loop, after the log has been emptied,
    // and not while the table of cases is being built.
    std::function<void()> call;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"coupon set-up", [&] { imports.CouponUtilInit(); }, "CouponUtil stand-in: Init (coupons not built yet)"},
      {"queue set-up", [&] { imports.QuickQueueUtilInit(); },
       "QuickQueueUtil stand-in: Init (withdraw queue not built yet)"},
      {"prize set-up", [&] { imports.PrizeCheckInit(); }, "The prize module is not installed: CheckInit does nothing"},
      {"prize listener", [&] { imports.PrizeAddListener(&imports, Real::RealEventType::OnFuncAbChanged, [] {}); },
       "The prize module is not installed: AddListener does nothing"},
      {"prize window", [&] { imports.OpenRealRewardMainWindow(1); },
       "The prize module is not installed: no main prize window (open type 1)"},
      {"prize preview", [&] { imports.OpenRealRewardPreviewWindow(); },
       "The prize module is not installed: OpenRealRewardPreviewWindow does nothing"},
      {"cash-out", [&] { imports.OpenWithdrawWindow(); }, "WithdrawWindow stand-in: not built yet"},
      {"phone puzzle", [&] { imports.OpenPhonePuzzleWindow(); }, "HomePage: the phone puzzle is not installed"},
      {"test mode", [&] { imports.OpenTestModeWindow(); }, "TestModeWindow is not installed"},
      {"sharing set-up", [&] { imports.FissionCheckInit(); }, "Sharing is not installed: CheckInit does nothing"},
      {"share scene", [&] { imports.FissionStartShareScene(); },
       "Sharing is not installed: StartShareScene does nothing"},
      {"share effect", [&] { imports.FissionAddRewardEffect([] {}); },
       "Sharing is not installed: AddFissionRewardEffect does nothing"},
      {"share listener", [&] { imports.FissionAddSwitchListener(&imports, [] {}); },
       "Sharing is not installed: AddSwitchListener does nothing"},
      {"share press", [&] { imports.FissionClickEnterIcon(); }, "Sharing is not installed: ClickEnterIcon does nothing"},
      {"share shown", [&] { imports.FissionOnShowEnterIcon(); },
       "Sharing is not installed: OnShowEnterIcon does nothing"},
  };
  // Taken before the first call. The root may already have children, so the loop compares with
  // this number instead of with zero.
  const int rootChildren = gui::Root::Instance()->numChildren();
  for (const Case& c : cases) {
    TakeLog();
    c.call();
    // Lets one frame run before looking, so that work put off to the next frame would show up in
    // the log or under the root.
    clock_.Step();
    const std::string log = TakeLog();
    EXPECT_NE(log.find(c.line), std::string::npos) << c.what << ": " << log;
    // A missing module is a normal state, so its line must not be logged as an error.
    EXPECT_EQ(log.find("[error]"), std::string::npos) << c.what << ": " << log;
    EXPECT_EQ(gui::Root::Instance()->numChildren(), rootChildren) << c.what << ": nothing shows";
  }
  // Without the module the prize switch stays off and nothing is started.
  EXPECT_FALSE(imports.PrizeIsFunOpen());
  EXPECT_FALSE(imports.PrizeIsActivityStarted());
}

// Covers the defaults that return a value or take callbacks, where the caller goes on with the
// answer it gets.
TEST_F(GameImportsTest, TheAnswersOfTheMissingModules) {
  GameImports& imports = Imports();
  EXPECT_EQ(imports.GetFinalCouponAddCount(), 0) << "no coupons";
  EXPECT_FALSE(imports.PrizeIsFunOpen()) << "the prize switch is off";
  EXPECT_FALSE(imports.PrizeIsActivityStarted());
  int shows = 0, hides = 0;
  // The sum covers both callbacks: the default calls neither the one for showing nor the one for
  // hiding, so a caller must not wait for either.
  imports.OnJumpAlertCheck(true, "HomePage Jump", [&] { ++shows; }, [&] { ++hides; });
  EXPECT_EQ(shows + hides, 0) << "no cash-out reminder either way";
  UI::Task::TaskRewardMeta meta;
  bool hidden = false;
  // The default builds no overlay and does not report one as hidden, so the null result is the
  // caller's sole sign that nothing will follow.
  EXPECT_EQ(imports.CreateTaskClaimOverlay(meta, nullptr, [&] { hidden = true; }), nullptr);
  EXPECT_FALSE(hidden);
  // Empties the log so that the check for silence sees just the three calls below.
  TakeLog();
  imports.FissionSecondTick(true);
  imports.FissionSecondTick(false);
  imports.FissionRemoveSwitchListener(&imports);
  EXPECT_EQ(TakeLog(), "") << "sharing was never started: its tick and its removal are silent";
  EXPECT_FALSE(imports.FissionShowEnter()) << "no sharing entry";
  EXPECT_FALSE(imports.FissionShowIconRed());
  EXPECT_EQ(imports.FissionShowTargetRewardVal(), "");
}

TEST_F(GameImportsTest, UninstalledCouponsAreCreditedToTheRecordAndTheRound) {
  Data::RewardData& reward = *Data::DataMgr::Instance().Reward;
  // Copies of the values beforehand, as "reward" refers to the live record and would show the new
  // numbers after the call.
  const int32_t count = reward.couponCount, total = reward.couponCalCount;
  Data::GameRewardMgr tally;
  // The round's tally receives the coupons only while registered, so AddCoupon has to fall between
  // AddEvent and RemoveEvent. The removal also comes before the local tally goes out of scope.
  tally.AddEvent();
  Imports().AddCoupon(3);
  tally.RemoveEvent();
  EXPECT_EQ(reward.couponCount, count + 3);
  // Both counters rise by the same 3: the stock of coupons and the second count beside it.
  EXPECT_EQ(reward.couponCalCount, total + 3);
  EXPECT_EQ(tally.rewardDict().Get(Constant::RewardType::RewardTypeCoupon), 3);
}

TEST_F(GameImportsTest, TheStandInSlotMachineClosesWithResumeHalfASecondAfterEachSpin) {
  std::vector<bool> hides;
  UI::Game::RoundSlotContext context;
  // Filled in before the slot is created, since the context is handed over at that point. The
  // callback holds a reference to "hides", which is declared first and so outlives the slot.
  context.hideSlot = [&hides](bool isResume) { hides.push_back(isResume); };
  std::unique_ptr<UI::Game::RoundSlot> slot = Imports().CreateRoundSlot(context);
  ASSERT_NE(dynamic_cast<UI::Game::StandInSlot*>(slot.get()), nullptr);
  gui::Owned<gui::Component> view = slot->CreateView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "slotMain");
  slot->StartSpin(3, 27, false);
  EXPECT_NE(TakeLog().find("BingoInner: slot stand-in, spin 1 at ball 3/27 outer=false"), std::string::npos);
  // The two steps lie on either side of the half second: nothing at 0.45 s, closed by 0.55 s.
  clock_.Advance(0.45);
  EXPECT_TRUE(hides.empty());
  clock_.Advance(0.1);
  // Exactly one entry, and it is true: one close, asking for the round to resume.
  EXPECT_EQ(hides, std::vector<bool>{true});
}

TEST_F(GameImportsTest, TheStandInRowShowsTheValueAndRestsAfterTheStop) {
  auto row = gui::MakeObject<gui::Component>();
  auto cell = gui::MakeObject<gui::Component>();
  cell->SetName("item2");
  auto value = gui::MakeObject<gui::TextField>();
  value->SetName("value");
  // AddChild takes over the object and returns a plain pointer to it. That pointer stays good
  // after the cell has moved into the row, because only ownership moves, not the object.
  gui::TextField* text = cell->AddChild(std::move(value));
  row->AddChild(std::move(cell));

  // The driver is given a plain pointer to the row. The row is declared earlier and therefore
  // destroyed later, so the pointer holds for the driver's whole life.
  std::unique_ptr<UI::Game::Window::AddBallRow> driver = Imports().CreateAddBallRow(row.get());
  ASSERT_NE(dynamic_cast<UI::Game::Window::StandInRow*>(driver.get()), nullptr);
  int finished = 0;
  driver->SetOnFinish([&] { ++finished; });
  EXPECT_FALSE(driver->AllowStop());
  driver->StartSpin("3", 0.5f);
  EXPECT_EQ(text->text(), "x3");
  // Stopping is allowed just between start and finish: refused before StartSpin, allowed now, and
  // refused again once the row has come to rest.
  EXPECT_TRUE(driver->AllowStop());
  driver->StopSpin(0.2f, false);
  // The spin was given 0.5 s and the stop 0.2 s. After 0.5 s of updates the row is not yet done;
  // the next 0.2 s bring it to 0.7 s, and it reports its finish once.
  driver->Update(0.5f);
  EXPECT_EQ(finished, 0);
  driver->Update(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(driver->AllowStop());
}

TEST_F(GameImportsTest, ResetBringsEveryDefaultBack) {
  GameImports& imports = Imports();
  // Installs answers that differ from the defaults, 5 against 0 and true against false, so that
  // the checks after the reset can tell the two apart.
  imports.GetFinalCouponAddCount.Install([] { return 5; });
  imports.PrizeIsFunOpen.Install([] { return true; });
  int slotShows = 0;
  imports.PrizeOnSlotShow.Install([&] { ++slotShows; });
  imports.PrizeOnSlotShow();
  // Proves that the installed function is reached at all; otherwise the unchanged count after the
  // reset would mean nothing.
  ASSERT_EQ(slotShows, 1);

  // The table is shared and outlives this test, while the last function installed refers to the
  // local slotShows. The reset also takes that reference out of the table.
  UI::Game::ResetImports();
  EXPECT_EQ(imports.GetFinalCouponAddCount(), 0);
  EXPECT_FALSE(imports.PrizeIsFunOpen());
  imports.PrizeOnSlotShow();
  EXPECT_EQ(slotShows, 1) << "the default does nothing";
  for (const Tavel::ImportEntryBase* entry : imports.entries) EXPECT_FALSE(entry->installed()) << entry->name();
}

}  // namespace
