// A claim under way when the round is left: the machine and its claim
// overlay go while the claim still animates (a fade, the multiplier spin,
// its count-up, a fly-in). Every kind still pays, exactly once, into the
// records and the tally; a claim never made pays nothing; a dollar
// power-up never lands in a round other than its own.
#include <ostream>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/payout.h"
#include "framework/constant_event.h"
#include "game/logic/game_items_generator.h"
#include "platform/ui/test_driver.h"
#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_fixture.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"

namespace slotui {
namespace {

using Constant::RewardType;
using UI::Slot::SlotMeta;

constexpr const char* kPanel = "slotMain/randomWindowWrapper/random";
constexpr const char* kSingleClaim = "slotMain/randomWindowWrapper/single/base_dialog/dialog_button";

Data::RewardData& Reward() { return *Data::DataMgr::Instance().Reward; }
Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }

// When the round is left, counted from the claim.
enum class Leave {
  DuringFade,     // 0.2 s: the card or piece fade, the coin fly-in
  DuringSpin,     // 0.5 s: the multiplier row still runs
  DuringCountUp,  // the row has rested; the count-up runs
};

struct Case {
  const char* name;
  int testSlotType;  // 2 coins, 3 dollars, 5 phone piece, 6 bingo card
  bool multiplied;
  Leave leave;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SlotClaimEarlyExitTest : public SlotTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    SlotTest::SetUp();
    MakeClaimWorld();
  }

  // The round's exit: the page drops the reward handler, then the machine
  // goes with the page, its claim overlay with it.
  void LeaveRound() {
    helper_.reset();
    machine()->Dispose();
  }
};

TEST_P(SlotClaimEarlyExitTest, AClaimUnderWayPaysOnceWhenTheRoundIsLeft) {
  const Case& c = GetParam();
  Bingo().SetBingoCard(1);  // room for x5 below the maximum of 6
  const int64_t gold = Reward().gold;
  const int64_t dollar = Reward().dollar;
  const int32_t pieces = Data::DataMgr::Instance().IphonePuzzleData->Count();
  EventLog goldEvents(Constant::Event::OnGoldChanged);
  EventLog dollarEvents(Constant::Event::OnDollarChanged);
  EventLog cardEvents(Constant::Event::OnBingoCardChanged);

  SpinTo(c.testSlotType);
  ASSERT_TRUE(RunToOverlay());
  const SlotMeta meta = machine()->final().meta;
  int mul = 1;
  if (c.testSlotType == 5) {
    ASSERT_TRUE(Click(kSingleClaim));
  } else if (c.multiplied) {
    UI::RandomWin::RandomRewardsWindow* panel = helper()->overlay()->randomWindow();
    ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/btn"));  // the desktop's video grants at once
    ASSERT_FALSE(panel->target().empty());
    mul = UI::RandomWin::ResolveMultiplierTarget(panel->target());
    if (c.leave == Leave::DuringCountUp) {
      UI::RandomWin::RandomRow* row = panel->row();
      ASSERT_TRUE(RunUntil([&] { return !row->model()->strip().spinning(); }, 6));
    }
  } else {
    Run(3.1);  // the normal claim shows up
    ASSERT_TRUE(Click(std::string(kPanel) + "/bottom/normal_bottom"));
  }
  Run(c.leave == Leave::DuringSpin ? 0.5 : 0.2);
  switch (c.testSlotType) {
    case 2: ASSERT_EQ(Reward().gold, gold) << "not paid before the round is left"; break;
    case 3: ASSERT_EQ(Reward().dollar, dollar) << "not paid before the round is left"; break;
    case 5: ASSERT_EQ(Data::DataMgr::Instance().IphonePuzzleData->Count(), pieces); break;
    case 6: ASSERT_EQ(Bingo().bingoCard, 1); break;
  }

  LeaveRound();
  Run(5);

  switch (c.testSlotType) {
    case 2:
      EXPECT_EQ(Reward().gold, gold + Data::GoldPayout(meta.value, mul));
      EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeGold), Data::GoldPayout(meta.value, mul));
      EXPECT_EQ(goldEvents.count(), 1);
      break;
    case 3:
      EXPECT_EQ(Reward().dollar, dollar + Data::DollarPayout(meta.value, mul));
      EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeCash), Data::DollarPayout(meta.value, mul));
      EXPECT_EQ(dollarEvents.count(), 1);
      break;
    case 5:
      EXPECT_EQ(Data::DataMgr::Instance().IphonePuzzleData->Count(), pieces + 1);
      EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 1);
      break;
    case 6:
      EXPECT_EQ(Bingo().bingoCard, 1 + mul);
      EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeBingoCard), mul);
      EXPECT_EQ(cardEvents.count(), 1);
      break;
  }
  EXPECT_TRUE(gui::TestDriver::FindAll("randomWindowWrapper").empty());
  EXPECT_TRUE(hides_.empty()) << "a round already left is not asked to close its machine";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlotClaimEarlyExitTest,
    ::testing::Values(Case{"CardsTaken", 6, false, Leave::DuringFade},
                      Case{"CardsMultipliedLeftDuringTheSpin", 6, true, Leave::DuringSpin},
                      Case{"CardsMultipliedLeftDuringTheCountUp", 6, true, Leave::DuringCountUp},
                      Case{"CoinsTaken", 2, false, Leave::DuringFade},
                      Case{"CoinsMultipliedLeftDuringTheSpin", 2, true, Leave::DuringSpin},
                      Case{"CoinsMultipliedLeftDuringTheCountUp", 2, true, Leave::DuringCountUp},
                      Case{"DollarsTaken", 3, false, Leave::DuringFade},
                      Case{"DollarsMultipliedLeftDuringTheSpin", 3, true, Leave::DuringSpin},
                      Case{"DollarsMultipliedLeftDuringTheCountUp", 3, true, Leave::DuringCountUp},
                      Case{"PhonePiece", 5, false, Leave::DuringFade}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(SlotTest, AClaimNeverMadePaysNothingWhenTheRoundIsLeft) {
  MakeClaimWorld();
  for (int type : {2, 3, 6}) {
    const int64_t gold = Reward().gold, dollar = Reward().dollar;
    const int32_t cards = Bingo().bingoCard;
    SpinTo(type);
    ASSERT_TRUE(RunToOverlay()) << type;
    Run(3.5);  // both claims on offer, neither pressed
    helper()->overlay()->Dispose();
    Run(4);
    EXPECT_EQ(Reward().gold, gold) << type;
    EXPECT_EQ(Reward().dollar, dollar) << type;
    EXPECT_EQ(Bingo().bingoCard, cards) << type;
    EXPECT_TRUE(tally_.rewardDict().empty()) << type;
  }
}

class SlotPowerUpClaimTest : public SlotTest {
 protected:
  void SetUp() override {
    SlotTest::SetUp();
    MakeClaimWorld();
  }
};

// The overlay of a DB or DS claim goes at the claim itself; the power-up
// still comes once, 1.7 s later, while the round is there.
TEST_F(SlotPowerUpClaimTest, ADollarPowerUpOutlivesItsOverlayAndComesOnce) {
  for (int type : {7, 8}) {
    EventLog items(Constant::Event::OnGameItemTrigger);
    SpinTo(type);
    ASSERT_TRUE(RunToOverlay()) << type;
    gui::Ref<gui::Object> overlay = helper()->overlay()->handle();
    ASSERT_TRUE(Click(kSingleClaim));
    EXPECT_EQ(overlay.get(), nullptr) << "disposed at the claim";
    Run(3);
    EXPECT_EQ(items.count(), 1) << type;
  }
}

// Left before the power-up came: it must not land in the next round.
TEST_F(SlotPowerUpClaimTest, ADollarPowerUpOfARoundLeftNeverArrives) {
  for (double leaveAfter : {0.3, 1.0}) {  // before its overlay, during it
    EventLog items(Constant::Event::OnGameItemTrigger);
    SpinTo(7);
    ASSERT_TRUE(RunToOverlay());
    ASSERT_TRUE(Click(kSingleClaim));
    Run(leaveAfter);
    helper_.reset();
    machine()->Dispose();
    Run(3);
    EXPECT_EQ(items.count(), 0) << leaveAfter;
    EXPECT_TRUE(gui::TestDriver::FindAll("singleReward").empty()) << leaveAfter;
    EXPECT_NE(TakeLog().find("the round went before its DB power-up"), std::string::npos);
    MakeMachine();
    MakeHelper();
  }
}

}  // namespace
}  // namespace slotui
