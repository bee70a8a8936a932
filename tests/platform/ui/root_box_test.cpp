// The layout checks' own helpers (support/root_box.h): the game's layout
// tests expect no overlap, so an overlap that cannot be seen would pass
// every one of them.
#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/ui/component.h"
#include "platform/ui/graph.h"
#include "platform/ui/root.h"
#include "support/root_box.h"

namespace guitest {
namespace {

using testsupport::Box;

// Checks where the box helpers place an object on the root, which boxes count as overlapping, and
// which objects count as drawn. Each fixture test starts from an empty 400 by 400 holder at (100,
// 50), and AddGraph puts graphs into it in holder coordinates, so an expected root edge is the
// graph's own position plus that offset. The overlap cases compare literal boxes and need no
// stage, so they run without the fixture.
class RootBoxTest : public GuiFixture {
 protected:
  // A holder at (100, 50) on the root.
  void SetUp() override {
    GuiFixture::SetUp();
    auto holder = gui::MakeObject<gui::Component>();
    holder->SetName("holder");
    holder->SetXY(100, 50);
    holder->SetSize(400, 400);
    // Ownership moves to the root here; holder_ is a plain pointer that holds good while the
    // holder stays in the tree.
    holder_ = root()->AddChild(std::move(holder));
  }
  gui::Graph* AddGraph(const std::string& name, float x, float y, float w, float h) {
    auto graph = gui::MakeObject<gui::Graph>();
    graph->SetName(name);
    graph->SetXY(x, y);
    graph->SetSize(w, h);
    return holder_->AddChild(std::move(graph));
  }
  gui::Component* holder_ = nullptr;
};

TEST_F(RootBoxTest, ABoxIsInRootCoordinatesWithItsEdgesInOrder) {
  // (10, 20) in the holder is (110, 70) on the root; adding 30 by 40 gives the far edges 140 and
  // 110.
  const Box box = testsupport::RootBox(AddGraph("a", 10, 20, 30, 40));
  EXPECT_FLOAT_EQ(box.left, 110);
  EXPECT_FLOAT_EQ(box.top, 70);
  EXPECT_FLOAT_EQ(box.right, 140);
  EXPECT_FLOAT_EQ(box.bottom, 110);
  EXPECT_FLOAT_EQ(box.width(), 30);
  EXPECT_FLOAT_EQ(box.height(), 40);

  gui::Graph* flipped = AddGraph("flipped", 10, 20, 30, 40);
  // A scale of -1 puts the graph's own right edge at the smaller root x. Unless the edges were put
  // back in order, the width would come out as -30.
  flipped->SetScale(-1, 1);
  const Box mirrored = testsupport::RootBox(flipped);
  EXPECT_LT(mirrored.left, mirrored.right) << "a flipped object keeps left before right";
  EXPECT_FLOAT_EQ(mirrored.width(), 30);

  const Box byPath = testsupport::RootBoxAt("holder/a");
  EXPECT_FLOAT_EQ(byPath.left, 110);
  EXPECT_FLOAT_EQ(byPath.bottom, 110);
}

TEST_F(RootBoxTest, AMissingObjectIsAnEmptyBoxAndAFailure) {
  // Starts with a width and height of 2, so the zeros below can only come from the assignment.
  Box box{1, 2, 3, 4};
  EXPECT_NONFATAL_FAILURE(box = testsupport::RootBoxAt("holder/none"), "holder/none");
  EXPECT_FLOAT_EQ(box.width(), 0);
  EXPECT_FLOAT_EQ(box.height(), 0);
}

TEST(RootBoxOverlapTest, BoxesOverlapOnlyWhenTheyShareArea) {
  const Box a{0, 0, 100, 100};
  const struct {
    Box other;
    bool overlap;
    const char* what;
  } cases[] = {
      {{50, 50, 150, 150}, true, "a shared corner"},
      {{20, 20, 40, 40}, true, "one inside the other"},
      {{-10, 40, 110, 60}, true, "a band across"},
      {{100, 0, 200, 100}, false, "touching on the right"},
      {{0, 100, 100, 200}, false, "touching below"},
      {{120, 0, 200, 100}, false, "apart"},
      {{0, -50, 100, -1}, false, "above"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testsupport::Overlap(a, c.other), c.overlap) << c.what;
    EXPECT_EQ(testsupport::Overlap(c.other, a), c.overlap) << c.what << ", the other way round";
  }
}

TEST_F(RootBoxTest, WhatAnObjectDrawsIsItsShownLeavesLessTheSkipped) {
  // The holder itself is 400 wide, yet with no leaf under it the box stays empty.
  EXPECT_FLOAT_EQ(testsupport::DrawnBox(holder_).width(), 0) << "a holder alone draws nothing";
  AddGraph("a", 10, 20, 30, 40);
  AddGraph("b", 200, 100, 50, 10);
  AddGraph("hidden", 300, 300, 90, 90)->SetVisible(false);
  auto inner = gui::MakeObject<gui::Component>();
  inner->SetXY(0, 300);
  gui::Component* nested = holder_->AddChild(std::move(inner));
  auto deep = gui::MakeObject<gui::Graph>();
  deep->SetXY(5, 5);
  deep->SetSize(10, 10);
  nested->AddChild(std::move(deep));

  // a: 110..140 x 70..110; b: 300..350 x 150..160; the nested one:
  // 105..115 x 355..365; the hidden one (400..490 x 350..440) is left out.
  const Box box = testsupport::DrawnBox(holder_);
  EXPECT_FLOAT_EQ(box.left, 105);
  EXPECT_FLOAT_EQ(box.top, 70);
  EXPECT_FLOAT_EQ(box.right, 350);
  EXPECT_FLOAT_EQ(box.bottom, 365);

  std::vector<gui::Object*> drawn;
  // Skipping the nested component skips its deep graph as well; otherwise a third, unnamed entry
  // would join the list.
  testsupport::DrawnObjects(holder_, nested, drawn);
  std::vector<std::string> names;
  for (const gui::Object* o : drawn) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace guitest
