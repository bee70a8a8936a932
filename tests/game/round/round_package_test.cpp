// The round's items of the "game" package carry every child, controller
// and transition the round's code looks up.
#include "game/round/round_fixture.h"

#include "platform/ui/package.h"

namespace roundui {
namespace {

// One row of the table below. Child paths start at the item's own root, and a transition entry may
// leave its path empty just as a controller entry may.
struct ItemNeeds {
  const char* item;
  std::vector<const char*> children;
  std::vector<const char*> controllers;   // "path:name", path empty for the item itself
  std::vector<const char*> transitions;   // "path:name"
};

// Cuts at the first colon: "bingo/bingo:type" gives {"bingo/bingo", "type"} and ":mode" gives {"",
// "mode"}. Without a colon, npos + 1 wraps to 0 and both halves are the whole entry, so every
// entry needs its colon.
std::pair<std::string, std::string> Split(const std::string& entry) {
  const size_t colon = entry.find(':');
  return {entry.substr(0, colon), entry.substr(colon + 1)};
}

// Builds each item on its own, with no round started. A row with empty lists still checks that the
// item can be created and is a component.
TEST_F(RoundTest, TheRoundsItemsHaveEveryPartTheCodeUses) {
  const std::vector<ItemNeeds> needs = {
      {"game",
       {"slot_holder", "ball_container", "ball_container/list", "ball_container/big_container",
        "ball_container/ball_left/ballLeft_txt", "container_mid", "container_mid_2", "game_items", "nav_bar",
        "top_layer", "switch", "switch/card_top", "switch/card_bottom", "testBtn"},
       {":mode", "top_layer:c1"},
       {}},
      {"card", {"cardGroup_front", "cardGroup_back"}, {":state"}, {}},
      {"cardGrid", {"col_1", "col_2", "col_3", "col_4", "col_5", "col_1/r1", "col_5/r5"}, {}, {}},
      {"cell",
       {"title", "select", "bingo", "bingo/bingo", "items_holder/reward", "items_holder/reward/icon",
        "items_holder/reward/n5"},
       {":state", "bingo/bingo:type"},
       {"select:come", "bingo:come", "items_holder/reward:come", "items_holder/reward:come2",
        "items_holder/reward:out", "items_holder/reward/n5:come"}},
      {"gameItems",
       {"game_items", "game_items/light", "max_bg", "max_bg/n21", "n15/n15"},
       {":state", ":type", "max_bg/n21:type"},
       {"max_bg:out"}},
      {"ball", {"title"}, {":group", ":type"}, {}},
      {"bigBall", {"title"}, {":group", ":type"}, {":come"}},
      {"gridTopLayer", {"effect"}, {}, {"effect:come", "effect:come_out"}},
      {"bottomRewardGet", {"body/label"}, {":type"}, {":come"}},
      {"ready", {}, {}, {":come"}},
      {"roundOver", {}, {}, {":come"}},
      {"LeaveTipsWindow", {"base_dialog2"}, {}, {}},
  };
  for (const ItemNeeds& need : needs) {
    SCOPED_TRACE(need.item);
    gui::Owned<gui::Object> obj = gui::Package::CreateObject("game", need.item);
    ASSERT_NE(obj, nullptr);
    gui::Component* c = obj->asComponent();
    ASSERT_NE(c, nullptr);
    // EXPECT rather than ASSERT, so one run reports all the missing children of an item.
    for (const char* path : need.children) EXPECT_NE(c->FindChildByPath(path), nullptr) << path;
    for (const char* entry : need.controllers) {
      const auto [path, name] = Split(entry);
      // An empty path means the item itself. The ASSERT below guards the dereference of holder,
      // and its failure ends the whole test, leaving later rows unchecked.
      gui::Object* holder = path.empty() ? c : c->FindChildByPath(path);
      ASSERT_NE(holder, nullptr) << entry;
      EXPECT_NE(holder->asComponent()->FindController(name), nullptr) << entry;
    }
    for (const char* entry : need.transitions) {
      // The transition is looked up on the child at the path: "select:come" needs "come" on
      // "select", not on the cell.
      const auto [path, name] = Split(entry);
      gui::Object* holder = path.empty() ? c : c->FindChildByPath(path);
      ASSERT_NE(holder, nullptr) << entry;
      EXPECT_NE(holder->asComponent()->FindTransition(name), nullptr) << entry;
    }
  }
  // Icons are looked up by URL without being created; an empty type counts as missing.
  for (const char* icon : {"rewardGold", "rewardUSD", "rewardGoldMore", "rewardUSDMore", "item_tripple",
                           "item_anydaub", "item_musthit"})
    EXPECT_FALSE(gui::Package::ItemType(std::string("ui://game/") + icon).empty()) << icon;
}

}  // namespace
}  // namespace roundui
