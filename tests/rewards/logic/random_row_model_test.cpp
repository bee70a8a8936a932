/*
 * Spins the multiplier row in simulated time and checks where it stops. Spin feeds the model fixed
 * time steps, asks for the stop and records when the target was caught, when the finish callback
 * came and how the cells ended up. The tests compare these records across targets and frame rates.
 */
#include "rewards/logic/random_row_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "support/quiet_log.h"

namespace {

using UI::RandomWin::RandomRowModel;
using UI::Slot::VelocityStep;

constexpr float kSize = 130;

// The times stay at -1 until their event is seen.
struct RowRun {
  int finishes = 0;
  double catchAt = -1;
  double finishAt = -1;
  std::vector<int> order;
  std::vector<float> positions;
};

// As the multiplier panel drives it: start at once, stop 1.6 s later.
RowRun Spin(RandomRowModel& row, const std::string& target, float dt) {
  RowRun run;
  // Set before the spin starts so that no finish can be missed.
  row.OnFinish = [&] {
    ++run.finishes;
    run.finishAt = row.strip().Clock();
  };
  EXPECT_TRUE(row.StartSpin(target, 0));
  bool stopped = false;
  // The 8 s limit ends the loop when a spin fails to finish; finishes then stays 0 and the
  // caller's check reports it.
  while (row.strip().Clock() < 8 && run.finishes == 0) {
    row.Update(dt);
    // The small tolerance absorbs rounding in the summed time steps, which could otherwise delay
    // the stop by a frame. A refused stop is tried again on the next frame.
    if (!stopped && row.strip().Clock() >= 1.6 - 1e-6 && row.AllowStop()) stopped = row.StopSpin(0, true);
    if (stopped && run.catchAt < 0 && row.strip().velocityStep() == VelocityStep::Idle) run.catchAt = row.strip().Clock();
  }
  run.order = row.strip().Order();
  for (int i = 0; i < row.strip().ItemCount(); ++i) run.positions.push_back(row.strip().Position(i));
  return run;
}

TEST(RandomRowModelTest, CellsStartAsX3X4QX5X2) {
  RandomRowModel row(kSize);
  const std::vector<std::string> texts{"3", "4", "?", "5", "2"};
  const std::vector<int> values{3, 4, 1, 5, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(row.CellText(i), texts[i]);
    EXPECT_EQ(row.CellValue(i), values[i]);
  }
  // With 130 wide cells this is 520, and the centre target below is 195.
  EXPECT_FLOAT_EQ(row.ContainerPositionX(), 4 * kSize);
  EXPECT_FLOAT_EQ(row.CenterTargetX(), 1.5f * kSize);
  EXPECT_FLOAT_EQ(row.strip().Position(2), 1.5f * kSize);  // "?" in the middle at rest
}

TEST(RandomRowModelTest, EachMultiplierStopsCentredAtBothFrameRates) {
  // cell holding each value 1..5
  const std::vector<std::pair<std::string, int>> targets{{"1", 2}, {"2", 4}, {"3", 0}, {"4", 1}, {"5", 3}};
  for (const auto& [target, cell] : targets) {
    RowRun runs[2];
    int k = 0;
    for (float dt : {1.0f / 60, 1.0f / 20}) {
      RandomRowModel row(kSize);
      runs[k] = Spin(row, target, dt);
      EXPECT_EQ(runs[k].finishes, 1) << target << " " << dt;
      EXPECT_EQ(row.TargetValue(), std::stoi(target));
      EXPECT_NEAR(row.strip().Position(cell), row.CenterTargetX(), 1e-3) << target << " " << dt;
      // Both times are read at frame ends, so the one second between catch and finish may be off
      // by one step.
      EXPECT_NEAR(runs[k].finishAt - runs[k].catchAt, 1.0, dt + 1e-6);
      ++k;
    }
    // The final layout must not depend on the frame rate, so 60 and 20 steps a second have to
    // agree.
    EXPECT_EQ(runs[0].order, runs[1].order) << target;
    for (size_t i = 0; i < runs[0].positions.size(); ++i) {
      EXPECT_NEAR(runs[0].positions[i], runs[1].positions[i], 1e-2) << target;
    }
  }
}

TEST(RandomRowModelTest, QuestionMarkCellTurnsIntoOne) {
  RandomRowModel row(kSize);
  const RowRun run = Spin(row, "1", 1.0f / 60);
  EXPECT_EQ(run.finishes, 1);
  // Only the text changes here; the cell was already worth 1 before the spin.
  EXPECT_EQ(row.CellText(2), "1");
  EXPECT_EQ(row.CellValue(2), 1);
  EXPECT_NEAR(row.strip().Position(2), row.CenterTargetX(), 1e-3);
}

TEST(RandomRowModelTest, TargetsNoCellHoldsStillStop) {
  testsupport::QuietLog quiet;
  // The target is clamped before the spin, 9 to 5 and the others to 1, so the row has a real cell
  // to stop at.
  const std::vector<std::pair<std::string, int>> cases{{"9", 5}, {"0", 1}, {"", 1}, {"x", 1}, {"-3", 1}};
  for (const auto& [target, value] : cases) {
    RandomRowModel row(kSize);
    const RowRun run = Spin(row, target, 1.0f / 60);
    EXPECT_EQ(run.finishes, 1) << "'" << target << "'";
    EXPECT_EQ(row.TargetValue(), value) << "'" << target << "'";
  }
}

}  // namespace
