// The start-up through the real loading scene on the virtual clock: the
// progress bar, the first-launch wait for the SDK, the splash advertisement
// of a returning player, and the privacy consent.
#include <gtest/gtest.h>

#include "game/loading/game_start.h"
#include "game/loading/loading_fixture.h"
#include "game/loading/loading_scene_util.h"
#include "game/loading/privacy_layout.h"
#include "game/loading/privacy_tips_window.h"
#include "game/main/main_scene.h"
#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"

namespace startuptest {
namespace {

using Util::LoadingSceneUtil;
namespace P = prefs::PlayerPrefs;

// A path of component names from the window down to the bar's text.
constexpr const char* kBarTitle = "loadingPage/progress_bar/title";
// The exact string LateSdk::ShowAd records for position 1003 with a bean and no callback. With a
// callback it would end in ",action)" and no longer match, so counting it also proves that none
// was passed.
constexpr const char* kSplashShown = "ShowAd(1003,ext_key1,fl_open#)";

class LoadingSceneTest : public StartupTest {
 protected:
  // Looks the object up afresh on each call, because the scene switch replaces the objects. Null
  // means that no such object or component exists, so a test may only dereference the result while
  // the loading scene is up.
  GameStart* Start() const {
    engine::GameObject* obj = engine::GameObject::Find("GameStart");
    return obj ? obj->GetComponent<GameStart>() : nullptr;
  }
  std::string BarText() const {
    auto t = gui::TestDriver::Text(kBarTitle);
    return t ? *t : "(no bar)";
  }
  // A first launch that runs to the main scene, so the next run is a
  // returning player's.
  void FirstLaunchDone() {
    // The SDK is ready by default, so this launch needs about a second of virtual time, far below
    // the 20 allowed. A failed assertion leaves only this helper, not the calling test.
    LaunchLoadingScene();
    ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 20));
    Restart();
    // The recorded calls survive Restart. Clearing them makes later counts cover the returning
    // launch alone.
    LateSdk::calls.clear();
  }
  bool NoticeShown() const { return gui::TestDriver::Find("privacyTipsWindow") != nullptr; }
  // The default of -1 is neither of the stored answers, so a missing key can't pass for an agreed
  // 0.
  int StoredConsent() const { return P::GetInt(LoadingSceneUtil::KEY_HAS_CHECK_PRIVACY, -1); }
};

// The bar is the elapsed share of 15 seconds, cut down to a whole percent: 10 / 15 gives 66%, and
// 14.9 / 15 gives 99%.
TEST_F(LoadingSceneTest, FirstLaunchWaitsAt99UntilTheSdkIsReady) {
  LateSdk::ready = false;
  LaunchLoadingScene();
  EXPECT_EQ(P::GetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT), 1);
  ASSERT_NE(Start(), nullptr);
  EXPECT_FLOAT_EQ(Start()->totalSecond(), 15);

  clock_.Advance(10);
  EXPECT_EQ(BarText(), "66%");
  clock_.Advance(4.9);
  EXPECT_EQ(BarText(), "99%");
  EXPECT_FALSE(Start()->isCompleted());
  EXPECT_FALSE(MainSceneLoaded());

  // Ready: the bar fills within about a second and the main scene loads.
  LateSdk::ready = true;
  const double readyAt = engine::Time::unscaledTimeAsDouble();
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 2));
  // At 14.9 s less than 1% of the bar is left. The limit of 1.2 leaves room for a fill of up to a
  // second and for the frames the scene switch takes.
  EXPECT_LT(engine::Time::unscaledTimeAsDouble() - readyAt, 1.2);
  // A first launch gets no splash advertisement, asked for or shown.
  EXPECT_EQ(Count("LoadAd(1003)"), 0);
  EXPECT_EQ(Count(kSplashShown), 0);
}

// At 5 s the bar stands at 5 / 15, or 33%. Once the SDK is ready the bar gains a full length per
// second, so after 0.4 s it is near 73% and the main scene must still be absent.
TEST_F(LoadingSceneTest, FirstLaunchWithTheSdkReadyLateFillsTheRestWithinASecond) {
  LateSdk::ready = false;
  LaunchLoadingScene();
  clock_.Advance(5);
  EXPECT_EQ(BarText(), "33%");
  LateSdk::ready = true;
  const double readyAt = engine::Time::unscaledTimeAsDouble();
  clock_.Advance(0.4);
  EXPECT_FALSE(MainSceneLoaded());
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 1));
  // The two-thirds left at 5 s fill at one per second.
  EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - readyAt, 0.7, 0.1);
}

// Readiness is only waited for up to the 15 seconds. The checks bracket that limit: nothing at
// 14.9 s, the main scene by 15.4 s.
TEST_F(LoadingSceneTest, FirstLaunchWithTheSdkNeverReadyStartsAfter15Seconds) {
  LateSdk::ready = false;
  LaunchLoadingScene();
  clock_.Advance(14.9);
  EXPECT_EQ(BarText(), "99%");
  EXPECT_FALSE(MainSceneLoaded());
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 0.5));
}

// With the SDK ready from the first frame the bar never follows the 15-second pace; a full bar at
// one length per second fits in the 1.2 allowed.
TEST_F(LoadingSceneTest, FirstLaunchWithTheSdkReadyAtOnceFillsWithinASecond) {
  LaunchLoadingScene();
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 1.2));
  // The first-launch date was stored as today's local date (the virtual
  // clock starts on 2024-03-01 12:00 UTC).
  EXPECT_EQ(P::GetString(LoadingSceneUtil::KEY_NEWBIE_DATE), "2024-03-01");
}

// From the second launch on, the total is 3 seconds instead of 15. The advertisement is loaded
// when the scene starts but shown only on completion, so at 2.8 s it is loaded and not yet shown.
TEST_F(LoadingSceneTest, ReturningLaunchTakesThreeSecondsWithTheSplashAdvertisement) {
  FirstLaunchDone();
  LaunchLoadingScene();
  EXPECT_EQ(P::GetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT), 2);
  // Preloaded at the start, with the rewarded advertisement and "s_load".
  EXPECT_EQ(Count("LoadAd(1003)"), 1);
  EXPECT_EQ(Count("LoadRewardAd(1001)"), 1);
  // LateSdk records only the event name of Statics512, so its other arguments are not checked
  // here.
  EXPECT_EQ(Count("Statics512(s_load)"), 1);
  EXPECT_FLOAT_EQ(Start()->totalSecond(), 3);

  clock_.Advance(2.8);
  EXPECT_FALSE(MainSceneLoaded());
  EXPECT_EQ(Count(kSplashShown), 0);
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 0.5));
  // Shown once, without a callback, at completion.
  EXPECT_EQ(Count(kSplashShown), 1);
}

// The third launch is the one that matters: the second already brought the counter to 2, and both
// the stored value and the one held by the scene must stay there.
TEST_F(LoadingSceneTest, TheLaunchCounterStaysAtTwo) {
  FirstLaunchDone();
  LaunchLoadingScene();
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 5));
  Restart();
  LaunchLoadingScene();
  EXPECT_EQ(P::GetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT), 2);
  EXPECT_EQ(Start()->loadingSceneUtil()->newInternalCount, 2);
}

TEST_F(LoadingSceneTest, AReturningPlayerWhoAgreedSeesTheAgreedLine) {
  FirstLaunchDone();
  LaunchLoadingScene();
  auto* layout = gui::TestDriver::Find("loadingPage/privacy_layout");
  ASSERT_NE(layout, nullptr);
  // Page 1 of the "status" controller shows the agreed line and page 0 the tick box, which is why
  // the box can't be found here.
  EXPECT_EQ(static_cast<gui::Component*>(layout)->GetController("status")->selectedIndex(), 1);
  EXPECT_TRUE(gui::TestDriver::Find("agreed_privacy"));
  EXPECT_FALSE(gui::TestDriver::Find("check_box"));
}

// A refusal stored by an earlier run isn't kept. The launch writes the agreed value back and shows
// the box, already ticked, so the game starts without a tap and without the notice.
TEST_F(LoadingSceneTest, AReturningPlayerWhoUntickedSeesTheBoxTickedAgain) {
  FirstLaunchDone();
  P::SetInt(LoadingSceneUtil::KEY_HAS_CHECK_PRIVACY, LoadingSceneUtil::UNCHECK);
  P::Save();
  Restart();
  LaunchLoadingScene();
  EXPECT_EQ(StoredConsent(), LoadingSceneUtil::CHECK);
  auto* layout = static_cast<UI::Loading::PrivacyLayout*>(gui::TestDriver::Find("loadingPage/privacy_layout"));
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->GetController("status")->selectedIndex(), 0);
  EXPECT_TRUE(layout->IsCheck());
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 4));
}

// Deleting the key tells a missing answer apart from a stored one. The launch must show the agreed
// line and reach the main scene without asking.
TEST_F(LoadingSceneTest, AnAbsentConsentKeyCountsAsAgreed) {
  FirstLaunchDone();
  P::DeleteKey(LoadingSceneUtil::KEY_HAS_CHECK_PRIVACY);
  P::Save();
  Restart();
  LaunchLoadingScene();
  EXPECT_TRUE(gui::TestDriver::Find("agreed_terms"));
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 4));
}

// Completing the bar and starting the game are separate steps. After 16 s the bar is complete, but
// the withdrawn consent holds the main scene back and raises the notice instead.
TEST_F(LoadingSceneTest, UntickingShowsTheNoticeAndAgreeingStartsTheGame) {
  LaunchLoadingScene();
  std::string error;
  ASSERT_TRUE(gui::TestDriver::Click("check_box", &error)) << error;
  EXPECT_EQ(StoredConsent(), LoadingSceneUtil::UNCHECK);

  clock_.Advance(16);
  EXPECT_TRUE(Start()->isCompleted());
  EXPECT_FALSE(MainSceneLoaded());
  ASSERT_TRUE(NoticeShown());
  // The notice covers the loading screen: the box behind cannot be reached.
  EXPECT_FALSE(gui::TestDriver::Click("loadingPage/privacy_layout/check_box"));

  ASSERT_TRUE(gui::TestDriver::Click("privacyTipsWindow/base_dialog/right_button", &error)) << error;
  EXPECT_EQ(StoredConsent(), LoadingSceneUtil::CHECK);
  // Agreeing starts the load within the click itself, before any frame runs. The scene switch
  // follows on a later frame, hence the wait below.
  EXPECT_TRUE(Start()->loadStarted());
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 1));
  clock_.Advance(0.3);  // the notice's fade-out
  EXPECT_FALSE(NoticeShown());
  EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(LoadingSceneTest, TheNoticeAnswersOnceEvenWhenTappedTwice) {
  LaunchLoadingScene();
  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  clock_.Advance(16);
  auto* window = gui::TestDriver::Find("privacyTipsWindow");
  ASSERT_NE(window, nullptr);
  int answers = 0;
  auto* notice = dynamic_cast<UI::Loading::PrivacyTipsWindow*>(window);
  ASSERT_NE(notice, nullptr);
  // The window's own handler is wrapped, not replaced, so the click is counted and still has its
  // normal effect.
  auto original = notice->OnBtnClick;
  notice->OnBtnClick = [&](int type) {
    ++answers;
    original(type);
  };
  ASSERT_TRUE(gui::TestDriver::Click("privacyTipsWindow/base_dialog/left_button"));
  // Fading out: the second tap goes nowhere.
  gui::TestDriver::Click("privacyTipsWindow/base_dialog/left_button");
  EXPECT_EQ(answers, 1);
}

// Refusing asks the application to quit and leaves the stored answer at unticked. The load must
// not have started, or the game could begin while it is closing.
TEST_F(LoadingSceneTest, RefusingConsentQuits) {
  LaunchLoadingScene();
  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  clock_.Advance(16);
  ASSERT_TRUE(NoticeShown());
  std::string error;
  ASSERT_TRUE(gui::TestDriver::Click("privacyTipsWindow/base_dialog/left_button", &error)) << error;
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_FALSE(Start()->loadStarted());
  EXPECT_EQ(StoredConsent(), LoadingSceneUtil::UNCHECK);
}

// Closing the notice is neither agreeing nor refusing: it doesn't quit and doesn't start the game.
// As the bar is already complete, ticking the box afterwards is enough to start the load, with no
// second wait.
TEST_F(LoadingSceneTest, ClosingTheNoticeWaitsUntilTheBoxIsTicked) {
  LaunchLoadingScene();
  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  clock_.Advance(16);
  ASSERT_TRUE(gui::TestDriver::Click("privacyTipsWindow/base_dialog/dialog_close"));
  clock_.Advance(1);
  EXPECT_FALSE(NoticeShown());
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_FALSE(MainSceneLoaded());

  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  EXPECT_EQ(StoredConsent(), LoadingSceneUtil::CHECK);
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 1));
}

TEST_F(LoadingSceneTest, ConsentGivenAgainAfterTheStartBeganDoesNotStartItTwice) {
  FirstLaunchDone();
  P::SetInt(LoadingSceneUtil::KEY_HAS_CHECK_PRIVACY, LoadingSceneUtil::UNCHECK);
  Restart();
  LaunchLoadingScene();  // the box is shown, ticked
  // Stops in the gap between the start of the load and the scene switch. The condition
  // dereferences Start(), which works because the load starts while the loading scene still
  // exists.
  ASSERT_TRUE(clock_.RunUntil([this] { return Start()->loadStarted(); }, 4));
  // Before the switch: untick and tick again.
  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  // This second tap gives consent again on a completed bar, the same situation that starts the
  // game after a closed notice. Here the load is already under way, so the splash advertisement
  // must still be counted once.
  ASSERT_TRUE(gui::TestDriver::Click("check_box"));
  ASSERT_TRUE(clock_.RunUntil([this] { return MainSceneLoaded(); }, 1));
  EXPECT_EQ(Count(kSplashShown), 1);
  EXPECT_EQ(StoredConsent(), LoadingSceneUtil::CHECK);
}

TEST_F(LoadingSceneTest, ANewPlayerReachesTheHomePageOfTheRealMainScene) {
  // The scenes are registered by hand because LaunchLoadingScene would put the marker scene in
  // place of the real main scene.
  engine::SceneManager::Register("Loading", [] { GameStart::BuildScene(); });
  UI::Main::RegisterMainScene();
  engine::SceneManager::LoadScene("Loading");
  ASSERT_TRUE(clock_.RunUntil([] { return engine::SceneManager::ActiveSceneName() == UI::Main::kMainSceneName; }, 2));
  clock_.Advance(0.5);
  // The loading screen is gone, the home page is up.
  EXPECT_FALSE(gui::TestDriver::Find("loadingPage"));
  EXPECT_TRUE(gui::TestDriver::Find("main/home"));
  // The packages of the loading scene stay for the main scene.
  EXPECT_TRUE(gui::Package::IsLoaded("base"));
  EXPECT_TRUE(gui::Package::IsLoaded("slot"));
}

// Both links are found by name alone and must each reach the SDK exactly once.
TEST_F(LoadingSceneTest, TheLinksOpenThePrivacyAndTermsPages) {
  LaunchLoadingScene();
  ASSERT_TRUE(gui::TestDriver::Click("new_privacy"));
  ASSERT_TRUE(gui::TestDriver::Click("new_terms"));
  EXPECT_EQ(Count("Jump2PrivacyCenter"), 1);
  EXPECT_EQ(Count("Jump2TermsUseCenter"), 1);
}

}  // namespace
}  // namespace startuptest
