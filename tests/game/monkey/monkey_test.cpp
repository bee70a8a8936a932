// Whatever a player taps, and whenever, every round ends: on many seeds a
// monkey taps whatever the game shows, from a new install's two tutorial
// rounds on to free rounds of one, two and four grids, and sends the app to
// the background now and then. Each round must reach its game-over window
// within a bound of game time (a hold that is never released shows up as a
// round that runs over it), with no crash and no sanitizer report.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "game/home/home_page.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/guide_stage.h"
#include "game/main/game_script.h"
#include "game/monkey/monkey.h"
#include "game/monkey/round_watch.h"
#include "game/round/game_page.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "rewards/logic/slot_reward_generator.h"
#include "support/app/game_run.h"
#include "support/ui_lookup.h"

namespace monkey {

using testsupport::GameRun;
namespace {

using UI::Main::GameScript;
using testsupport::ShownAt;

// A round of 27 balls at 6 s, its bingos, slot machines and extra balls
// takes about four minutes; a hold that is never released runs past this.
constexpr double kRoundBound = 600;
// Game time for the whole run.
constexpr double kRunLimit = 2400;
// The two tutorial rounds and one free round of the case's grids.
constexpr int kRounds = 3;

struct MonkeyCase {
  uint64_t seed;
  double frameSeconds;  // the frame length: 1/60, 1/30 or 1/20 s
  int freeGrids;        // the grids the free round is steered to
};

std::string Name(const MonkeyCase& c) {
  return "Seed" + std::to_string(c.seed) + "Fps" + std::to_string(static_cast<int>(1.0 / c.frameSeconds + 0.5)) +
         "Grids" + std::to_string(c.freeGrids);
}

void PrintTo(const MonkeyCase& c, std::ostream* os) { *os << Name(c); }

// A player who wants a round of `grids` grids: on the home page sets the
// count and presses play; on a game-over window of another count leaves.
// False when there is nothing to steer now.
bool Steer(Monkey& monkey, int grids) {
  GameScript* main = GameRun::script();
  if (!main) return false;
  gui::Root* root = gui::Root::Instance();
  if (ShownAt("gameOver/leave") && root->TopWindow() && root->TopWindow()->name() == "gameOver") {
    UI::Game::GamePage* page = main->gamePage();
    if (page && page->cardCount() != grids && UI::Game::BingoGuideMgr::GetGuideCardCount() == 0)
      return monkey.TapObject(gui::TestDriver::Find("gameOver/leave"));
    return false;
  }
  // A player who opened a screen beside the round (the cash-out screen,
  // the phone puzzle, the settings, rules, help, rating and test windows,
  // the prize windows and the lucky gift) closes it again: those hold the
  // draw while they show.
  if (gui::Window* top = root->TopWindow(); top && top->name() != "gameOver") {
    for (const char* close : {"close_btn", "back", "close_button", "close", "closeBtn", "base_dialog/dialog_close",
                              "m_btnBack", "m_btnClose", "m_btnClaim"}) {
      const std::string path = top->name() + "/" + close;
      if (ShownAt(path)) return monkey.TapObject(gui::TestDriver::Find(path));
    }
  }
  UI::Home::HomePage* home = main->homePage();
  if (main->page() != GameScript::kHomePage || !home || root->HasAnyWindow()) return false;
  const int chosen = home->chosenCardCount();
  const char* button = "main/home/play_btn";
  if (UI::Game::BingoGuideMgr::GetGuideCardCount() == 0 && chosen != grids)
    button = chosen < grids ? "main/home/center/addCard_btn/add" : "main/home/center/addCard_btn/sub";
  if (!ShownAt(button)) return false;
  return monkey.TapObject(gui::TestDriver::Find(button));
}

// A tester's hand on the outcomes, as the developer window gives it: now
// and then the next slot result is forced (the machine clears it after one
// draw), the dollar power-ups more often than the rest, and the bar's next
// power-up is picked. The rare meetings (a DB while a power-up waits or
// flies) come up in every run this way.
void ForceOutcomes(std::mt19937_64& random) {
  std::uniform_int_distribution<int> percent(0, 99);
  if (percent(random) < 15) {
    // 1 nothing, 2 coins, 3 dollars, 4 gift card, 5 phone piece,
    // 6 bingo card, 7 DB, 8 DS.
    static constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 8, 8};
    UI::Slot::SlotRewardGenerator::_testSlotType = kKinds[std::uniform_int_distribution<size_t>(0, 11)(random)];
  }
  if (percent(random) < 5) {
    static constexpr int kItems[] = {0, 1001, 1002, 1006};
    UI::Game::GameItemsGenerator::_testItemId = kItems[std::uniform_int_distribution<size_t>(0, 3)(random)];
  }
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyTest, EveryRoundReachesItsGameOverWhateverIsTapped) {
  const MonkeyCase c = GetParam();
  GameRun run(c.seed, c.frameSeconds);
  ASSERT_TRUE(run.RunToHome()) << "the loading scene never handed over";
  Monkey monkey(c.seed * 7919 + 17);
  // Every answer but leaving the round early: each round is to end itself.
  monkey.Forbid("LeaveTipsWindow", "left_button");
  std::mt19937_64 pace(c.seed), outcomes(c.seed + 1000);
  std::uniform_real_distribution<double> gap(0.05, 0.6);
  std::uniform_int_distribution<int> percent(0, 99), awayFrames(0, 3), awaySeconds(0, 600);
  RoundWatch watch;
  auto done = [&] {
    if (watch.finished() < kRounds) return false;
    for (const RoundRecord& r : watch.rounds())
      if (r.gameOverAt >= 0 && r.guideStage == 3 && r.grids == c.freeGrids) return true;
    return false;
  };

  const double end = GameRun::Now() + kRunLimit;
  while (!done() && GameRun::Now() < end) {
    ForceOutcomes(outcomes);
    const bool steered = percent(pace) < 30 && Steer(monkey, c.freeGrids);
    if (!steered && !monkey.Act()) {
      // Away for a while: a few frames may still run, and the device
      // clock moves on.
      for (int i = awayFrames(pace); i > 0; --i) run.Step();
      run.MoveDeviceTime(awaySeconds(pace) * 1000LL);
      monkey.Resume();
    }
    run.RunUntil(
        [&] {
          watch.Observe();
          return false;
        },
        gap(pace));
    ASSERT_FALSE(watch.Overdue(kRoundBound)) << watch.Describe() << "last actions:\n" << monkey.History();
    ASSERT_FALSE(watch.AnyLeft()) << "a round went without its game-over window\n" << monkey.History();
  }
  ASSERT_TRUE(done()) << watch.finished() << " rounds ended in " << kRunLimit << " s\n"
                      << watch.Describe() << monkey.History();

  const std::vector<RoundRecord>& rounds = watch.rounds();
  ASSERT_GE(rounds.size(), 3u);
  EXPECT_EQ(rounds[0].grids, 1) << "the first tutorial round";
  EXPECT_EQ(rounds[0].guideStage, 1);
  EXPECT_EQ(rounds[1].grids, 2) << "the second tutorial round";
  EXPECT_EQ(rounds[1].guideStage, 2);
  for (const RoundRecord& r : rounds) {
    if (r.gameOverAt < 0) continue;
    EXPECT_LE(r.gameOverAt - r.start, kRoundBound);
    EXPECT_GE(r.balls, 1);
  }
  EXPECT_GT(monkey.taps(), 100);
  std::string summary;
  for (const RoundRecord& r : rounds)
    summary += "  " + std::to_string(r.grids) + " grids: " + std::to_string(r.balls) + " balls, " +
               std::to_string(r.bingos) + " bingos, " + std::to_string(r.powerUps) + " power-ups, " +
               (r.gameOverAt >= 0 ? "over after " + std::to_string(static_cast<int>(r.gameOverAt - r.start)) + " s"
                                  : std::string("unfinished")) +
               "\n";
  RecordProperty("rounds", summary);
  std::printf("%d taps, %d trips away, rounds:\n%s", monkey.taps(), monkey.pauses(), summary.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         ::testing::Values(MonkeyCase{1, 1.0 / 60, 1}, MonkeyCase{2, 1.0 / 30, 2},
                                           MonkeyCase{3, 1.0 / 20, 4}, MonkeyCase{4, 1.0 / 30, 4},
                                           MonkeyCase{5, 1.0 / 60, 2}, MonkeyCase{6, 1.0 / 20, 1},
                                           MonkeyCase{7, 1.0 / 60, 4}, MonkeyCase{8, 1.0 / 30, 1}),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace monkey
