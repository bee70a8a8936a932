// The sound and vibration switches in the whole game, as the binary runs
// it: off, a round makes no sound and no haptic at all (music, effects,
// ball calls, button clicks); on again, the music is back and sounds play.
#include <gtest/gtest.h>

#include <string>

#include "game/main/game_script.h"
#include "platform/audio/effects.h"
#include "platform/audio/haptics.h"
#include "platform/audio/music.h"
#include "platform/ui/test_driver.h"
#include "support/app/game_run.h"
#include "support/ui_lookup.h"

namespace settingstest {
namespace {

using testsupport::ClickAt;

TEST(SoundSwitchRunTest, SoundAndVibrationOffSilenceAWholeRoundAndOnBringsTheMusicBack) {
  testsupport::GameRun run(21, 1.0 / 60);
  ASSERT_TRUE(run.RunToHome());
  ASSERT_TRUE(audio::Music::IsPlaying());

  ASSERT_TRUE(ClickAt("setting_icon"));
  run.Advance(0.5);
  ASSERT_TRUE(ClickAt("settingsWindow/sound"));
  ASSERT_TRUE(ClickAt("settingsWindow/vibrations"));
  EXPECT_FALSE(audio::Music::IsPlaying());
  const int sounds = audio::Effects::StartedCount();
  const int haptics = audio::Haptics::RequestCount();

  // Close, play a round for a while, tap what a player taps.
  ASSERT_TRUE(ClickAt("settingsWindow/close"));
  run.Advance(0.5);
  ASSERT_TRUE(ClickAt("main/home/play_btn"));
  run.Advance(30);
  ASSERT_NE(testsupport::GameRun::script()->gamePage(), nullptr) << "a round is on";
  EXPECT_EQ(audio::Effects::StartedCount(), sounds) << "no effect, ball call or click";
  EXPECT_EQ(audio::Haptics::RequestCount(), haptics);
  EXPECT_FALSE(audio::Music::IsPlaying());

  // The round's top bar has the settings too.
  ASSERT_TRUE(ClickAt("main/game/game/nav_bar/setting_icon"));
  run.Advance(0.5);
  EXPECT_EQ(audio::Effects::StartedCount(), sounds) << "its click was silent";
  ASSERT_TRUE(ClickAt("settingsWindow/sound"));
  EXPECT_TRUE(audio::Music::IsPlaying());
  EXPECT_FLOAT_EQ(audio::Music::volume(), 1.0f);
  ASSERT_TRUE(ClickAt("settingsWindow/close"));
  EXPECT_GT(audio::Effects::StartedCount(), sounds) << "the close button's click sounds again";
}

}  // namespace
}  // namespace settingstest
