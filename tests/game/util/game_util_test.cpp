// The game-wide sounds, haptics, feature switches and reward fly-in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/records/data_mgr.h"
#include "data/records/reward_type.h"
#include "framework/sound_manager.h"
#include "framework/timer_manager.h"
#include "game/loading/loading_fixture.h"
#include "game/util/common_util.h"
#include "game/util/constant_sound.h"
#include "game/util/fly_manager.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/audio/effects.h"
#include "platform/audio/haptics.h"
#include "platform/audio/music.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "platform/ui/gui.h"
#include "sdk/sdk_mgr.h"

namespace startuptest {
namespace {

namespace S = Constant::Sound;
using Util::CommonUtil;
using Util::SoundUtil;
using Util::VibrateUtil;

// Adds a started SDK and loaded settings to the startup fixture, which is what the sound, haptic
// and switch helpers read. Tests run as on an Android phone with LateSdk unless they call
// OnDesktop.
class GameUtilTest : public StartupTest {
 protected:
  void SetUp() override {
    // Must come first: it opens the preferences and registers the SDK factory, before the SDK is
    // started and the settings are loaded.
    StartupTest::SetUp();
    Sdk::SdkMgr::Instance().OnGameInit();
    Data::DataMgr::Instance().LoadConfigData();  // both switches on for a new player
  }
  Data::GameConfigData& Config() { return *Data::DataMgr::Instance().GameConfigData; }
  bool Played(const std::string& path) const {
    // Asks for a clip that is already loaded; the tests rely on the question itself not loading
    // it. It stays true once the clip was used, so it can't tell how often a sound played. The
    // started count is checked for that.
    return Tavel::SoundManager::Instance()->GetAudioClip(path) != nullptr;
  }
  // The desktop: the default SDK and no phone.
  void OnDesktop() {
    // The manager is reset before the platform changes and started again after it, so that the
    // start sees the desktop.
    Sdk::SdkMgr::Instance().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    Sdk::SdkMgr::Instance().OnGameInit();
  }
};

// --- sounds

TEST_F(GameUtilTest, EverySoundPathIsItsGroupPathAndHasAGeneratedClip) {
  const std::pair<const char*, const char*> composed[] = {
      {S::Common::Toast, "Common/Toast"}, {S::Common::WindowShow, "Common/WindowShow"},
      {S::Loading::LogoSound, "Loading/Bingo"}, {S::Loading::Sound1, "Loading/s1"},
      {S::Game::MainBGM, "Game/MainBGM"}, {S::Game::ReadyGO, "Game/ReadyGO1"},
      {S::Game::Ball, "Game/BingoBall/"}, {S::Game::SlotShow, "Game/Slot/SlotShow"}};
  // The ball entry is a prefix ending in a slash, to which the number of the ball is added.
  for (const auto& [path, rest] : composed) EXPECT_EQ(path, std::string(S::Path) + rest);
  EXPECT_EQ(std::string(S::Game::TriggerDollarItem), "Audio/Game/Item/TriggerCoinItem");
  // Wrapped in a string so that the text is compared; two plain char pointers would be compared by
  // address.
  for (const char* same : {S::Game::Bingo, S::Game::DoubleBingo, S::Game::TripleBingo})
    EXPECT_EQ(std::string(same), S::Loading::LogoSound);

  const char* all[] = {S::Common::Toast, S::Common::WindowShow, S::Loading::LogoSound, S::Loading::Sound1,
                       S::Game::MainBGM, S::Game::EnterGamePage, S::Game::ReadyGO, S::Game::SquClick,
                       S::Game::RandomWindowShow, S::Game::RandomWindowShowSpin, S::Game::RandomWindowStartSpin,
                       S::Game::RandomWindowStopSpin, S::Game::SlotShow, S::Game::SlotSpin, S::Game::SlotStopOnce,
                       S::Game::SlotAgain, S::Game::Coin_EnterShow, S::Game::Dollar, S::Game::GameOverWindowShow,
                       S::Game::GameOverItemOnceShow, S::Game::ItemShow, S::Game::ItemDismiss,
                       S::Game::TriggerTripleItem, S::Game::TriggerCoinItem, S::Game::TriggerMustHitItem,
                       S::Game::BingoCardAdd, S::Game::IphonePieceAdd, S::Game::GameOver};
  for (const char* path : all) EXPECT_TRUE(resources::Find(path)) << path;
  // One clip for each of the balls 1 to 75; a gap would leave that call silent.
  for (int ball = 1; ball <= 75; ++ball)
    EXPECT_TRUE(resources::Find(S::Game::Ball + std::to_string(ball))) << ball;
}

TEST_F(GameUtilTest, EachOperationPlaysItsOwnClip) {
  const std::pair<void (*)(), const char*> cases[] = {
      {SoundUtil::Toast, S::Common::Toast},
      {SoundUtil::SquClick, S::Game::SquClick},
      {SoundUtil::SlotStopOnce, S::Game::SlotStopOnce},
      {SoundUtil::Coin, S::Game::Coin_EnterShow},
      {SoundUtil::Dollar, S::Game::Dollar},
      {SoundUtil::TriggerDollarItem, S::Game::TriggerCoinItem},
      {SoundUtil::GameOver, S::Game::GameOver},
  };
  for (const auto& [play, path] : cases) {
    const int before = audio::Effects::StartedCount();
    play();
    EXPECT_TRUE(Played(path)) << path;
    // Exactly one effect, so a helper that played a second clip along with its own would fail
    // here.
    EXPECT_EQ(audio::Effects::StartedCount(), before + 1) << path;
  }
  SoundUtil::BingoBall(17);
  EXPECT_TRUE(Played("Audio/Game/BingoBall/17"));
}

TEST_F(GameUtilTest, BingoPlaysTheLogoClipForOneToThreeOnly) {
  for (int count : {0, 4, -1}) {
    const int before = audio::Effects::StartedCount();
    SoundUtil::Bingo(count);
    EXPECT_EQ(audio::Effects::StartedCount(), before) << count;
  }
  // Has to be checked before the valid counts are played, since a clip stays loaded after its
  // first use.
  EXPECT_FALSE(Played(S::Loading::LogoSound));
  for (int count : {1, 2, 3}) {
    const int before = audio::Effects::StartedCount();
    SoundUtil::Bingo(count);
    EXPECT_EQ(audio::Effects::StartedCount(), before + 1) << count;
  }
  EXPECT_TRUE(Played("Audio/Loading/Bingo"));
}

TEST_F(GameUtilTest, WithTheSoundOffNothingPlaysButTheMusicStillStops) {
  // Started while the sound is still on, so that there is music to stop later.
  SoundUtil::MainBGM(1);
  EXPECT_TRUE(audio::Music::IsPlaying());
  Config().isOpenSound = false;
  // Mind the sense of the result: true here means that the sound is switched off.
  EXPECT_TRUE(SoundUtil::CheckSound());
  const int before = audio::Effects::StartedCount();
  SoundUtil::BingoBall(5);
  SoundUtil::LoadingLogoSound();
  SoundUtil::WindowShow();
  SoundUtil::Bingo(1);
  EXPECT_EQ(audio::Effects::StartedCount(), before);
  // The clip was not even loaded, so the switch is looked at before the sound manager is asked to
  // play.
  EXPECT_FALSE(Played("Audio/Game/BingoBall/5"));
  // Stopping must ignore the switch, or music that began before the sound was turned off would go
  // on playing.
  SoundUtil::StopMainBGM();
  EXPECT_FALSE(audio::Music::IsPlaying());
  // Starting does obey the switch, so the music stays off.
  SoundUtil::MainBGM(0.3f);
  EXPECT_FALSE(audio::Music::IsPlaying());
}

TEST_F(GameUtilTest, TheLogoSoundIsTheStingAndTheSparkleTogether) {
  const int before = audio::Effects::StartedCount();
  SoundUtil::LoadingLogoSound();
  EXPECT_EQ(audio::Effects::StartedCount(), before + 2);
  EXPECT_TRUE(Played(S::Loading::LogoSound));
  EXPECT_TRUE(Played(S::Loading::Sound1));
}

// --- haptics

TEST_F(GameUtilTest, AHapticWithinFiftyMillisecondsIsDropped) {
  // Frames of 10 ms, fine enough to place the calls at 0.03 s and 0.06 s, on both sides of the
  // 0.05 s limit.
  clock_.SetFrameSeconds(0.01);
  const int before = audio::Haptics::RequestCount();
  VibrateUtil::VibrateLight();       // t = 0
  clock_.Advance(0.03);
  VibrateUtil::VibrateHeavy();       // 0.03 s: dropped
  EXPECT_TRUE(VibrateUtil::isVibrate());
  clock_.Advance(0.03);
  VibrateUtil::VibrateLight();       // 0.06 s: felt
  // The first and third calls count. The third comes 0.06 s after the first but 0.03 s after the
  // dropped one, so a dropped call must not start the wait again.
  EXPECT_EQ(audio::Haptics::RequestCount(), before + 2);
}

TEST_F(GameUtilTest, HapticsStillWorkAfterEveryTimerWasCancelled) {
  const int before = audio::Haptics::RequestCount();
  VibrateUtil::VibrateLight();
  // Leaving a round cancels every timer, in the middle of the lock.
  Tavel::TimerManager::Instance()->Dispose();
  // Twice the limit, so the next call is due. If the lock waited for a timer to release it, the
  // cancelled timer would leave haptics blocked from here on.
  clock_.Advance(0.1);
  VibrateUtil::VibrateHeavy();
  clock_.Advance(0.1);
  VibrateUtil::VibrateLight();
  EXPECT_EQ(audio::Haptics::RequestCount(), before + 3);
}

TEST_F(GameUtilTest, NoHapticWhileVibrationIsOff) {
  Config().isOpenVibrate = false;
  const int before = audio::Haptics::RequestCount();
  VibrateUtil::VibrateHeavy();
  EXPECT_EQ(audio::Haptics::RequestCount(), before);
  EXPECT_FALSE(VibrateUtil::isVibrate());
}

// --- feature switches

TEST_F(GameUtilTest, EarningIsAlwaysOnOffThePhone) {
  OnDesktop();
  // The content says 0, yet earning stays open: off the phone this switch is not followed.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", "{\"lucky_gold_switch\":0}");
  EXPECT_TRUE(CommonUtil::isFunOpen());
}

TEST_F(GameUtilTest, OnThePhoneEarningNeedsAnExplicitOne) {
  // The number 1 and the text "1" open it. Other numbers, a missing key, empty or broken content
  // and JSON that is not an object leave it closed.
  const std::pair<const char*, bool> cases[] = {
      {"{\"lucky_gold_switch\":1}", true}, {"{\"lucky_gold_switch\":\"1\"}", true},
      {"{\"lucky_gold_switch\":2}", false}, {"{\"lucky_gold_switch\":0}", false},
      {"", false}, {"{}", false}, {"not json", false}, {"[1]", false}};
  for (const auto& [content, open] : cases) {
    // The content changes between calls within one run, so the answer must be worked out anew and
    // not remembered.
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", content);
    EXPECT_EQ(CommonUtil::isFunOpen(), open) << content;
  }
}

TEST_F(GameUtilTest, ANewInstallFollowsTheAuditGroup) {
  // The default is the opposite of the earning switch: without a readable value the game is in
  // audit mode. A value that can be read turns it on for 1 and off for 0 or 2.
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"{\"audit_mode_switch\":0}", false}, {"{\"audit_mode_switch\":1}", true},
      {"not json", true}, {"{\"other\":0}", true}, {"{\"audit_mode_switch\":2}", false}};
  for (const auto& [content, audit] : cases) {
    Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", content);
    EXPECT_EQ(CommonUtil::isAuditModeOpen(), audit) << content;
  }
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(CommonUtil::KEY_AUDIT_MODE_INIT), 1);
  // What is stored is the kind of install, not the answer. That is why the answers above could
  // still change with the content after the first call had stored its decision.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(CommonUtil::KEY_AUDIT_MODE_STATE), CommonUtil::AUDIT_STATE_NEW_INSTALL);
}

TEST_F(GameUtilTest, AnUpdatedInstallIsOutOfAuditModeForGood) {
  // Set before the first question about audit mode, since that is when the kind of install is
  // decided and stored.
  LateSdk::updateUser = true;
  // For a new install this content would mean audit mode, so the false below comes from the
  // update.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", "{\"audit_mode_switch\":1}");
  EXPECT_FALSE(CommonUtil::isAuditModeOpen());
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(CommonUtil::KEY_AUDIT_MODE_STATE), CommonUtil::AUDIT_STATE_UPDATED_INSTALL);
  // Decided once: the next run keeps it, whatever the SDK says now.
  Restart();
  LateSdk::updateUser = false;
  // Restart resets the SDK manager, so it has to be started again, as in SetUp.
  Sdk::SdkMgr::Instance().OnGameInit();
  // A new install with empty content would be in audit mode. The false that follows can therefore
  // only come from the stored decision.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", "");
  EXPECT_FALSE(CommonUtil::isAuditModeOpen());
}

TEST_F(GameUtilTest, TheDecisionIsStoredOnceAndKept) {
  EXPECT_TRUE(CommonUtil::isAuditModeOpen());  // a new install, no content
  Restart();
  LateSdk::updateUser = true;  // a later answer does not change the decision
  Sdk::SdkMgr::Instance().OnGameInit();
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", "{\"audit_mode_switch\":0}");
  // False because of the content, which a new install goes on following. It would also be false
  // for an updated install, so the stored state is checked next to tell the two apart.
  EXPECT_FALSE(CommonUtil::isAuditModeOpen());
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(CommonUtil::KEY_AUDIT_MODE_STATE), CommonUtil::AUDIT_STATE_NEW_INSTALL);
}

TEST_F(GameUtilTest, OffThePhoneAuditModeFollowsTheDefaultProxy) {
  OnDesktop();
  // The answer is not fixed on the desktop: new content changes it at once.
  EXPECT_TRUE(CommonUtil::isAuditModeOpen());  // no A/B content: the audit game
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", "{\"audit_mode_switch\":0}");
  EXPECT_FALSE(CommonUtil::isAuditModeOpen());
}

TEST_F(GameUtilTest, SlotRewardNames) {
  // Numbers without a name, here 3, 10 and -1, give an empty text, which differs from type 0 with
  // its name "none".
  const std::pair<int, const char*> cases[] = {{0, "none"}, {1, "coin"},    {2, "cash"},   {3, ""},
                                               {4, "amazon"}, {5, "iphone"}, {6, "bingo"}, {7, "777"},
                                               {8, "cash_b"}, {9, "cash_s"}, {10, ""},     {-1, ""}};
  for (const auto& [type, name] : cases) EXPECT_EQ(CommonUtil::GetSlotRewardStr(type), name) << type;
  struct Meta {
    int type = 6;
  };
  // An object with a type field is accepted as well and gives the name of that type, here 6.
  EXPECT_EQ(CommonUtil::GetSlotRewardStr(Meta{}), "bingo");
}

// --- reward fly-in

TEST_F(GameUtilTest, TheFlyInEndsOnceAfterTheLastIconVanished) {
  gui::Component* layer = gui::Root::Instance()->topLayer();
  const int before = layer->numChildren();
  const int haptics = audio::Haptics::RequestCount();
  int calls = 0;
  Util::FlyManager::ShowFlyReward([&] { ++calls; }, Constant::RewardType::RewardTypeGold, nullptr, {360, 640, 0});
  // The icons are all on the layer as soon as the call returns, even those whose start is delayed.
  EXPECT_EQ(layer->numChildren(), before + Util::FlyManager::kIconCount);

  clock_.Advance(1.5);
  EXPECT_EQ(calls, 0);  // the slowest icon is still on its way
  ASSERT_TRUE(clock_.RunUntil([&] { return calls > 0; }, 1.0));
  // Compares the engine's running time and not a measured span, so it relies on no time having
  // passed before the fly-in. The 0.1 s is slack over the 2.2 s.
  EXPECT_LE(engine::Time::unscaledTimeAsDouble(), 2.2 + 0.1);
  EXPECT_EQ(layer->numChildren(), before);
  // One haptic for the whole fly-in, not one per icon.
  EXPECT_EQ(audio::Haptics::RequestCount(), haptics + 1);
  // Runs on well past the end, so that a second callback would be noticed.
  clock_.Advance(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilTest, WithoutABarTheIconsFlyToTheOrigin) {
  gui::Component* layer = gui::Root::Instance()->topLayer();
  Util::FlyManager::ShowFlyReward([] {}, Constant::RewardType::RewardTypeCoupon, nullptr, {300, 700, 0});
  // Handles instead of plain pointers, as an icon is removed when its flight ends; a handle can
  // then be tested before use.
  std::vector<gui::Ref<gui::Object>> icons;
  for (int i = 0; i < layer->numChildren(); ++i) icons.push_back(layer->GetChildAt(i)->handle());
  // Burst (0.6 s) and fly (0.2 s) after a delay of at most 0.4 s.
  clock_.Advance(1.25);
  for (const auto& ref : icons) {
    ASSERT_TRUE(ref);
    EXPECT_NEAR(ref->x(), 0, 0.5);
    EXPECT_NEAR(ref->y(), 0, 0.5);
  }
  EXPECT_EQ(Util::FlyManager::GetNavTopPosition(nullptr, Constant::RewardType::RewardTypeGold).x, 0);
}

TEST_F(GameUtilTest, WithABarTheIconsLandOnItsCounter) {
  ASSERT_TRUE(gui::Package::AddPackage("main"));
  // The class is bound to its URL before the object is created, so that creation yields a
  // HeaderNavBar and the typed call can succeed.
  gui::Package::Bind<UI::Main::HeaderNavBar>(UI::Main::HeaderNavBar::kURL);
  auto made = gui::Package::CreateObjectAs<UI::Main::HeaderNavBar>("main", "navBar");
  ASSERT_NE(made, nullptr);
  made->SetXY(0, 40);  // below a safe-area inset: bar and root coordinates differ
  // The root takes over ownership here, and the plain pointer is used from now on.
  auto* bar = gui::Root::Instance()->AddChild(std::move(made));
  const UI::Main::Vector3 local = bar->GetDollarPos();
  // The counter's position is relative to the bar, while the icons are compared in root
  // coordinates, so it is converted first.
  const gui::Vec2 want = bar->LocalToRoot({local.x, local.y});

  gui::Component* layer = gui::Root::Instance()->topLayer();
  Util::FlyManager::ShowFlyReward([] {}, Constant::RewardType::RewardTypeCash, bar, {360, 900, 0});
  ASSERT_GT(layer->numChildren(), 0);
  // Children are added at the end, so the last one is an icon of this fly-in.
  gui::Ref<gui::Object> icon = layer->GetChildAt(layer->numChildren() - 1)->handle();
  clock_.Advance(1.25);
  ASSERT_TRUE(icon);
  EXPECT_NEAR(icon->x(), want.x, 0.5);
  EXPECT_NEAR(icon->y(), want.y, 0.5);
  // Makes sure that the offset has an effect. If both positions were equal, icons flying to the
  // unconverted position would pass the checks above.
  EXPECT_GT(want.y, local.y);
}

}  // namespace
}  // namespace startuptest
