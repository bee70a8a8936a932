// The audio manager over the audio layer, on SDL's disk driver (mixes
// faster than real time into a file, no sound card needed).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "framework/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"
#include "support/wav_file.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Tavel::SoundManager;

using testsupport::WriteWav;

// Polls on the steady clock, not the test's own clock, because the audio device advances the music
// position by itself. The condition is tested before the deadline, so one that already holds
// returns without sleeping. After `limit` the result is false; callers wrap it in ASSERT_TRUE so
// that no later check runs on a position that was not reached.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Gives each test four generated wav files under a resource root of its own and an audio device
// opened afresh. Clips are named by their path below `dir_` without the extension, so
// "Audio/click" is Audio/click.wav.
class SoundManagerTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir_ = dataDir / "res";
    fs::create_directories(dir_ / "Audio");
    // The music lasts 20 s, far beyond the 0.5 and 1.0 s positions the tests wait for. The effects
    // are short because the list test moves its clock past their lengths.
    WriteWav(dir_ / "Audio" / "bgm.wav", 20.0, 220);
    WriteWav(dir_ / "Audio" / "home.wav", 20.0, 330);
    WriteWav(dir_ / "Audio" / "click.wav", 0.3, 880);
    WriteWav(dir_ / "Audio" / "pop.wav", 0.2, 660);
    // Earlier roots are dropped first, so that names can resolve only to the files written above.
    resources::ClearRoots();
    resources::AddRoot(dir_);
    audio::Close();
    // SDL picks its driver when its audio subsystem starts, so these variables must be set before
    // audio::Open. The last argument makes each one overwrite a value already in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", (dataDir / "out.raw").c_str(), 1);
    // The disk driver waits this many milliseconds between buffers, which is what lets the
    // position run ahead of real time.
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    ASSERT_TRUE(audio::Open());
    sm = SoundManager::Instance();
  }
  void TearDown() override {
    audio::Music::Stop();
    audio::Close();
    ::unsetenv("SDL_AUDIODRIVER");
    resources::ClearRoots();
    // Tests that turn capturing on leave it on, also when an ASSERT ends them early, so it is
    // switched off here.
    engine::Log::Capture(false);
    EngineFixture::TearDown();
  }

  fs::path dir_;
  SoundManager* sm = nullptr;
};

TEST_F(SoundManagerTest, LivesOnTheRootObject) {
  EXPECT_EQ(sm->gameObject()->name(), "TavelFramework");
  EXPECT_EQ(SoundManager::Instance(), sm);
}

TEST_F(SoundManagerTest, ClipIsLoadedOnceAndCached) {
  audio::ClipPtr a = sm->LoadAudioClip("Audio/click");
  ASSERT_NE(a, nullptr);
  // These compare pointers: the second load has to give back the very same clip, not an equal one.
  EXPECT_EQ(sm->LoadAudioClip("Audio/click"), a);
  EXPECT_EQ(sm->GetAudioClip("Audio/click"), a);
  // GetAudioClip only looks in the cache. pop.wav exists on disk, but nothing has loaded it yet.
  EXPECT_EQ(sm->GetAudioClip("Audio/pop"), nullptr);
  // AddAudioClip keeps a present key.
  sm->AddAudioClip("Audio/click", sm->LoadAudioClip("Audio/pop"));
  EXPECT_EQ(sm->GetAudioClip("Audio/click"), a);
}

TEST_F(SoundManagerTest, MissingClipIsLoggedEveryTimeAndPlaysNothing) {
  engine::Log::Capture(true);
  // The count is compared by difference throughout, so no test depends on what it was before.
  const int before = audio::Effects::StartedCount();
  sm->Play("Audio/none", 1);
  sm->Play("Audio/none", 1);
  std::string logged = engine::Log::Captured();
  const std::string text = "没有找到该音频资源，名称： Audio/none";
  // The second search begins one character past the first hit, so it can only succeed on a
  // separate message.
  size_t first = logged.find(text);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(logged.find(text, first + 1), std::string::npos);  // twice: nothing was cached
  EXPECT_EQ(audio::Effects::StartedCount(), before);
  sm->PlayBackgroundSound("Audio/none", 1);
  EXPECT_FALSE(sm->IsPlayingBackgroundSound());
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothSound) {
  const int before = audio::Effects::StartedCount();
  sm->Play("Audio/click", 1);
  sm->Play("Audio/pop", 1);
  // No frame passes between the two calls, so the second must start while the first is still
  // sounding.
  EXPECT_EQ(audio::Effects::StartedCount(), before + 2);
}

TEST_F(SoundManagerTest, SameMusicAgainOnlyChangesTheVolume) {
  sm->PlayBackgroundSound("Audio/bgm", 1);
  ASSERT_TRUE(sm->IsPlayingBackgroundSound());
  audio::ClipPtr clip = audio::Music::current();
  ASSERT_TRUE(WaitFor([] { return audio::Music::position() > 0.5; }));
  // Taken after the position has passed 0.5, so a restart from 0 would show as a smaller value.
  const double before = audio::Music::position();
  sm->PlayBackgroundSound("Audio/bgm", 0.3f);
  // Equal is allowed, because no new buffer need have been mixed between the two readings.
  EXPECT_GE(audio::Music::position(), before);  // not started again
  EXPECT_EQ(audio::Music::current(), clip);
  EXPECT_FLOAT_EQ(audio::Music::volume(), 0.3f);
  EXPECT_TRUE(sm->IsPlayingBackgroundSound());
}

TEST_F(SoundManagerTest, StopThenPlayStartsFromTheBeginning) {
  sm->PlayBackgroundSound("Audio/bgm", 1);
  ASSERT_TRUE(WaitFor([] { return audio::Music::position() > 1.0; }));
  sm->StopBackgroundSound();
  EXPECT_FALSE(sm->IsPlayingBackgroundSound());
  sm->PlayBackgroundSound("Audio/bgm", 1);
  EXPECT_TRUE(sm->IsPlayingBackgroundSound());
  // The position was past 1.0 before the stop, so anything resumed would be above 0.5. The margin
  // leaves room for what is mixed between the play call and this reading.
  EXPECT_LT(audio::Music::position(), 0.5);
}

TEST_F(SoundManagerTest, OtherMusicReplacesTheCurrentOne) {
  sm->PlayBackgroundSound("Audio/bgm", 1);
  sm->PlayBackgroundSound("Audio/home", 0.5f);
  EXPECT_EQ(audio::Music::current(), sm->GetAudioClip("Audio/home"));
  EXPECT_FLOAT_EQ(audio::Music::volume(), 0.5f);
  EXPECT_EQ(sm->curBackgroundSound(), "Audio/home");
}

TEST_F(SoundManagerTest, SwitchingMusicOffAndOnPlaysTheLastAskedForAtFullVolume) {
  sm->SetCanPlayBackgroundSound(true);  // nothing asked for yet: nothing plays
  EXPECT_FALSE(sm->IsPlayingBackgroundSound());
  sm->PlayBackgroundSound("Audio/bgm", 0.3f);
  sm->SetCanPlayBackgroundSound(false);
  EXPECT_FALSE(sm->IsPlayingBackgroundSound());
  sm->SetCanPlayBackgroundSound(true);
  EXPECT_TRUE(sm->IsPlayingBackgroundSound());
  // The music was asked for at 0.3, but switching back on does not bring that volume back.
  EXPECT_FLOAT_EQ(audio::Music::volume(), 1.0f);
  sm->PauseBackgroundSound();
  EXPECT_FALSE(sm->IsPlayingBackgroundSound());
  sm->PlayBackgroundSoundForce("Audio/home");
  EXPECT_EQ(audio::Music::current(), sm->GetAudioClip("Audio/home"));
}

TEST_F(SoundManagerTest, ListOfClipsPlaysOneAfterTheOther) {
  const int before = audio::Effects::StartedCount();
  // The first clip starts inside this call; the later ones depend on the clock moving on.
  sm->Play(std::vector<std::string>{"Audio/click", "Audio/pop", "Audio/none", "Audio/click"}, 0.5f);
  EXPECT_EQ(audio::Effects::StartedCount(), before + 1);
  clock.Advance(0.25);
  EXPECT_EQ(audio::Effects::StartedCount(), before + 1);  // click lasts 0.3 s
  // 0.25 + 0.1 = 0.35 s, past the 0.3 s of click, so pop starts.
  clock.Advance(0.1);
  EXPECT_EQ(audio::Effects::StartedCount(), before + 2);
  engine::Log::Capture(true);
  // Pop's 0.2 s run out and the missing clip is reached. The click after it is not played, so one
  // bad name costs the rest of the list.
  clock.Advance(1);
  EXPECT_EQ(audio::Effects::StartedCount(), before + 2);  // the missing clip ended the chain
  EXPECT_THAT(engine::Log::Captured(), ::testing::HasSubstr("Audio/none"));
}

}  // namespace
