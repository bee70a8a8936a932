/*
 * Drives the three-reel slot machine without a view, frame by frame at a fixed step, and checks
 * when its reels start, stop and rest and what result it reports. Most tests go through RunSpin,
 * which sets the machine's callbacks, starts a spin, updates until shortly after the finish and
 * returns what it saw as an Observed. The tests then hold those times and positions against the
 * schedule, or against a second run at another frame rate. Spins on one machine must follow each
 * other: a new one is accepted only once the last has finished.
 */
#include "rewards/logic/slot_machine_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/logic/slot_draw.h"
#include "support/quiet_log.h"

namespace {

using Constant::RewardType;
using UI::Slot::SeededSlotRandom;
using UI::Slot::SlotFinalShowMeta;
using UI::Slot::SlotMachineModel;
using UI::Slot::SlotMeta;
using UI::Slot::VelocityStep;

constexpr float kSize = SlotMachineModel::LayoutItemSize;

// Only the three symbols and the kind vary between results; the other meta numbers are fixed, so
// comparing two results turns on those four.
SlotFinalShowMeta Result(const std::string& t1, const std::string& t2, const std::string& t3,
                         RewardType type = RewardType::RewardTypeNone) {
  return {t1, t2, t3, SlotMeta(1, type, 1, 0, 0)};
}

// A time of -1 means the event was not seen. startAt and stopAt count from the start of the spin,
// while finishAt is the machine's own clock, so for a second spin on the same machine only
// differences of finishAt mean anything.
struct Observed {
  std::array<double, 3> startAt{-1, -1, -1};
  std::array<double, 3> stopAt{-1, -1, -1};
  std::vector<int> restOrder;
  int finishes = 0;
  double finishAt = -1;
  SlotFinalShowMeta finished;
  // Per reel: the list order and the positions at the end.
  std::array<std::vector<int>, 3> order;
  std::array<std::vector<float>, 3> positions;
};

// Runs one spin at a fixed frame step until the finish (and half a second
// on), watching when each reel starts, begins to stop and rests.
Observed RunSpin(SlotMachineModel& machine, const SlotFinalShowMeta& final, float dt, double maxSeconds = 10) {
  Observed o;
  // Both callbacks refer to the local o. Whoever updates the machine after this function has
  // returned must set other callbacks first, as a second RunSpin does before its spin begins.
  machine.OnReelStop = [&](int reel) { o.restOrder.push_back(reel); };
  machine.OnSlotFinish = [&](const SlotFinalShowMeta& f) {
    ++o.finishes;
    o.finishAt = machine.Clock();
    o.finished = f;
  };
  const double begin = machine.Clock();
  EXPECT_TRUE(machine.StartSpin(final));
  double endAt = maxSeconds;
  // If the machine does not finish, the loop still ends after maxSeconds and finishes stays 0, so
  // the caller's check fails instead of hanging.
  while (machine.Clock() - begin < endAt) {
    machine.Update(dt);
    for (int i = 0; i < 3; ++i) {
      const VelocityStep step = machine.Reel(i).strip().velocityStep();
      // The phase is sampled after the update, so a time is that of the frame's end, up to one dt
      // late. The test for a negative value keeps the first sighting only.
      if (o.startAt[i] < 0 && step != VelocityStep::Idle) o.startAt[i] = machine.Clock() - begin;
      if (o.stopAt[i] < 0 && step == VelocityStep::SpeedDownStart) o.stopAt[i] = machine.Clock() - begin;
    }
    // The extra half second lets a second, unwanted finish be counted. Comparing endAt with
    // maxSeconds makes sure that the end is moved once; otherwise it would slide on with each
    // frame.
    if (o.finishes > 0 && endAt == maxSeconds) endAt = machine.Clock() - begin + 0.5;
  }
  for (int i = 0; i < 3; ++i) {
    const auto& strip = machine.Reel(i).strip();
    o.order[i] = strip.Order();
    // Positions are stored by item number, whereas order holds item numbers from the top of the
    // strip down; the two arrays are not indexed alike.
    for (int item = 0; item < strip.ItemCount(); ++item) o.positions[i].push_back(strip.Position(item));
  }
  return o;
}

void ExpectSameOutcome(const Observed& a, const Observed& b) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.order[i], b.order[i]) << "reel " << i;
    // A failed ASSERT leaves only this helper, not the calling test. It is needed before the loop
    // below, which reads both vectors by the size of the first.
    ASSERT_EQ(a.positions[i].size(), b.positions[i].size());
    for (size_t k = 0; k < a.positions[i].size(); ++k) EXPECT_NEAR(a.positions[i][k], b.positions[i][k], 1e-2);
  }
  EXPECT_EQ(a.finished, b.finished);
}

// Checks the schedule: reel i starts at 0.3 * i and begins to stop at 2.2 + 0.8 * i seconds. For
// the last reel at 20 frames a second that allows a start from 0.6 to 0.65 and a stop from 3.75 to
// 3.85.
TEST(SlotMachineModelTest, CoinSpinAtTwoFrameRates) {
  std::vector<Observed> runs;
  for (float dt : {1.0f / 60, 1.0f / 20}) {
    SlotMachineModel machine(kSize);
    const Observed o = RunSpin(machine, Result("Coin", "Coin", "Coin", RewardType::RewardTypeGold), dt);
    for (int i = 0; i < 3; ++i) {
      // Seen at the end of the frame in which it happened; a reel counts the
      // frame that brings its stop order, so its stop may lead by a frame.
      EXPECT_GE(o.startAt[i], 0.3 * i - 1e-6) << dt;
      EXPECT_LE(o.startAt[i], 0.3 * i + dt + 1e-6) << dt;
      EXPECT_GE(o.stopAt[i], 2.2 + 0.8 * i - dt - 1e-6) << dt;
      EXPECT_LE(o.stopAt[i], 2.2 + 0.8 * i + dt + 1e-6) << dt;
      // The Coin symbol (item 5) rests centred.
      EXPECT_NEAR(machine.Reel(i).strip().Position(5), machine.Reel(i).TargetCenterY(), 1e-3) << dt;
      EXPECT_EQ(machine.Reel(i).ItemAtRest(), 5);
    }
    EXPECT_EQ(o.restOrder, (std::vector<int>{0, 1, 2})) << dt;
    EXPECT_EQ(o.finishes, 1) << dt;
    EXPECT_EQ(o.finished.meta.type, RewardType::RewardTypeGold);
    // Reel 3 stops at 3.8 s; rests 0.5 s later plus at most a cycle plus 0.76 s.
    EXPECT_GE(o.finishAt, 3.8 + 0.5 + 0.76 - 1e-6);
    // The upper bound adds the longest run-out, a full cycle of eight items at 5800 px/s, and two
    // frames of slack for events that are noticed only at frame ends.
    EXPECT_LE(o.finishAt, 3.8 + 0.5 + 8 * kSize / 5800.0 + 0.76 + 2 * dt);
    EXPECT_FALSE(machine.IsSpinning());
    runs.push_back(o);
  }
  ExpectSameOutcome(runs[0], runs[1]);
}

TEST(SlotMachineModelTest, EverySymbolAndMixedResultsRestInOrderAtBothFrameRates) {
  std::vector<SlotFinalShowMeta> results;
  for (std::string_view t : Constant::Slot::Texts) results.push_back(Result(std::string(t), std::string(t), std::string(t)));
  // A fixed seed gives the same twelve mixed results on each run, so a failure can be repeated.
  SeededSlotRandom random(31);
  for (int i = 0; i < 12; ++i) {
    auto [t1, t2, t3] = UI::Slot::SlotDraw::EmptySymbols(random);
    results.push_back(Result(t1, t2, t3));
  }
  for (const SlotFinalShowMeta& final : results) {
    // Each frame rate gets its own machine, since a second spin on the same one would begin from
    // the first one's resting order.
    SlotMachineModel fast(kSize), slow(kSize);
    const Observed a = RunSpin(fast, final, 1.0f / 60);
    const Observed b = RunSpin(slow, final, 1.0f / 20);
    const std::string name = final.t1 + "=" + final.t2 + "=" + final.t3;
    EXPECT_EQ(a.restOrder, (std::vector<int>{0, 1, 2})) << name;
    EXPECT_EQ(b.restOrder, (std::vector<int>{0, 1, 2})) << name;
    EXPECT_EQ(a.finishes, 1) << name;
    EXPECT_EQ(b.finishes, 1) << name;
    const std::string* targets[3] = {&final.t1, &final.t2, &final.t3};
    for (int i = 0; i < 3; ++i) {
      // IndexOf gives an optional that is dereferenced unchecked, so the results listed above must
      // hold known symbols only.
      const int item = *Constant::Slot::IndexOf(*targets[i]);
      EXPECT_NEAR(fast.Reel(i).strip().Position(item), fast.Reel(i).TargetCenterY(), 1e-3) << name;
    }
    ExpectSameOutcome(a, b);
  }
}

TEST(SlotMachineModelTest, SecondSpinFinishesOnceAfterItsOwnThirdReel) {
  SlotMachineModel machine(kSize);
  const Observed first = RunSpin(machine, Result("DB", "DB", "DB", RewardType::RewardTypeDB), 1.0f / 60);
  ASSERT_EQ(first.finishes, 1);
  const Observed second = RunSpin(machine, Result("Mob", "7", "Bingo"), 1.0f / 60);
  EXPECT_EQ(second.finishes, 1);
  EXPECT_EQ(second.restOrder, (std::vector<int>{0, 1, 2}));
  // No frame slack is needed: RunSpin goes on for at least half a second after the first finish,
  // so the second spin starts that much later than the time subtracted here.
  EXPECT_GE(second.finishAt - first.finishAt, 3.8 + 0.5 + 0.76);
  EXPECT_EQ(second.finished.t2, "7");
}

TEST(SlotMachineModelTest, ASpinUnderWayRefusesAnother) {
  testsupport::QuietLog quiet;
  SlotMachineModel machine(kSize);
  ASSERT_TRUE(machine.StartSpin(Result("Coin", "Coin", "Coin")));
  // At 0.5 s the first two reels have started and the third, due at 0.6, has not. The refused call
  // must also leave the held result as it was.
  machine.Update(0.5f);
  EXPECT_FALSE(machine.StartSpin(Result("DS", "DS", "DS")));
  EXPECT_EQ(machine.final().t1, "Coin");
}

TEST(SlotMachineModelTest, MissingTargetsFinishAsAnEmptyResult) {
  testsupport::QuietLog quiet;
  // One unknown symbol is enough to drop the whole result: in the second case only the middle one
  // is bad, yet the Gold kind is lost too.
  for (const SlotFinalShowMeta& bad : {Result("", "", "", RewardType::RewardTypeCoupon),
                                       Result("Coin", "Gold", "Coin", RewardType::RewardTypeGold)}) {
    SlotMachineModel machine(kSize);
    // Capturing has to be on before RunSpin, because the refusal is logged during the run.
    // StartSpin itself still returns true, as RunSpin expects.
    engine::Log::Capture(true);
    const Observed o = RunSpin(machine, bad, 1.0f / 60);
    EXPECT_NE(engine::Log::Captured().find("refused"), std::string::npos);
    engine::Log::Capture(false);
    EXPECT_EQ(o.finishes, 1);
    EXPECT_EQ(o.finished.meta.type, RewardType::RewardTypeNone);
    EXPECT_TRUE(Constant::Slot::IndexOf(o.finished.t1).has_value());
    // Neighbouring reels must differ, so the replacement cannot look like three of a kind.
    EXPECT_NE(o.finished.t1, o.finished.t2);
    EXPECT_NE(o.finished.t2, o.finished.t3);
  }
}

TEST(SlotMachineModelTest, AFrameThatSwallowsTheSpeedUpStillEnds) {
  testsupport::QuietLog quiet;
  SlotMachineModel machine(kSize);
  int finishes = 0;
  machine.OnSlotFinish = [&](const SlotFinalShowMeta&) { ++finishes; };
  ASSERT_TRUE(machine.StartSpin(Result("7", "7", "7")));
  machine.Update(3.0f);  // the stop order comes before any reel allows it
  // The cap of 600 frames, ten seconds, turns a spin that never ends into a failed check.
  for (int i = 0; i < 60 * 10 && finishes == 0; ++i) machine.Update(1.0f / 60);
  EXPECT_EQ(finishes, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(machine.Reel(i).strip().Position(6), machine.Reel(i).TargetCenterY(), 1e-3);
}

TEST(SlotMachineModelTest, LayoutKeepsTheRestOrderSound) {
  // Reels stop 0.8 s apart and then run at most one cycle of the eight
  // symbols at 5800 px/s before they rest: that cycle must stay below the
  // stop interval, which bounds the item size at 580.
  EXPECT_FLOAT_EQ(SlotMachineModel::MaxOrderedItemSize,
                  Constant::Slot::StopInterval * UI::Slot::SpinStripModel::RunOutVelocity / Constant::Slot::SymbolCount);
  // Worked out: 0.8 s * 5800 px/s / 8 symbols = 580 px.
  EXPECT_FLOAT_EQ(SlotMachineModel::MaxOrderedItemSize, 580);
  EXPECT_LT(Constant::Slot::SymbolCount * SlotMachineModel::LayoutItemSize / UI::Slot::SpinStripModel::RunOutVelocity,
            Constant::Slot::StopInterval);
  EXPECT_TRUE(SlotMachineModel::IsItemSizeSound(SlotMachineModel::LayoutItemSize));
  // The bound itself is excluded: at 580 a cycle takes 8 * 580 / 5800 = 0.8 s, exactly the stop
  // interval, which leaves no margin before the next reel.
  EXPECT_FALSE(SlotMachineModel::IsItemSizeSound(580));
  EXPECT_FALSE(SlotMachineModel::IsItemSizeSound(0));
}

TEST(SlotMachineModelTest, TooLargeItemsCanRestOutOfOrderButStillFinishOnce) {
  testsupport::QuietLog quiet;
  SeededSlotRandom random(8);
  int outOfOrder = 0;
  for (int i = 0; i < 24; ++i) {
    // At 1200 px a cycle takes 8 * 1200 / 5800, about 1.66 s, or two stop intervals, so a reel
    // with a long run-out can be overtaken by the next.
    SlotMachineModel machine(1200);
    auto [t1, t2, t3] = UI::Slot::SlotDraw::EmptySymbols(random);
    const Observed o = RunSpin(machine, Result(t1, t2, t3), 1.0f / 60, 14);
    EXPECT_EQ(o.finishes, 1);
    EXPECT_EQ(o.restOrder.size(), 3u);
    // Adds 1 for each spin whose rest order is not 0, 1, 2. A single spin may well keep the order,
    // hence the sum over 24 seeded draws.
    outOfOrder += o.restOrder != std::vector<int>{0, 1, 2};
  }
  EXPECT_GT(outOfOrder, 0) << "the bound on the item size is what keeps the order";
}

}  // namespace
