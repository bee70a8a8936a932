// The machine's reels as the round page drives them, on the virtual clock:
// staggered starts, stops in order, the rest on the drawn symbols, exactly
// one finish, the same outcome at 60 and 20 frames a second.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/logic/slot_machine_model.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/slot/slot_col.h"
#include "rewards/slot/slot_fixture.h"
#include "rewards/slot/slot_item.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"

namespace slotui {
namespace {

using UI::Slot::SlotFinalShowMeta;
using UI::Slot::SlotMachineModel;
using UI::Slot::SlotMain;
using UI::Slot::SlotRewardGenerator;
using UI::Slot::VelocityStep;

// What one spin did, as the player and the claim flow see it.
struct SpinRecord {
  std::vector<SlotFinalShowMeta> finishes;
  double finishedAt = -1;
  std::optional<double> startedAt[3];
  std::vector<int> finishOrder;
  std::vector<std::string> restTexts;
  std::vector<float> restY;  // y of the symbol under the pay line, per reel
};

// Spins from now and records it until 3 s after the finish (or 10 s).
SpinRecord RecordSpin(SlotMain* slot, testsupport::VirtualClock& clock, Data::GameRewardMgr* tally) {
  SpinRecord rec;
  slot->OnSlotFinish = [&rec](SlotFinalShowMeta final) {
    rec.finishes.push_back(final);
    rec.finishedAt = engine::Time::timeAsDouble();
  };
  const double t0 = engine::Time::timeAsDouble();
  slot->StartSpin(1, 5, 27, tally, true);
  double elapsed = 0;
  while (elapsed < 10 && (rec.finishedAt < 0 || engine::Time::timeAsDouble() - rec.finishedAt < 3)) {
    clock.Step();
    elapsed = engine::Time::timeAsDouble() - t0;
    for (int i = 0; i < 3; ++i) {
      if (!rec.startedAt[i] && slot->model()->Reel(i).strip().velocityStep() != VelocityStep::Idle)
        rec.startedAt[i] = elapsed;
    }
  }
  if (rec.finishedAt >= 0) rec.finishedAt -= t0;
  rec.finishOrder = slot->model()->FinishOrder();
  for (int i = 0; i < 3; ++i) {
    UI::Slot::SlotCol* col = slot->col(i);
    rec.restTexts.push_back(col->CenterText());
    const int item = slot->model()->Reel(i).ItemAtRest();
    rec.restY.push_back(col->Item(item)->y());
  }
  slot->OnSlotFinish = nullptr;
  return rec;
}

class SlotReelsTest : public SlotTest, public ::testing::WithParamInterface<double> {};

TEST_P(SlotReelsTest, ReelsStartStaggeredStopInOrderAndRestOnTheDrawnSymbols) {
  clock_.SetFrameSeconds(GetParam());
  SlotMain* slot = MakeMachine();
  ASSERT_NE(slot, nullptr);
  clock_.Step();
  SlotRewardGenerator::_testSlotType = 2;  // coins
  const SpinRecord rec = RecordSpin(slot, clock_, &tally_);

  ASSERT_EQ(rec.finishes.size(), 1u) << "exactly one finish per spin";
  const SlotFinalShowMeta& final = rec.finishes[0];
  EXPECT_EQ(final.meta.type, Constant::RewardType::RewardTypeGold);
  EXPECT_EQ(final.t1, "Coin");
  EXPECT_EQ(final.t2, "Coin");
  EXPECT_EQ(final.t3, "Coin");
  // Starts 0, 0.3 and 0.6 s in, each within the frame it falls in.
  const double step = GetParam();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(rec.startedAt[i]) << "reel " << i;
    EXPECT_NEAR(*rec.startedAt[i], 0.3 * i, step + 1e-6) << "reel " << i;
  }
  EXPECT_EQ(rec.finishOrder, (std::vector<int>{0, 1, 2}));
  // The third reel is ordered to stop at 3.8 s, runs 0.5 s of stop phase,
  // at most a turn of the reel at 5800 px/s, and reports 0.76 s after.
  const float itemSize = slot->col(0)->ItemSize;
  EXPECT_GT(rec.finishedAt, 3.8 + 0.5 + 0.76 - step);
  EXPECT_LT(rec.finishedAt, 3.8 + 0.5 + 8 * itemSize / 5800.0 + 0.76 + 2 * step);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rec.restTexts[i], "Coin") << "reel " << i;
    EXPECT_NEAR(rec.restY[i], 0.5f * itemSize, 0.01f) << "reel " << i << " rests on the pay line";
  }
  EXPECT_EQ(SlotRewardGenerator::_testSlotType, 0) << "a forced result applies to one spin";
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, SlotReelsTest, ::testing::Values(1.0 / 60, 1.0 / 20));

TEST_F(SlotTest, ADrawnSpinEndsTheSameAtSixtyAndTwentyFramesASecond) {
  std::vector<SpinRecord> records;
  for (double step : {1.0 / 60, 1.0 / 20}) {
    StopEngine();
    StartEngine();
    engine::Random::SetDeterministicSeed(777);
    clock_.SetFrameSeconds(step);
    SlotMain* slot = MakeMachine();
    ASSERT_NE(slot, nullptr);
    records.push_back(RecordSpin(slot, clock_, &tally_));
  }
  ASSERT_EQ(records[0].finishes.size(), 1u);
  ASSERT_EQ(records[1].finishes.size(), 1u);
  EXPECT_EQ(records[0].finishes[0], records[1].finishes[0]) << "the same draw and the same symbols";
  EXPECT_EQ(records[0].restTexts, records[1].restTexts);
  EXPECT_EQ(records[0].finishOrder, records[1].finishOrder);
  const SlotFinalShowMeta& f = records[0].finishes[0];
  EXPECT_EQ(records[0].restTexts, (std::vector<std::string>{f.t1, f.t2, f.t3})) << "the reels show the result";
  EXPECT_NEAR(records[0].finishedAt, records[1].finishedAt, 1.0 / 20 + 1e-6);
}

TEST_F(SlotTest, EveryKindRestsOnItsSymbolsAndAnEmptyResultShowsNoLine) {
  SlotMain* slot = MakeMachine();
  ASSERT_NE(slot, nullptr);
  const struct { int type; const char* symbol; } cases[] = {
      {2, "Coin"}, {3, "Dollar"}, {4, "AMZ"}, {5, "Mob"}, {6, "Bingo"}, {7, "DB"}, {8, "DS"}, {1, nullptr}};
  for (const auto& c : cases) {
    SlotRewardGenerator::_testSlotType = c.type;
    const SpinRecord rec = RecordSpin(slot, clock_, &tally_);
    ASSERT_EQ(rec.finishes.size(), 1u) << c.type;
    if (c.symbol) {
      EXPECT_EQ(rec.restTexts, (std::vector<std::string>(3, c.symbol))) << c.type;
    } else {
      EXPECT_EQ(rec.finishes[0].meta.type, Constant::RewardType::RewardTypeNone);
      EXPECT_NE(rec.restTexts[0], rec.restTexts[1]);
      EXPECT_NE(rec.restTexts[1], rec.restTexts[2]);
      for (const std::string& t : rec.restTexts) EXPECT_NE(t, "AMZ");
    }
  }
}

TEST_F(SlotTest, AStartWhileSpinningIsRefusedAndTheSpinStillEndsOnce) {
  SlotMain* slot = MakeMachine();
  int finishes = 0;
  slot->OnSlotFinish = [&](SlotFinalShowMeta) { ++finishes; };
  SlotRewardGenerator::_testSlotType = 2;
  slot->StartSpin(1, 5, 27, &tally_, true);
  Run(1.0);
  SlotRewardGenerator::_testSlotType = 3;
  slot->StartSpin(1, 5, 27, &tally_, true);
  EXPECT_EQ(slot->final().meta.type, Constant::RewardType::RewardTypeGold) << "the running spin keeps its result";
  Run(8);
  EXPECT_EQ(finishes, 1);
  EXPECT_NE(TakeLog().find("refused"), std::string::npos);
}

TEST_F(SlotTest, AStartWhileSpinningCountsNoSpin) {
  MakeMachine();
  MakeHelper();
  const int32_t before = Data::DataMgr::Instance().Bingo->slotTime;
  SpinTo(2);
  Run(1.0);
  SpinTo(3);
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->slotTime, before + 1);
  ASSERT_TRUE(RunToOverlay());
  EXPECT_EQ(machine()->final().meta.type, Constant::RewardType::RewardTypeGold);
}

TEST_F(SlotTest, TheSpinsOfTheDayStopAtTheLimitOfTheirCount) {
  MakeMachine();
  MakeHelper();
  Data::DataMgr::Instance().Bingo->slotTime = INT32_MAX;
  SpinTo(2);
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->slotTime, INT32_MAX);
}

// The stop order holds only while a turn of the reel at 5800 px/s takes
// less than the 0.8 s between two stops: the package's symbols must stay
// below 580 units apart.
TEST_F(SlotTest, TheReelLayoutKeepsTheStopOrderSound) {
  SlotMain* slot = MakeMachine();
  ASSERT_NE(slot, nullptr);
  for (int i = 0; i < 3; ++i) {
    UI::Slot::SlotCol* col = slot->col(i);
    ASSERT_NE(col, nullptr);
    EXPECT_TRUE(SlotMachineModel::IsItemSizeSound(col->ItemSize)) << col->ItemSize;
    EXPECT_FLOAT_EQ(col->ContainerPositionY, 2 * col->ItemSize);
    EXPECT_FLOAT_EQ(col->TargetCenterY, 0.5f * col->ItemSize);
    for (int k = 0; k < 8; ++k) {
      UI::Slot::SlotItem* item = col->Item(k);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetItemText(), Constant::Slot::Texts[k]);
      EXPECT_LE(item->height(), col->ItemSize) << "symbols never overlap";
    }
  }
  // The window shows the rest row whole with half a symbol above and below.
  auto* window = dynamic_cast<gui::List*>(slot->FindChildByPath("content/slot_container"));
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(window->height(), 2 * slot->col(0)->ItemSize);
}

// Spins counted by the helper reach the statistic: the bingo's spin and the
// one granted after an empty result ("again"), each with its count.
TEST_F(SlotTest, GetSlotStatisticNamesTheSpinAndItsCount) {
  StopEngine();
  StartEngine(/*onPhone=*/true);
  MakeMachine();
  MakeHelper();
  const int32_t before = Data::DataMgr::Instance().Bingo->slotTime;
  SpinTo(1, true);
  Run(8);
  SpinTo(2, false);
  Run(8);
  std::vector<std::string> slots;
  for (const std::string& s : HeldVideoSdk::statistics) {
    if (s.rfind("get_slot:", 0) == 0) slots.push_back(s);
  }
  ASSERT_EQ(slots.size(), 2u);
  const std::string start = std::to_string(Data::DataMgr::Instance().Game->totalStartTime);
  EXPECT_EQ(slots[0], "get_slot:" + std::to_string(before + 1) + ":bingo:g_level_start=" + start + ":reward=none");
  EXPECT_EQ(slots[1], "get_slot:" + std::to_string(before + 2) + ":again:g_level_start=" + start + ":reward=coin");
}

}  // namespace
}  // namespace slotui

namespace slotui {
namespace {

// Every item of the machine's packages builds as its bound class, and every
// child the classes look up is there.
TEST_F(SlotTest, EveryItemOfTheSlotPackagesBuildsWithEveryChildTheCodeFinds) {
  TakeLog();
  for (const char* package : {"slot", "random", "iphone"}) {
    for (const std::string& item : gui::Package::ItemNames(package)) {
      SCOPED_TRACE(std::string(package) + "/" + item);
      auto obj = gui::Package::CreateObject(package, item);
      ASSERT_NE(obj, nullptr);
    }
  }
  const std::string log = TakeLog();
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
}  // namespace slotui
