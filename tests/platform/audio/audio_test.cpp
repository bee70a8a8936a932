/*
 * Checks clips, effects, music, driver fallback and haptics through the public audio calls. Tests
 * that judge loudness open the disk driver, wait until no effect is playing and then read the
 * written samples; those about timing or state run on the dummy driver. The log is captured where
 * a failure or a haptic request should leave a message.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "audio_fixture.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using audiotest::AudioTest;
using audiotest::WaitFor;

TEST_F(AudioTest, GeneratorWroteEveryClipAtAPlausibleLength) {
  OpenDummy();
  struct Case {
    const char* name;
    // Both bounds are inclusive and wide: a daub may last from 0.05 to 0.3 seconds.
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"ball_call", 0.2, 1.0}, {"daub", 0.05, 0.3},      {"bingo", 0.8, 2.5},     {"coin", 0.1, 0.8},
      {"click", 0.01, 0.15},   {"window", 0.1, 0.6},     {"slot_spin", 0.5, 2.0}, {"slot_stop", 0.1, 0.6},
      {"win", 0.5, 2.0},       {"music_loop", 4.0, 16.0}, {"loading_logo", 0.5, 2.5},
  };
  for (const auto& c : cases) {
    auto clip = audio::LoadClip(std::string("Audio/") + c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->path(), std::string("Audio/") + c.name);
    EXPECT_GE(clip->length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
  }
}

TEST_F(AudioTest, AnEffectReachesTheDevice) {
  OpenDisk();
  auto daub = audio::LoadClip("Audio/daub");
  ASSERT_NE(daub, nullptr);
  EXPECT_TRUE(audio::Effects::Play(daub, 1.0f));
  EXPECT_EQ(audio::Effects::StartedCount(), 1);
  // The wait must come before LoudestWritten, which closes the device and would cut off an effect
  // still playing.
  ASSERT_TRUE(WaitFor([] { return audio::Effects::Playing() == 0; }));
  EXPECT_GT(LoudestWritten(), 10000);
}

TEST_F(AudioTest, VolumeScalesWhatIsWritten) {
  OpenDisk();
  auto daub = audio::LoadClip("Audio/daub");
  ASSERT_NE(daub, nullptr);
  ASSERT_TRUE(audio::Effects::Play(daub, 0.25f));
  ASSERT_TRUE(WaitFor([] { return audio::Effects::Playing() == 0; }));
  // This closes the device, so the louder pass opens it again; the clip itself is kept and played
  // a second time.
  const int quiet = LoudestWritten();
  EXPECT_GT(quiet, 2000);

  OpenDisk();  // a fresh output file
  ASSERT_TRUE(audio::Effects::Play(daub, 1.0f));
  ASSERT_TRUE(WaitFor([] { return audio::Effects::Playing() == 0; }));
  const int loud = LoudestWritten();
  // The ratio may lie between 0.20 and 0.30: with a loud peak of 20000, a quiet one from 4000 to
  // 6000 passes.
  EXPECT_NEAR(double(quiet) / loud, 0.25, 0.05);
}

TEST_F(AudioTest, NothingPlayedWritesSilence) {
  OpenDisk();
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(LoudestWritten(), 0);
}

TEST_F(AudioTest, EffectsOverlapAndManyFitAtOnce) {
  OpenDummy();
  auto bingo = audio::LoadClip("Audio/bingo");
  auto win = audio::LoadClip("Audio/win");
  ASSERT_TRUE(bingo && win);
  EXPECT_TRUE(audio::Effects::Play(bingo, 1.0f));
  EXPECT_TRUE(audio::Effects::Play(win, 1.0f));
  EXPECT_EQ(audio::Effects::Playing(), 2);
  // More than the mixer's first channels: they grow.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(audio::Effects::Play(bingo, 0.1f)) << i;
  // The two full-volume effects and the 20 quiet ones make 22. None has ended yet, as the dummy
  // driver plays in real time and both clips last at least half a second.
  EXPECT_EQ(audio::Effects::Playing(), 22);
  audio::Effects::StopAll();
  EXPECT_EQ(audio::Effects::Playing(), 0);
  EXPECT_FALSE(audio::Music::IsPlaying());  // effects never take the music's channel
}

TEST_F(AudioTest, MusicVolumeChangesWithoutRestarting) {
  OpenDummy();
  auto loop = audio::LoadClip("Audio/music_loop");
  ASSERT_NE(loop, nullptr);
  audio::Music::Play(loop, 1.0f);
  EXPECT_TRUE(audio::Music::IsPlaying());
  EXPECT_EQ(audio::Music::current(), loop);
  ASSERT_TRUE(WaitFor([] { return audio::Music::position() > 0.2; }));

  // The wait above puts this past 0.2 seconds, which leaves room for the last check to tell a
  // restart from a resume: after Stop and Play the position must be below it.
  const double before = audio::Music::position();
  audio::Music::SetVolume(0.3f);
  EXPECT_FLOAT_EQ(audio::Music::volume(), 0.3f);
  EXPECT_TRUE(audio::Music::IsPlaying());
  EXPECT_GE(audio::Music::position(), before);

  audio::Music::Stop();
  EXPECT_FALSE(audio::Music::IsPlaying());
  EXPECT_EQ(audio::Music::current(), loop);  // still the current clip
  EXPECT_EQ(audio::Music::position(), 0.0);

  audio::Music::Play(loop, 1.0f);
  EXPECT_TRUE(audio::Music::IsPlaying());
  EXPECT_LT(audio::Music::position(), before);  // from the beginning again
}

TEST_F(AudioTest, MusicLoopsButAnEffectEnds) {
  OpenDummy();
  auto click = audio::LoadClip("Audio/click");  // 0.05 s
  ASSERT_NE(click, nullptr);
  audio::Music::Play(click, 1.0f);
  ASSERT_TRUE(audio::Effects::Play(click, 1.0f));
  ASSERT_TRUE(WaitFor([] { return audio::Effects::Playing() == 0; }));
  // Twice the clip's length, so music that played only once would have ended by now, even if it
  // started just before the effect finished.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(audio::Music::IsPlaying());
}

TEST_F(AudioTest, MissingOrBrokenClipGivesNullAndALogLine) {
  OpenDummy();
  fs::create_directories(dir_ / "Audio");
  // The fixture made dir_ a resource root, so this file can be asked for as "Audio/broken". The
  // temporary stream closes at the end of the statement, which puts the text on disk before the
  // load.
  std::ofstream(dir_ / "Audio" / "broken.wav") << "not a sound at all";
  engine::Log::Capture(true);
  EXPECT_EQ(audio::LoadClip("Audio/no_such_clip"), nullptr);
  EXPECT_EQ(audio::LoadClip("Audio/broken"), nullptr);
  const std::string log = engine::Log::Captured();
  EXPECT_NE(log.find("no_such_clip"), std::string::npos) << log;
  EXPECT_NE(log.find("Audio/broken"), std::string::npos) << log;
  // Null is harmless everywhere.
  EXPECT_FALSE(audio::Effects::Play(nullptr, 1.0f));
  audio::Music::Play(nullptr, 1.0f);
  EXPECT_FALSE(audio::Music::IsPlaying());
}

TEST_F(AudioTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
  // Set here and not through the fixture's Open, which requires the driver that opens to be the
  // one asked for.
  SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine::Log::Capture(true);
  ASSERT_TRUE(audio::Open());
  EXPECT_EQ(audio::DriverName(), "dummy");
  EXPECT_NE(engine::Log::Captured().find("falling back"), std::string::npos);
  auto coin = audio::LoadClip("Audio/coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(audio::Effects::Play(coin, 1.0f));
}

TEST_F(AudioTest, AClipOutlivesTheDeviceItWasLoadedFor) {
  OpenDummy();
  auto coin = audio::LoadClip("Audio/coin");
  ASSERT_NE(coin, nullptr);
  // Kept to compare after the clip has moved from the dummy device to the disk one.
  const double length = coin->length();
  audio::Close();
  EXPECT_FALSE(audio::IsOpen());
  EXPECT_FALSE(audio::Music::IsPlaying());
  OpenDisk();
  EXPECT_TRUE(audio::Effects::Play(coin, 1.0f));
  EXPECT_DOUBLE_EQ(coin->length(), length);
  ASSERT_TRUE(WaitFor([] { return audio::Effects::Playing() == 0; }));
  EXPECT_GT(LoudestWritten(), 10000);
}

TEST(HapticsTest, WithoutADeviceARequestIsLoggedOnly) {
  if (audio::Haptics::HasDevice()) GTEST_SKIP() << "this machine has a haptic device";
  engine::Log::Capture(true);
  // Only the difference is checked, so requests counted before this test do not matter.
  const int before = audio::Haptics::RequestCount();
  audio::Haptics::Play(audio::Haptics::Strength::Heavy);
  audio::Haptics::Play(audio::Haptics::Strength::Light);
  EXPECT_EQ(audio::Haptics::RequestCount(), before + 2);
  const std::string log = engine::Log::Captured();
  // This test has no fixture to end the capture in TearDown, so it does so itself, once the text
  // has been taken.
  engine::Log::Capture(false);
  EXPECT_NE(log.find("heavy"), std::string::npos) << log;
  EXPECT_NE(log.find("light"), std::string::npos) << log;
  audio::Haptics::Close();
}

}  // namespace
