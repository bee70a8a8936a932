// The multiplier row on its own (the multiplier panel and the extra-ball
// dialog drive it the same way), and the developer's test scene of it.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/package.h"
#include "platform/ui/panel.h"
#include "platform/ui/root.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/random/random_item.h"
#include "rewards/random/random_row.h"
#include "rewards/random/test_random.h"
#include "rewards/slot/slot_fixture.h"

namespace slotui {
namespace {

using UI::RandomWin::RandomItem;
using UI::RandomWin::RandomRow;

// The parameter is the frame length in seconds, so the same spins run at 60 and at 20 frames a
// second.
class RandomRowTest : public SlotTest, public ::testing::WithParamInterface<double> {
 protected:
  // Returns null if the package cannot build the row. Otherwise the root takes ownership and the
  // caller gets a plain pointer to it.
  RandomRow* MakeRow() {
    gui::Owned<RandomRow> made = gui::Package::CreateObjectAs<RandomRow>("random", "randomRow");
    if (!made) return nullptr;
    RandomRow* row = gui::Root::Instance()->AddChild(std::move(made));
    // The frame hook drives the row. It holds a handle instead of the pointer, so a frame that
    // comes after the row is gone does nothing.
    host_->onFrame = [ref = row->handleAs<RandomRow>()](float dt) {
      if (RandomRow* r = ref.get()) r->Update(dt);
    };
    return row;
  }
};

TEST_P(RandomRowTest, SpinsToTheTargetAndReportsOnce) {
  clock_.SetFrameSeconds(GetParam());
  RandomRow* row = MakeRow();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Item(2)->GetValue(), 1) << "x? is worth 1";
  // One row serves all four targets, so each later spin starts from where the last one rested.
  for (const char* target : {"5", "3", "?", "9"}) {
    int finishes = 0;
    // Set anew in each round because it refers to that round's own counter.
    row->OnFinish = [&] { ++finishes; };
    row->StartSpin(target, 0);
    Run(1.6);
    ASSERT_TRUE(row->AllowStop()) << target;
    row->StopSpin(0, true);
    Run(5);
    EXPECT_EQ(finishes, 1) << target;
    // "?" reads 1; a value no cell holds is clamped to one that does.
    const int expected = std::string(target) == "?" ? 1 : std::string(target) == "9" ? 5 : std::stoi(target);
    ASSERT_NE(row->CenterItem(), nullptr);
    EXPECT_EQ(row->CenterItem()->GetValue(), expected) << target;
    EXPECT_NEAR(row->CenterItem()->x(), row->CenterTargetX, 0.01f) << target;
  }
  EXPECT_EQ(row->Item(2)->GetValue(), 1);
  EXPECT_EQ(row->model()->CellText(2), "1") << "the x? cell shows x1 once the row has spun";
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, RandomRowTest, ::testing::Values(1.0 / 60, 1.0 / 20));

TEST_F(SlotTest, TheRowsTestSceneSpinsToThreeOnATap) {
  engine::GameObject* go = engine::GameObject::Create("TestRandom");
  go->AddComponent<gui::UIPanel>("random", "testRandom");
  auto* test = go->AddComponent<UI::RandomWin::TestRandom>();
  // The row is looked up only after one frame has run.
  clock_.Step();
  ASSERT_NE(test->row(), nullptr);
  ASSERT_TRUE(Click("testRandom/n1"));
  Run(6);
  ASSERT_NE(test->row()->CenterItem(), nullptr);
  EXPECT_EQ(test->row()->CenterItem()->GetValue(), 3);
  EXPECT_FALSE(test->row()->model()->strip().spinning());
}

}  // namespace
}  // namespace slotui
