// A new install's second tutorial round under fast taps: seed 11, the
// desktop A/B content, and a script that taps every cell of both cards, the
// flip and every dialog button once a second. Runs like this once hung the
// round for good (a DB won while a waiting any-daub's icons still flew); the
// exact coincidence depends on the whole random sequence, so the mechanism
// itself is pinned by RoundItemsTest, and this run checks that whatever the
// taps meet, the draw goes on to its last ball.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "game/main/game_script.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "support/app/game_run.h"

namespace monkey {

using testsupport::GameRun;
namespace {

// One second of taps for `seconds` seconds, then a long wait.
std::string FastTapScript(int seconds, int waitAfter) {
  static const char* const kButtons[] = {"transparentBtn", "dialog_button", "right_button", "tip",
                                         "slotGuideLayer", "btn", "normal_bottom", "claim_button",
                                         "ok_btn", "again_btn", "play_btn", "close_button"};
  std::ostringstream s;
  s << "wait 3\n";
  for (int t = 0; t < seconds; ++t) {
    s << "wait 1\n";
    for (const char* card : {"card1", "card2"})
      for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r)
          s << "click main/game/game/container_mid_2/" << card << "/cardGroup_front/col_" << c << "/r" << r << "\n";
    if (t % 7 == 3) s << "click switch\n";
    for (const char* name : kButtons) s << "click " << name << "\n";
  }
  s << "wait " << waitAfter << "\n";
  return s.str();
}

TEST(FastTapsReplayTest, TheSecondTutorialRoundDrawsEveryBallUnderFastTaps) {
  GameRun run(11, 1.0 / 60, /*captureLog=*/false);
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText(FastTapScript(260, 60));
  while (runner.Pump()) run.Step();

  UI::Main::GameScript* main = GameRun::script();
  ASSERT_NE(main, nullptr);
  UI::Game::GamePage* round = main->gamePage();
  ASSERT_NE(round, nullptr);
  ASSERT_EQ(round->cardCount(), 2) << "still the second tutorial round";
  ASSERT_EQ(round->cards().size(), 2u);
  EXPECT_GE(round->ballGenerator().removedBallList().size(), 27u)
      << "the draw stopped at ball " << round->ballCount() << ", held by " << round->pause().ToString();
}

}  // namespace
}  // namespace monkey
