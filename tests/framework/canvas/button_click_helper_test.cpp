// Click sounds and the press effect on the buttons of a real window
// template, with the audio layer on SDL's disk driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/assets/bundle_fixture.h"
#include "framework/canvas/button_click_helper.h"
#include "framework/canvas/event_trigger_listener.h"
#include "framework/canvas/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/utils/transform_util.h"
#include "platform/audio/audio.h"
#include "platform/engine/object_template.h"
#include "platform/resources/resources.h"
#include "support/wav_file.h"

namespace {

using Tavel::ButtonClickHelper;
using Tavel::EventTriggerListener;
using testsupport::BundleFixture;

// Taps buttons in a window opened from the "TestWindow" template and checks the sound, the handler
// and the press effect. The fixture prepares sound files and an audio device that writes to disk,
// then opens the window that the tests take their buttons from. Sounds are checked through the
// clip cache and the count of started effects, and the press effect by advancing the clock and
// reading the scale of the object.
class ClickWindow : public Tavel::Window {};

class ButtonClickHelperTest : public BundleFixture {
 protected:
  // The order matters: the base fixture comes first because dataDir is used here, and the sound
  // folder is filled and made the only resource root before audio opens.
  void SetUp() override {
    BundleFixture::SetUp();
    sounds_ = dataDir / "sounds";
    std::filesystem::create_directories(sounds_);
    for (const char* name : {"UIClose.mp3", "Common.mp3", "ClickReward.mp3", "Nothanks.mp3", "play.mp3"})
      testsupport::WriteWav(sounds_ / name, 0.05, 440);
    resources::ClearRoots();
    resources::AddRoot(sounds_);
    audio::Close();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dataDir / "out.raw").c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    // SDL chooses its driver when audio is initialised, so any earlier device is closed and the
    // variables are set before this call.
    ASSERT_TRUE(audio::Open());
    engine::Templates::RegisterComponent<ClickWindow>("TestWindow");
    engine::GameObject::Create("UIRoot");
    // The component class must be registered and "UIRoot" must exist by now, since the window is
    // made from its template beneath that object.
    window = Tavel::UIManager::Instance().OpenWindow<ClickWindow>("TestWindow");
    ASSERT_NE(window, nullptr);
  }
  // Audio is closed before the resource roots are cleared, and the base fixture is torn down last.
  void TearDown() override {
    audio::Close();
    ::unsetenv("SDL_AUDIODRIVER");
    resources::ClearRoots();
    BundleFixture::TearDown();
  }
  engine::GameObject* Child(const std::string& path) {
    return Tavel::TransformUtil::FindChild(window->gameObject(), path);
  }

  std::filesystem::path sounds_;
  ClickWindow* window = nullptr;
};

TEST_F(ButtonClickHelperTest, EachBindingPlaysItsSoundThenCallsTheHandler) {
  using Bind = void (*)(engine::Button*, std::function<void()>);
  // The five binding functions share one signature, so a single table and loop can cover them all.
  const struct {
    Bind bind;
    const char* sound;
  } cases[] = {
      {&ButtonClickHelper::AddButtonListener, "UIClose.mp3"},
      {&ButtonClickHelper::AddComButtonListener, "Common.mp3"},
      {&ButtonClickHelper::AddRewardButtonListener, "ClickReward.mp3"},
      {&ButtonClickHelper::AddNotThanksButtonListener, "Nothanks.mp3"},
      {&ButtonClickHelper::AddPlayButtonListener, "play.mp3"},
  };
  auto* sm = Tavel::SoundManager::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound);
    engine::GameObject* obj = engine::GameObject::Create("Button", window->gameObject());
    auto* button = obj->AddComponent<engine::Button>();
    int clicks = 0;
    // The value -1 marks a handler that has not run.
    int playedBefore = -1;
    c.bind(button, [&] {
      ++clicks;
      // Reading the counter inside the handler is what proves the order. If 3 effects had started
      // before the tap, the handler must see 4; a sound played after the handler would leave it at
      // 3.
      playedBefore = audio::Effects::StartedCount();
    });
    const int started = audio::Effects::StartedCount();
    // The clip is absent before the tap and present after it, which ties the loaded sound to this
    // binding and not to an earlier case.
    EXPECT_EQ(sm->GetAudioClip(c.sound), nullptr);
    engine::EventSystem::Tap(obj);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(sm->GetAudioClip(c.sound), nullptr);       // this sound, and
    EXPECT_EQ(playedBefore, started + 1);               // it started before the handler ran
  }
}

TEST_F(ButtonClickHelperTest, AWindowBindsTheButtonAtAPath) {
  testsupport::QuietLog quiet;
  int closes = 0;
  engine::Button* close = window->AddButtonListener("Frame/Close", [&] { ++closes; });
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->gameObject(), Child("Frame/Close"));
  engine::EventSystem::Tap(Child("Frame/Close"));
  EXPECT_EQ(closes, 1);
  EXPECT_NE(Tavel::SoundManager::Instance()->GetAudioClip("UIClose.mp3"), nullptr);

  // An inactive button takes no click.
  Child("Frame")->SetActive(false);
  // The button's own active flag was not touched; its parent being inactive is enough to stop the
  // click.
  engine::EventSystem::Tap(Child("Frame/Close"));
  EXPECT_EQ(closes, 1);

  EXPECT_EQ(window->AddButtonListener("Frame/Missing", [] {}), nullptr);
  EXPECT_NE(engine::Log::Captured().find("no button at Frame/Missing"), std::string::npos);
}

TEST_F(ButtonClickHelperTest, ThePressEffectScalesFromTheScaleAtBindingTime) {
  engine::GameObject* play = Child("Play");
  auto* t = play->GetComponent<engine::RectTransform>();
  // The later numbers rest on this scale: a press shrinks to nine tenths of it, 1.5 * 0.9 = 1.35.
  ASSERT_EQ(t->localScale.x, 1.5f);
  engine::GameObject* clicked = nullptr;
  ButtonClickHelper::AddClickEvent(play, [&](engine::GameObject* o) { clicked = o; });
  EXPECT_EQ(EventTriggerListener::Get(play), play->GetComponent<EventTriggerListener>());

  engine::EventSystem::PointerDown(play);
  // After 0.1 the shrinking is under way but not finished; after 0.25 in all it has settled at
  // 1.35.
  clock.Advance(0.1);
  EXPECT_LT(t->localScale.x, 1.5f);
  EXPECT_GT(t->localScale.x, 1.35f);
  clock.Advance(0.15);
  EXPECT_FLOAT_EQ(t->localScale.x, 1.35f);
  EXPECT_FLOAT_EQ(t->localScale.y, 1.35f);

  engine::EventSystem::PointerUp(play);
  clock.Advance(0.1);
  EXPECT_FLOAT_EQ(t->localScale.x, 1.5f);
  // Pressing and releasing drive only the effect. The handler waits for the separate click event.
  EXPECT_EQ(clicked, nullptr);
  engine::EventSystem::PointerClick(play);
  EXPECT_EQ(clicked, play);

  // Released mid-press, it returns to the remembered scale, not to where it was.
  engine::EventSystem::PointerDown(play);
  clock.Advance(0.1);
  engine::EventSystem::PointerUp(play);
  clock.Advance(0.1);
  EXPECT_FLOAT_EQ(t->localScale.x, 1.5f);
}

TEST_F(ButtonClickHelperTest, ThePressEffectScalesAllThreeAxes) {
  engine::GameObject* play = Child("Play");
  auto* t = play->GetComponent<engine::RectTransform>();
  // The depth scale differs from the other two and is set before binding, since binding remembers
  // the scale. Each axis then shrinks from its own value: 1.5 to 1.35 and 2.0 to 1.8.
  t->localScale = {1.5f, 1.5f, 2.0f};
  // A null handler is accepted; this test sends no click.
  ButtonClickHelper::AddClickEvent(play, nullptr);
  engine::EventSystem::PointerDown(play);
  clock.Advance(0.1);
  EXPECT_LT(t->localScale.z, 2.0f);
  EXPECT_GT(t->localScale.z, 1.8f);
  clock.Advance(0.15);
  EXPECT_FLOAT_EQ(t->localScale.x, 1.35f);
  EXPECT_FLOAT_EQ(t->localScale.y, 1.35f);
  EXPECT_FLOAT_EQ(t->localScale.z, 1.8f);
  engine::EventSystem::PointerUp(play);
  clock.Advance(0.1);
  EXPECT_EQ(t->localScale, (engine::Vector3{1.5f, 1.5f, 2.0f}));
}

TEST_F(ButtonClickHelperTest, AListenerGoneWithItsObjectIsNotCalled) {
  engine::GameObject* play = Child("Play");
  int clicks = 0;
  ButtonClickHelper::AddClickEvent(play, [&](engine::GameObject*) { ++clicks; });
  // The press starts the tween, so it is still running when the object is destroyed.
  engine::EventSystem::PointerDown(play);
  engine::GameObject::Destroy(play);
  engine::EventSystem::Tap(play);  // destroyed this frame: no handler runs
  EXPECT_EQ(clicks, 0);
  // The handle is taken while the object can still be reached. After the clock moves on, the raw
  // pointer must not be used, and the handle tells that the object is gone.
  engine::Ref<engine::GameObject> gone = play->handle();
  clock.Advance(0.3);  // the press tween stops with its object, touching nothing
  EXPECT_FALSE(gone);
  EXPECT_EQ(Child("Play"), nullptr);
}

}  // namespace
