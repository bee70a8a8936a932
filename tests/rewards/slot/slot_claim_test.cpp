// The claim flow after a spin, through the real machine, overlay, panels and
// records on the virtual clock: each kind pays what it shows, into the
// records and the round's tally, once, when its animation has ended; the
// empty result offers one more spin.
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/payout.h"
#include "framework/constant_event.h"
#include "framework/utils/utils.h"
#include "game/logic/game_item.h"
#include "game/logic/game_items_generator.h"
#include "platform/ui/controller.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/random/random_item.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_fixture.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"
#include "support/ui_lookup.h"

namespace slotui {
namespace {

using Constant::RewardType;
using UI::RandomWin::RandomWindowWrapper;
using UI::Slot::SlotMeta;
using testsupport::ShownAt;

// The overlay holds two panels. In these tests coins, dollars and bingo cards are claimed on this
// one, with its multiplier row and two buttons, while gift cards, phone pieces and the dollar
// power-ups use the dialog under kSingle. Both paths resolve only while the overlay is on screen.
constexpr const char* kPanel = "slotMain/randomWindowWrapper/random";
constexpr const char* kSingle = "slotMain/randomWindowWrapper/single";

Data::RewardData& Reward() { return *Data::DataMgr::Instance().Reward; }

// Runs each test on a ready machine and reward handler. Tests read the outcome from three places:
// the records, tally_ for the round, and hides_, which gets one bool for each request to close the
// machine. That bool is false for the dollar power-ups and true for the other kinds tested here.
class SlotClaimTest : public SlotTest {
 protected:
  void SetUp() override {
    SlotTest::SetUp();
    MakeClaimWorld();
  }
  // The reward the machine drew for the claim on screen.
  SlotMeta Drawn() const { return machine()->final().meta; }
};

TEST_F(SlotClaimTest, CoinsTakenWithoutTheVideoPayOnceWhenTheFlyInLands) {
  // Created before the spin, so that an event sent too early would be counted as well.
  EventLog goldEvents(Constant::Event::OnGoldChanged);
  const int64_t before = Reward().gold;
  SpinTo(2);
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = Drawn();
  ASSERT_EQ(meta.type, RewardType::RewardTypeGold);
  ASSERT_GT(meta.value, 0);
  EXPECT_EQ(gui::TestDriver::Text(std::string(kPanel) + "/top/value"),
            "+" + std::string(Other::Utils::GoldValueTo3SplitStr(static_cast<int64_t>(meta.value))));
  // The normal claim shows up after 3 s.
  Run(2.5);
  // Checked on both sides of the 3 s mark: hidden at 2.5 s, and clickable at 2.5 + 0.6 = 3.1 s.
  EXPECT_FALSE(ShownAt(std::string(kPanel) + "/bottom/normal_bottom"));
  Run(0.6);
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/normal_bottom"));
  // The result is ignored on purpose: whether the second tap still hits a button does not matter,
  // only that the amounts below stay those of a single claim.
  gui::TestDriver::Click(std::string(kPanel) + "/bottom/normal_bottom");  // a double tap
  Run(0.3);
  EXPECT_EQ(Reward().gold, before) << "nothing paid before the coins land";
  // Stops at the first step in which the coins change, so the checks below see the moment of
  // payment, before the machine's closing delay has passed.
  ASSERT_TRUE(RunUntil([&] { return Reward().gold != before; }, 5));
  const int64_t paid = Data::GoldPayout(meta.value, 1);
  EXPECT_EQ(Reward().gold, before + paid);
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeGold), paid);
  EXPECT_EQ(goldEvents.count(), 1);
  EXPECT_TRUE(hides_.empty()) << "the machine closes 0.5 s after the overlay";
  Run(0.6);
  EXPECT_EQ(hides_, std::vector<bool>{true});
  EXPECT_EQ(helper()->overlay(), nullptr);
  // Leaves time for a late second payment or close request from the double tap to show up.
  Run(5);
  EXPECT_EQ(Reward().gold, before + paid) << "paid once";
  EXPECT_EQ(hides_.size(), 1u);
}

TEST_F(SlotClaimTest, DollarsMultipliedAfterTheVideoPayValueTimesTheMultiplier) {
  // Dollars are stored as whole units of 1/10,000: a drawn $0.25 with a multiplier of 3 adds 7,500
  // to this record.
  const int64_t before = Reward().dollar;
  SpinTo(3);
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = Drawn();
  ASSERT_EQ(meta.type, RewardType::RewardTypeCash);
  auto* panel = helper()->overlay()->randomWindow();
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));  // the desktop's video grants at once
  gui::TestDriver::Click(std::string(kPanel) + "/bottom/btn");
  // The multiplier is settled at the grant, before the row moves. The spin only shows it, which is
  // why the amount to expect can be worked out here.
  ASSERT_FALSE(panel->target().empty());
  const int mul = UI::RandomWin::ResolveMultiplierTarget(panel->target());
  UI::RandomWin::RandomRow* row = panel->row();
  ASSERT_TRUE(RunUntil([&] { return !row->model()->strip().spinning(); }, 6));
  // Ties what the player sees to what is paid: the item in the centre must carry the same
  // multiplier the payout uses.
  EXPECT_EQ(row->CenterItem()->GetValue(), mul) << "the row rests on the multiplier";
  EXPECT_EQ(Reward().dollar, before) << "nothing paid before the count-up and the fly-in";
  ASSERT_TRUE(RunUntil([&] { return Reward().dollar != before; }, 6));
  const int64_t paid = Data::DollarPayout(meta.value, mul);
  EXPECT_EQ(Reward().dollar, before + paid);
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeCash), paid);
  Run(3);
  EXPECT_EQ(Reward().dollar, before + paid);
  EXPECT_EQ(hides_, std::vector<bool>{true});
}

// On a phone the video's reward comes later, and may come more than once.
TEST_F(SlotClaimTest, AVideoNotGrantedChangesNothingAndRepeatedGrantsSpinOnce) {
  // The fixture has already started a desktop engine, where a video grants at once. It is
  // restarted as a phone, and the records, machine and handler are then set up again for the new
  // run.
  StopEngine();
  StartEngine(/*onPhone=*/true);
  Data::DataMgr::Instance().Game->guideStage = 3;
  Data::DataMgr::Instance().Game->coinExpect = 1500;
  MakeMachine();
  MakeHelper();
  const int64_t before = Reward().gold;
  SpinTo(2);
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = Drawn();
  auto* panel = helper()->overlay()->randomWindow();
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));
  // Unlike the double taps elsewhere, this one must succeed: while no grant has come, the video
  // button has to stay usable for another try.
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));
  Run(4);
  EXPECT_TRUE(panel->target().empty()) << "no grant, no spin";
  EXPECT_EQ(Reward().gold, before);
  EXPECT_TRUE(ShownAt(std::string(kPanel) + "/bottom/normal_bottom")) << "the normal claim is still offered";
  // Three grants for one claim must act as one: 300 coins at x2 add 600, not 1,800. The target is
  // read straight afterwards, while the overlay and its panel still exist.
  HeldVideoSdk::Grant(3);
  const int mul = UI::RandomWin::ResolveMultiplierTarget(panel->target());
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 10));
  EXPECT_EQ(Reward().gold, before + Data::GoldPayout(meta.value, mul));
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeGold), Data::GoldPayout(meta.value, mul));
  EXPECT_EQ(hides_, std::vector<bool>{true});
}

TEST_F(SlotClaimTest, ABingoCardPaysAfterTheFadeAndItsOverlay) {
  // Starting at 2 leaves room below the maximum of 6 cards, so the one card won is added in full
  // and the total reads 3.
  Data::DataMgr::Instance().Bingo->SetBingoCard(2);
  EventLog cards(Constant::Event::OnBingoCardChanged);
  SpinTo(6);
  ASSERT_TRUE(RunToOverlay());
  Run(3.1);
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/normal_bottom"));
  Run(0.3);
  EXPECT_EQ(cards.count(), 0) << "paid when the 0.5 s fade ends";
  Run(0.3);
  EXPECT_EQ(cards.count(), 1);
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeBingoCard), 1);
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, 3);
  // Counted from the claim, the 0.5 s fade, the 1.1 s card overlay and the 0.5 s closing delay
  // make 2.1 s. This check falls at 1.8 s and the next at 2.3 s, on either side of it.
  Run(1.2);
  EXPECT_EQ(hides_.size(), 0u) << "the card overlay shows for 1.1 s first";
  Run(0.5);
  EXPECT_EQ(hides_, std::vector<bool>{true});
}

TEST_F(SlotClaimTest, AGiftCardWinAddsExactlyOnePointOnce) {
  EventLog points(Constant::Event::OnAmazonCardChanged);
  const int32_t before = Reward().amazonCard;
  SpinTo(4);
  ASSERT_TRUE(RunToOverlay());
  // Page 1 of this controller is the single reward dialog, whose buttons are pressed below.
  EXPECT_EQ(helper()->overlay()->GetController("show")->selectedIndex(), 1);
  ASSERT_TRUE(Click(std::string(kSingle) + "/base_dialog/dialog_button"));
  // The claim and close buttons are different ways out of the same dialog; pressing both must
  // still add one point, not two.
  gui::TestDriver::Click(std::string(kSingle) + "/base_dialog/dialog_close");
  Run(0.1);
  EXPECT_EQ(Reward().amazonCard, before + 1);
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeAmazon), 1);
  EXPECT_EQ(points.count(), 1);
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 4));
  EXPECT_EQ(hides_, std::vector<bool>{true});
  EXPECT_EQ(Reward().amazonCard, before + 1);
}

TEST_F(SlotClaimTest, DollarPowerUpsCloseWithoutResumingAndArriveAfterTheirOverlay) {
  const struct { int type; int item; } cases[] = {{7, UI::Game::GameItemsGenerator::AddMoreCashItemId},
                                                  {8, UI::Game::GameItemsGenerator::AddCashItemId}};
  for (const auto& c : cases) {
    // Both cases share one fixture, so the close request of the first has to be dropped before the
    // second is checked.
    hides_.clear();
    EventLog items(Constant::Event::OnGameItemTrigger);
    SpinTo(c.type);
    ASSERT_TRUE(RunToOverlay()) << c.type;
    ASSERT_TRUE(Click(std::string(kSingle) + "/base_dialog/dialog_button"));
    EXPECT_EQ(helper()->overlay(), nullptr) << "the overlay goes at once";
    Run(0.55);
    EXPECT_EQ(hides_, std::vector<bool>{false}) << c.type;
    // Now 0.55 + 1.0 = 1.55 s after the claim, just short of the 1.7 s delay; the next 0.3 s
    // reaches 1.85 s, just past it.
    Run(1.0);
    EXPECT_EQ(items.count(), 0) << "the power-up comes 1.7 s after the claim";
    Run(0.3);
    ASSERT_EQ(items.count(), 1) << c.type;
    const auto* meta = Tavel::EventArg<UI::Game::GameItemMeta>(items.objects()[0]);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->id, c.item);
    EXPECT_TRUE(meta->isFromSlot);
    Run(3);
    EXPECT_EQ(items.count(), 1);
  }
}

TEST_F(SlotClaimTest, APhonePieceIsAddedAndTheMachineCloses) {
  SpinTo(5);
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = Drawn();
  ASSERT_EQ(meta.type, RewardType::RewardTypeIPhone);
  ASSERT_GE(meta.num, 1);
  // Read after the draw and right before the claim, so the difference below is what the claim
  // itself added.
  const int32_t owned = Data::DataMgr::Instance().IphonePuzzleData->Count();
  ASSERT_TRUE(Click(std::string(kSingle) + "/base_dialog/dialog_button"));
  Run(1.6);
  EXPECT_EQ(Data::DataMgr::Instance().IphonePuzzleData->Count(), owned + 1);
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 4));
  EXPECT_EQ(hides_, std::vector<bool>{true});
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 1);
}

TEST_F(SlotClaimTest, AnEmptyResultOffersOneMoreSpinWhoseEmptyResultCloses) {
  SpinTo(1);
  // An empty result opens a modal offer and no claim overlay, so the test waits for a window here
  // and not with RunToOverlay.
  ASSERT_TRUE(RunUntil([] { return gui::Root::Instance()->HasAnyModalWindow(); }, 8));
  EXPECT_TRUE(hides_.empty());
  // Set before the click, because the dialog's button starts the extra spin itself and the draw
  // must already find the forced kind.
  UI::Slot::SlotRewardGenerator::_testSlotType = 1;  // the extra spin is empty too
  ASSERT_TRUE(Click("oneMoreSpin/base_dialog/dialog_button"));
  EXPECT_TRUE(machine()->IsSpinning()) << "the extra spin starts at once";
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 8));
  EXPECT_EQ(hides_, std::vector<bool>{true});
  Run(1);
  EXPECT_FALSE(gui::Root::Instance()->HasAnyModalWindow()) << "no second offer";
}

TEST_F(SlotClaimTest, ClosingTheOneMoreSpinOfferClosesTheMachine) {
  SpinTo(1);
  ASSERT_TRUE(RunUntil([] { return gui::Root::Instance()->HasAnyModalWindow(); }, 8));
  ASSERT_TRUE(Click("oneMoreSpin/base_dialog/dialog_close"));
  // Checked without running the clock: declining the offer closes the machine at once, with no
  // delay as after a claim.
  EXPECT_EQ(hides_, std::vector<bool>{true});
  EXPECT_FALSE(machine()->IsSpinning());
}

TEST_F(SlotClaimTest, TheExtraSpinPaysLikeAnyOther) {
  const int64_t before = Reward().gold;
  SpinTo(1);
  ASSERT_TRUE(RunUntil([] { return gui::Root::Instance()->HasAnyModalWindow(); }, 8));
  UI::Slot::SlotRewardGenerator::_testSlotType = 2;
  ASSERT_TRUE(Click("oneMoreSpin/base_dialog/dialog_button"));
  ASSERT_TRUE(RunToOverlay());
  Run(3.1);
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/normal_bottom"));
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 6));
  // Drawn() now gives the result of the extra spin, since the machine keeps its latest one; the
  // empty first spin adds nothing to the expected sum.
  EXPECT_EQ(Reward().gold, before + Data::GoldPayout(Drawn().value, 1));
}

// The first tutorial claim is a free multiplied claim on the scripted
// multiplier, clamped to a cell value.
TEST_F(SlotClaimTest, TheFirstTutorialClaimSpinsFreeToTheScriptedMultiplier) {
  Data::GameData* game = Data::DataMgr::Instance().Game;
  // Stage 1 with a play count of 1 selects the first tutorial claim. Both are set before the spin,
  // which takes its scripted reward from them.
  game->guideStage = 1;
  game->slotPlayedCount = 1;
  const int64_t before = Reward().dollar;
  SpinTo(0);  // the tutorial scripts the dollars
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = Drawn();
  ASSERT_EQ(meta.type, RewardType::RewardTypeCash);
  EXPECT_EQ(helper()->overlay()->showCountValue(), 0) << "no coupons on the first claim";
  EXPECT_FALSE(ShownAt(std::string(kPanel) + "/bottom/normal_bottom"));
  Run(3.5);
  EXPECT_FALSE(ShownAt(std::string(kPanel) + "/bottom/normal_bottom")) << "no way around it";
  EXPECT_EQ(gui::TestDriver::Text(std::string(kPanel) + "/bottom/btn"), "Claim") << "free, no video";
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));
  auto* panel = helper()->overlay()->randomWindow();
  const std::string scripted = UI::RandomWin::MultiplierTargetText(UI::Slot::SlotRewardGenerator::GuideSlotUp1());
  EXPECT_EQ(panel->target(), scripted);
  const int mul = UI::RandomWin::ResolveMultiplierTarget(scripted);
  // The row has cells for 1 to 5 only, so a scripted multiplier outside that range has to be
  // brought into it before the payout uses it.
  EXPECT_GE(mul, 1);
  EXPECT_LE(mul, 5);
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 10));
  EXPECT_EQ(Reward().dollar, before + Data::DollarPayout(meta.value, mul));
  EXPECT_EQ(game->slotPlayedCount, 2) << "the tutorial moves to its second claim";
}

TEST_F(SlotClaimTest, TheTutorialsSlotPlaysStopAtTheLimitOfTheirCount) {
  Data::GameData* game = Data::DataMgr::Instance().Game;
  game->guideStage = 1;
  // One more play would overflow the 32-bit count, so a finished claim has to leave it at the
  // maximum; from 1 it goes to 2, as in the test above.
  game->slotPlayedCount = INT32_MAX;
  SpinTo(0);
  ASSERT_TRUE(RunToOverlay());
  Run(3.5);
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 10));
  EXPECT_EQ(game->slotPlayedCount, INT32_MAX);
}

TEST_F(SlotClaimTest, InAuditModeTheMultiplierDoublesWithoutSpinning) {
  // Switched on before the spin, because it changes both the drawn reward and what the claim
  // button offers.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":1})");
  const int64_t before = Reward().gold;
  SpinTo(2);
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = Drawn();
  EXPECT_EQ(meta.value, 1000) << "audit mode's fixed coins";
  EXPECT_EQ(gui::TestDriver::Text(std::string(kPanel) + "/bottom/btn"), "Claim x2");
  ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));
  auto* panel = helper()->overlay()->randomWindow();
  EXPECT_EQ(panel->target(), "2");
  // The target is set directly and the row stays at rest, yet the claim still runs to its end and
  // pays 1000 x 2 = 2000.
  EXPECT_FALSE(panel->row()->model()->strip().spinning());
  ASSERT_TRUE(RunUntil([&] { return !hides_.empty(); }, 6));
  EXPECT_EQ(Reward().gold, before + 2000);
}

}  // namespace
}  // namespace slotui
