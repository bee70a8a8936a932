// The script's drags and taps in the whole game: the cash-out cards below
// the fold are reached by scrolling the screen's list, and a settings switch
// drawn inside the row that takes its tap is pressed through the row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_mgr.h"
#include "support/app/binary_run.h"
#include "support/app/game_run.h"

namespace {

using testsupport::Answer;

TEST(ScriptReachRunTest, ScrollReachesTheCardsBelowTheFoldAndARowTakesItsSwitchsTap) {
  testsupport::GameRun run(7, 1.0 / 60);
  ASSERT_TRUE(run.RunToHome());
  // No lucky gift flies over the screens in this run.
  Real::RealMgr::Instance().SaveData()->luckyPackageCd = 100000;
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText(
      "click cash_icon\nwait 1\n"
      "click withdraw/list/iphone\n"
      "scroll withdraw/list 2000\n"
      "click withdraw/list/iphone\nwait 1\n"
      "find iphonePuzzleWindow\n"
      "click iphonePuzzleWindow/close_button\nwait 0.5\n"
      "click withdraw/close_btn\nwait 0.5\n"
      "click setting_icon\nwait 0.5\n"
      "click settingsWindow/sound/sound_switch\n"
      "text settingsWindow/sound/sound_switch/state\n");
  while (runner.Pump()) run.Step();
  const std::string log = out.str();
  EXPECT_NE(log.find("] click withdraw/list/iphone\nerror: 'withdraw/list/iphone' is off screen"), std::string::npos)
      << log;
  EXPECT_EQ(Answer(log, "scroll withdraw/list 2000").substr(0, 12), "scrolled to ") << log;
  // Scrolled into view, the phone card opens the puzzle.
  EXPECT_EQ(Answer(log, "find iphonePuzzleWindow"), "iphonePuzzleWindow\niphonePuzzleWindow\n") << log;
  // The one error: the card under the fold.
  EXPECT_EQ(log.find("error:"), log.rfind("error:")) << log;
  EXPECT_EQ(Answer(log, "text settingsWindow/sound/sound_switch/state"), "OFF\n") << log;
}

}  // namespace
