// The per-frame UI walk: it reaches every update hook and playing clip on
// stage, and nothing else once it has seen which components have no hook.
#include "gui_fixture.h"

namespace guitest {
namespace {

struct Ticker : gui::Component {
  int ticks = 0;
  void OnUpdate() override { ++ticks; }
};

class UpdateWalkTest : public GuiFixture {
 protected:
  // A wide and deep tree of plain components (no hooks), like a round page.
  gui::Component* BuildIdleTree(int branches, int depth) {
    auto top = gui::MakeObject<gui::Component>();
    gui::Component* raw = root()->AddChild(std::move(top));
    std::vector<gui::Component*> level{raw};
    for (int d = 0; d < depth; ++d) {
      std::vector<gui::Component*> next;
      for (gui::Component* p : level)
        for (int b = 0; b < branches; ++b) next.push_back(p->AddChild(gui::MakeObject<gui::Component>()));
      level = std::move(next);
    }
    leaves = level;
    return raw;
  }
  std::vector<gui::Component*> leaves;
};

TEST_F(UpdateWalkTest, OnlyHooksAreVisitedOnceKnown) {
  BuildIdleTree(6, 3);  // 1 + 6 + 36 + 216 components
  Ticker* ticker = leaves[100]->AddChild(gui::MakeObject<Ticker>());
  clock.Step();  // the first frame learns which have no hook
  EXPECT_GE(gui::LastUpdateVisits(), 259);
  EXPECT_EQ(ticker->ticks, 1);
  clock.StepFrames(5);
  EXPECT_EQ(gui::LastUpdateVisits(), 1);
  EXPECT_EQ(ticker->ticks, 6);
}

TEST_F(UpdateWalkTest, HooksFollowTheirObjectThroughMovesAndRemoval) {
  BuildIdleTree(4, 2);
  Ticker* ticker = leaves[0]->AddChild(gui::MakeObject<Ticker>());
  clock.StepFrames(2);
  ASSERT_EQ(gui::LastUpdateVisits(), 1);

  // Moved to another branch: still updated, nothing else visited.
  leaves[15]->AddChild(static_cast<gui::Object*>(ticker));
  clock.StepFrames(2);
  EXPECT_EQ(gui::LastUpdateVisits(), 1);
  EXPECT_EQ(ticker->ticks, 4);

  // Off stage: not updated; back on stage: updated again.
  gui::Owned<gui::Object> held = ticker->RemoveFromParent();
  clock.StepFrames(3);
  EXPECT_EQ(gui::LastUpdateVisits(), 0);
  EXPECT_EQ(ticker->ticks, 4);
  leaves[3]->AddChild(std::move(held));
  clock.Step();
  EXPECT_EQ(ticker->ticks, 5);

  // A subtree holding it disposed: the counts leave with it.
  leaves[3]->parent()->Dispose();
  clock.StepFrames(2);
  EXPECT_EQ(gui::LastUpdateVisits(), 0);
}

TEST_F(UpdateWalkTest, NewComponentsAreLearnedWhenAdded) {
  gui::Component* top = BuildIdleTree(3, 2);
  clock.StepFrames(2);
  ASSERT_EQ(gui::LastUpdateVisits(), 0);
  // A built subtree arrives: its components are visited once, then not.
  auto branch = gui::MakeObject<gui::Component>();
  for (int i = 0; i < 5; ++i) branch->AddChild(gui::MakeObject<gui::Component>());
  Ticker* ticker = branch->AddChild(gui::MakeObject<Ticker>());
  top->AddChild(std::move(branch));
  clock.Step();
  EXPECT_EQ(gui::LastUpdateVisits(), 7);
  clock.Step();
  EXPECT_EQ(gui::LastUpdateVisits(), 1);
  EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(UpdateWalkTest, OnlyPlayingClipsAreAdvanced) {
  BuildIdleTree(3, 2);
  auto clip = gui::MakeObject<gui::MovieClip>();
  clip->SetFrames({{"star"}, {"coin"}, {"gift"}});
  clip->SetInterval(0.1f);
  gui::MovieClip* mc = leaves[4]->AddChild(std::move(clip));
  clock.StepFrames(2);
  EXPECT_EQ(gui::LastUpdateVisits(), 1);

  bool ended = false;
  mc->PlayOnce([&] { ended = true; });
  for (int i = 0; i < 60 && !ended; ++i) clock.Step();
  ASSERT_TRUE(ended);
  clock.Step();
  EXPECT_EQ(gui::LastUpdateVisits(), 0);
  EXPECT_EQ(mc->frame(), 2);

  mc->SetFrame(0);
  mc->SetPlaying(true);
  clock.StepFrames(7);  // 7 frames of 1/60 s: one interval passed
  EXPECT_EQ(gui::LastUpdateVisits(), 1);
  EXPECT_EQ(mc->frame(), 1);
}

TEST_F(UpdateWalkTest, LoaderContentIsWalked) {
  // A loader shows the component its URL names: that content's hooks run
  // like any other child's.
  auto loader = gui::MakeObject<gui::Loader>();
  gui::Loader* l = root()->AddChild(std::move(loader));
  Ticker* inside = static_cast<gui::Component*>(l)->AddChild(gui::MakeObject<Ticker>());
  clock.StepFrames(3);
  EXPECT_EQ(inside->ticks, 3);
  EXPECT_GT(gui::LastUpdateVisits(), 0);
}

}  // namespace
}  // namespace guitest
