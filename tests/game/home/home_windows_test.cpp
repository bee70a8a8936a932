// The get-more-cards and count-down windows, the play button's card
// effect and the card-count selector.
#include <any>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "game/game_imports.h"
#include "game/home/count_down_window.h"
#include "game/home/get_more_card_window.h"
#include "game/home/home_fixture.h"
#include "game/settings/gam_instructions_window.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/root.h"
#include "platform/ui/transition.h"
#include "platform/ui/window.h"
#include "support/event_log.h"

namespace hometest {
namespace {

namespace Event = Constant::Event;
using testsupport::EventLog;
using UI::Game::Window::CountDownWindow;
using UI::Game::Window::GetMoreCardWindow;
using UI::Home::HomePage;

// Gives null when the top window is of another type, so tests use it both to reach a window and to
// show that a certain one is not on top.
template <typename T>
T* ShownWindow() {
  return dynamic_cast<T*>(gui::Root::Instance()->TopWindow());
}

TEST_F(HomeTest, GetMoreCardsFillsUpToTheMaximumOnceAndStartsTheRound) {
  StartMain();
  Bingo().SetBingoCard(0);
  EventLog added(Event::OnAddBingoCard);
  EventLog starts(Event::OnGameStart);
  TakeLog();
  ASSERT_TRUE(Click("main/home/play_btn"));  // too few cards
  clock_.StepFrames(20);
  auto* window = ShownWindow<GetMoreCardWindow>();
  ASSERT_NE(window, nullptr);
  // An empty stock has room for six cards, so the grant is the full default of three.
  EXPECT_EQ(window->addCardCount(), 3);
  // The raw pointer must not be used once the window is gone. The handle turns false at that
  // point, which lets the test ask about it later.
  gui::Ref<GetMoreCardWindow> windowRef = window->handleAs<GetMoreCardWindow>();
  HomeShot("get_more_cards_window");
  EXPECT_EQ(Find("getMoreCardsWindow/desc")->text(), "Watch a short video to get 3 more bingo cards!");
  EXPECT_EQ(Find("getMoreCardsWindow/count")->text(), "x3");
  EXPECT_EQ(Find("getMoreCardsWindow/left_value/left_value")->text(), "20");
  const std::string shownLog = TakeLog();
  EXPECT_NE(shownLog.find("Statics512,s_buycard ebk1:home"), std::string::npos) << shownLog;

  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  EXPECT_NE(TakeLog().find("Statics512,c_buycard ebk1:home"), std::string::npos);
  // No frame has run since the click: with this SDK the reward, the used grant and the event all
  // arrive inside it.
  EXPECT_EQ(Bingo().freeAddBingoCardCount, 19);
  ASSERT_EQ(added.count(), 1);
  // The event carries a list of untyped values. The pointer form of any_cast gives null on a wrong
  // type, where the value form would throw, so the list is checked before its members are read.
  const auto* payload = std::any_cast<std::vector<std::any>>(&added.last());
  ASSERT_NE(payload, nullptr);
  EXPECT_EQ(std::any_cast<std::string>((*payload)[0]), "home");
  EXPECT_EQ(std::any_cast<int>((*payload)[1]), 0);
  // The handler plays with the chosen count at once: 3 cards in, 1 spent.
  EXPECT_EQ(Bingo().bingoCard, 2);
  clock_.StepFrames(30);
  EXPECT_FALSE(windowRef) << "the window hid and went";
  // The card is spent at once, but the round starts only after the play effect, so time has to
  // pass before the start event is counted.
  Run(1.5);
  EXPECT_EQ(starts.count(), 1);
}

TEST_F(HomeTest, GetMoreCardsNeverGoesAboveTheMaximum) {
  StartMain();
  Bingo().SetBingoCard(5);
  ASSERT_TRUE(Click("main/home/card_count"));
  clock_.StepFrames(20);
  auto* window = ShownWindow<GetMoreCardWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->addCardCount(), 1) << "5 of 6: one card, not three";
  EXPECT_EQ(Find("getMoreCardsWindow/count")->text(), "x1");
  ASSERT_TRUE(Click("getMoreCardsWindow/close_button"));
  clock_.StepFrames(20);
  EXPECT_EQ(Bingo().bingoCard, 5) << "closing changes nothing";
  EXPECT_EQ(Bingo().freeAddBingoCardCount, 20);
}

TEST_F(HomeTest, EveryClaimAsksForAVideoButOneWindowGrantsAndCompletesOnce) {
  // The SDK is replaced before the main scene starts, and videos are held before the first claim;
  // otherwise the first click would be paid on the spot.
  UseVideoSdk();
  StartMain();
  VideoSdk::current->holdVideos = true;
  Bingo().SetBingoCard(1);
  int completions = 0;
  auto* window = gui::MakeWindow<GetMoreCardWindow>("summary", HomePage::navBar());
  window->OnFinishAddCallback = [&completions](const std::string& from) {
    EXPECT_EQ(from, "summary");
    ++completions;
  };
  window->WrapperShow();
  clock_.StepFrames(20);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  EXPECT_EQ(VideoSdk::current->videoRequests, 3) << "a skipped video can be tried again";
  EXPECT_EQ(Bingo().bingoCard, 1) << "nothing before a video pays";

  // All three videos report their reward (late, one after another).
  std::vector<Sdk::Action> rewards = VideoSdk::current->heldRewards;
  for (const Sdk::Action& reward : rewards) reward();
  // Only the first reward pays: 1 + 3 = 4 cards and 20 - 1 = 19 grants. Had the second paid as
  // well, the stock would have reached the maximum of 6.
  EXPECT_EQ(Bingo().bingoCard, 4);
  EXPECT_EQ(Bingo().freeAddBingoCardCount, 19);
  EXPECT_EQ(completions, 1);
  clock_.StepFrames(30);
  // The callbacks outlive the window, so a late reward must neither touch it nor pay again.
  for (const Sdk::Action& reward : rewards) reward();  // even after the window is gone
  EXPECT_EQ(Bingo().bingoCard, 4);
  EXPECT_EQ(completions, 1);
}

// The cards, the day's grant they use and the coupons are stored together
// as the video is granted; the coupons fly in, and the completion follows
// when they land.
TEST_F(HomeTest, CouponsGrantedWithTheCardsArePaidBeforeTheCompletion) {
  std::vector<std::string> order;
  // Stands in for the game's coupon count, so the claim below brings exactly two; the fixture's
  // reset removes it afterwards.
  UI::Game::Imports().GetFinalCouponAddCount.Install([] { return 2; });
  StartMain();
  Bingo().SetBingoCard(1);
  const int32_t coupons = Data::DataMgr::Instance().Reward->couponCount;
  const int64_t grants = Bingo().freeAddBingoCardCount;
  testsupport::EventLog tally(Constant::Event::OnGameRewardReceived);
  auto* window = gui::MakeWindow<GetMoreCardWindow>("summary", HomePage::navBar());
  window->OnFinishAddCallback = [&](const std::string&) {
    // Notes how many coupon events had arrived when the completion ran. The single entry "done, 1
    // tallied" therefore proves both the order and that the completion came once.
    order.push_back("done, " + std::to_string(tally.count()) + " tallied");
  };
  window->WrapperShow();
  clock_.StepFrames(20);
  EXPECT_TRUE(Find("getMoreCardsWindow/coupon_note")->IsShown());
  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  EXPECT_TRUE(order.empty()) << "the coupons fly in first";
  // Loaded afresh from storage instead of read from the live record: the coupons must already be
  // saved while they are still flying, or quitting at this moment would lose them.
  EXPECT_EQ(Data::RewardData::Load()->couponCount, coupons + 2);
  const auto stored = Data::BingoData::Load();
  EXPECT_EQ(stored->bingoCard, Bingo().bingoCard);
  EXPECT_GT(stored->bingoCard, 1);
  EXPECT_EQ(stored->freeAddBingoCardCount, grants - 1);
  Run(3);
  EXPECT_EQ(order, (std::vector<std::string>{"done, 1 tallied"}));
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, coupons + 2) << "paid once";
}

TEST_F(HomeTest, WithoutFreeGrantsTheCountdownRunsToMidnight) {
  StartAtLocal("Europe/Berlin", 23, 59, 30);
  StartMain();
  Bingo().SetBingoCard(0);
  // With no grants left, the same click on the counter opens the countdown instead of the video
  // offer.
  Bingo().freeAddBingoCardCount = 0;
  ASSERT_TRUE(Click("main/home/card_count"));
  clock_.StepFrames(20);
  ASSERT_NE(ShownWindow<CountDownWindow>(), nullptr);
  EXPECT_EQ(Find("countDownWindow/n2/hour")->text(), "00");
  EXPECT_EQ(Find("countDownWindow/n2/minute")->text(), "00");
  EXPECT_EQ(Find("countDownWindow/n2/second")->text(), "30");
  // The midnight that ends the virtual start day, 1 March 2024, converted in the Berlin zone set
  // above. Starting at 23:59:30 leaves 30 seconds, and ten seconds later 20.
  EXPECT_EQ(Bingo().allCardCdTime, engine::WallClock::FromLocal(2024, 3, 2, 0, 0, 0));
  HomeShot("countdown_window");
  Run(10);
  EXPECT_EQ(Find("countDownWindow/n2/second")->text(), "20");
  ASSERT_TRUE(Click("countDownWindow/close_button"));
  clock_.StepFrames(20);
  EXPECT_FALSE(gui::Root::Instance()->HasAnyWindow());
  EXPECT_EQ(Bingo().bingoCard, 0);
}

TEST_F(HomeTest, TheCountdownShowsHoursMinutesAndSecondsWithTwoDigits) {
  StartAtLocal("UTC", 14, 5, 9);
  StartMain();
  Bingo().freeAddBingoCardCount = 0;
  HomePage::showAddBingoCardWindow("home", 0);
  clock_.StepFrames(20);
  // From 14:05:09 to midnight is 9 h 54 min 51 s; the hour needs its leading zero.
  EXPECT_EQ(Find("countDownWindow/n2/hour")->text(), "09");
  EXPECT_EQ(Find("countDownWindow/n2/minute")->text(), "54");
  EXPECT_EQ(Find("countDownWindow/n2/second")->text(), "51");
}

TEST_F(HomeTest, PlayShowsTheSpentCardsThenStartsTheRound) {
  StartMain();
  SkipTutorial();
  // One press raises the choice to two cards, so the first launch's stock of 5 drops to 3 on play.
  ASSERT_TRUE(Click("main/home/center/addCard_btn/add"));
  EventLog starts(Event::OnGameStart);
  ASSERT_TRUE(Click("main/home/play_btn"));
  EXPECT_EQ(Bingo().bingoCard, 3) << "the cards are spent at once";
  // Far enough in for the effect to be on screen, yet before it ends and the round starts; both
  // sides of that moment are checked.
  clock_.StepFrames(12);
  gui::Object* effect = Find("main/home/cardCountEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(Find("main/home/cardCountEffect/label")->text(), "-2");
  EXPECT_FLOAT_EQ(effect->x(), Find("main/home/card_count")->x());
  HomeShot("play_effect");
  EXPECT_EQ(starts.count(), 0);
  Run(1.2);
  EXPECT_EQ(starts.count(), 1);
  EXPECT_EQ(Find("main/home/cardCountEffect"), nullptr) << "the effect is gone";
}

TEST_F(HomeTest, TheSelectorFollowsTheTutorialStage) {
  struct Case {
    int stage;
    const char* shown;
    bool buttonsEnabled;
  } cases[] = {{0, "1", false}, {1, "2", false}, {2, "2", true}, {3, "2", true}};
  AuditModeOff();  // audit mode skips the tutorial
  StartMain();
  // All cases run on one page, in order. Each refresh must also write the shown count back to the
  // record.
  for (const Case& c : cases) {
    Data::DataMgr::Instance().Game->guideStage = c.stage;
    Home().UpdateAddCardCountTxt();
    EXPECT_EQ(Find("main/home/center/addCard_btn")->text(), c.shown) << c.stage;
    EXPECT_EQ(Find("main/home/center/addCard_btn/add")->enabled(), c.buttonsEnabled) << c.stage;
    EXPECT_EQ(Find("main/home/center/addCard_btn/sub")->enabled(), c.buttonsEnabled) << c.stage;
    EXPECT_EQ(Data::DataMgr::Instance().Game->lastSelectCardCount, std::stoi(c.shown));
  }
}

TEST_F(HomeTest, TheHelpAndPhoneButtonsOpenTheirPages) {
  int puzzles = 0;
  UI::Game::Imports().OpenPhonePuzzleWindow.Install([&puzzles] { ++puzzles; });
  StartMain();
  TakeLog();
  ASSERT_TRUE(Click("main/home/iphone_btn"));
  EXPECT_NE(TakeLog().find("Statics512,c_index ebk1:iphone"), std::string::npos);
  EXPECT_EQ(puzzles, 1);
  // Each button is checked against the other: the phone button must not open the help, and the
  // help button must leave the puzzle count at 1.
  ASSERT_EQ(ShownWindow<UI::Game::Window::GamInstructionsWindow>(), nullptr);
  ASSERT_TRUE(Click("main/home/help_btn"));
  auto* help = ShownWindow<UI::Game::Window::GamInstructionsWindow>();
  ASSERT_NE(help, nullptr) << "the help page";
  EXPECT_EQ(help->section(), UI::Game::Window::RuleIndex::GAME_COMMON) << "the help opens at the general rules";
  EXPECT_EQ(puzzles, 1);
}

TEST_F(HomeTest, ThePhoneButtonFollowsTheEarningSwitch) {
  Restart(/*onPhone=*/true);
  StartMain();
  EXPECT_FALSE(Find("main/home/iphone_btn")->IsShown()) << "no fun_eid content on the phone: earning off";
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", "{\"lucky_gold_switch\":1}");
  // The content is set before the event so that the handler finds the new switch. The button is
  // expected to appear during the call, with no frame in between.
  Tavel::EventManager::TriggerEvent(Event::OnLuckyABFunChange);
  EXPECT_TRUE(Find("main/home/iphone_btn")->IsShown());
}

}  // namespace
}  // namespace hometest
