// The phone-piece claims on the virtual clock: the won piece flies into its
// side of the phone, or three phones burst and fly into three drawn pieces;
// the pieces reach the record and the round's tally once, whether the
// claim's overlay stays, goes early or was never there.
#include <cmath>
#include <string>
#include <vector>

#include "data/records/game_reward_mgr.h"
#include "platform/ui/controller.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/text_field.h"
#include "platform/ui/transition.h"
#include "rewards/iphone/iphone_fun_util.h"
#include "rewards/iphone/puzzle_claim_window.h"
#include "rewards/iphone/puzzle_claim_window_big.h"
#include "rewards/iphone/puzzle_fixture.h"
#include "rewards/iphone/puzzle_mask.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_main.h"
#include "support/shot_image.h"

namespace puzzletest {
namespace {

using Constant::RewardType;
using UI::Iphone::IphoneFunUtil;

// The claims run either from a slot spin and a click on the claim button, or straight through
// IphoneFunUtil::Normal and SwitchBig with a container and an end callback. Run and RunUntil move
// the time, and between steps the tests compare the owned set, the tally, the views on screen and
// the positions of the flying objects. A single piece is owned when it starts to fly and tallied
// when the claim ends. Three pieces are drawn, owned and tallied together when the phones land,
// and their views leave later.
constexpr const char* kSingleClaim = "slotMain/randomWindowWrapper/single/base_dialog/dialog_button";

// The name is looked up anywhere in the tree and the first match wins, so with several objects of
// one name, such as the three phones, use FindAll instead. Returns null when there is no match.
gui::Object* FindObject(const std::string& name) {
  const auto paths = gui::TestDriver::FindAll(name);
  return paths.empty() ? nullptr : gui::TestDriver::Find(paths.front());
}
// Null means either that nothing has the name or that the object is of another type, so the result
// is asserted before use.
template <typename T>
T* FindAs(const std::string& name) {
  return dynamic_cast<T*>(FindObject(name));
}
int CountOf(const std::string& name) { return static_cast<int>(gui::TestDriver::FindAll(name).size()); }

// Centres are taken in root coordinates, because the objects compared sit under different parents:
// a piece in the overlay and its place in the phone's mask.
gui::Vec2 Center(const gui::Object* obj) { return UI::Iphone::PuzzleMask::RootCenter(obj); }
float Distance(gui::Vec2 a, gui::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

UI::Slot::SlotMeta PieceMeta(int num) {
  return UI::Slot::SlotMeta(0, RewardType::RewardTypeIPhone, 1, num, 0);
}

class IphoneClaimTest : public PuzzleTest {};

TEST_F(IphoneClaimTest, OnePieceFliesInThroughTheClaimWindow) {
  MakeClaimWorld();
  SpinTo(5);
  ASSERT_TRUE(RunToOverlay());
  // The piece is whatever the machine drew, so the rest of the test must work for both sides: 1 to
  // 15 are the front, 16 to 30 the back.
  const int num = machine()->final().meta.num;
  ASSERT_GE(num, 1);
  ASSERT_LE(num, 30);
  // Were the piece owned already, the wait for Owned(num) below would end at once and prove
  // nothing about the moment of the grant.
  ASSERT_FALSE(Owned(num));
  const bool front = num <= 15;

  ASSERT_TRUE(Click(kSingleClaim));
  ASSERT_TRUE(RunUntil([] { return FindObject("puzzleClaimWindow") != nullptr; }, 2));
  auto* view = FindAs<UI::Iphone::PuzzleClaimWindow>("puzzleClaimWindow");
  ASSERT_NE(view, nullptr);
  auto* single = FindAs<gui::Component>("singleReward");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->parent(), view->parent()) << "the overlay sits on the claim's container";
  EXPECT_GT(single->parent()->GetChildIndex(single), single->parent()->GetChildIndex(view));
  EXPECT_EQ(single->GetController("img")->selectedIndex(), 5);
  gui::Object* piece = single->FindChild("n6");
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->IsShownInHierarchy());
  EXPECT_FALSE(Owned(num)) << "the piece is granted when it flies, 1 s in";
  // The grant is due 1 s after the claim opens. This run stops at 0.6 s with the piece still at
  // rest, and the next wait gives up at 1.2 s.
  Run(0.6);
  Shot("one_piece_before");

  ASSERT_TRUE(RunUntil([&] { return Owned(num); }, 0.6));
  EXPECT_EQ(view->GetController("type")->selectedIndex(), front ? 0 : 1);
  gui::Component* mask = Mask(view, front ? "front" : "back");
  // Places count from 0 on each side: piece 20 is (20 - 1) % 15 = 4, the fifth place of the back.
  gui::Component* target = UI::Iphone::PuzzleMask::Piece(mask, (num - 1) % 15);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->GetTransition("change")->playing());
  const std::string side = front ? "Front" : "Back";
  // The size of the whole owned set serves as the count of one side only because this piece is the
  // first one owned.
  const std::string count = std::to_string(static_cast<int>(OwnedSet().size())) + "/15";
  EXPECT_EQ(view->GetChildAs<gui::TextField>("bottom_text")->text(), side + " " + count);
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 0) << "counted when the claim ends";
  Run(0.4);
  Shot("one_piece_flying");
  // This is 0.85 s after the grant: the piece has reached its place and faded out, but the claim
  // has not ended yet.
  Run(0.45);
  EXPECT_LT(Distance(Center(piece), Center(target)), 2.0f) << "the piece lands on its place";
  EXPECT_LT(piece->alpha(), 0.05f);
  {
    // The piece has landed: nothing of the fly-in stays over the phone.
    Shot("one_piece_landed");
    // No time passes between the two pictures, so hiding the overlay is the only change, and any
    // difference is something the overlay still draws. It is shown again so that the claim ends as
    // usual.
    single->SetVisible(false);
    Shot("one_piece_landed_alone");
    single->SetVisible(true);
    const testsupport::Image landed(ShotFile("one_piece_landed")), alone(ShotFile("one_piece_landed_alone"));
    ASSERT_TRUE(landed.ok() && alone.ok());
    int differ = 0;
    // Every second pixel in both directions is compared. A difference counts only when the three
    // channels together are more than 24 apart, which lets the nearly transparent piece pass.
    for (int y = 0; y < landed.height(); y += 2)
      for (int x = 0; x < landed.width(); x += 2) {
        const testsupport::Pixel a = landed.At(x, y), b = alone.At(x, y);
        differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;  // the piece's last trace
      }
    EXPECT_EQ(differ, 0);
  }

  ASSERT_TRUE(RunUntil([&] { return tally_.rewardDict().Get(RewardType::RewardTypeIPhone) == 1; }, 0.5));
  EXPECT_EQ(CountOf("puzzleClaimWindow"), 0);
  EXPECT_EQ(CountOf("singleReward"), 0);
  // The extra time would bring out a second grant, count or hide that comes late.
  Run(3);
  EXPECT_EQ(hides_, std::vector<bool>({true}));
  EXPECT_EQ(OwnedSet(), std::set<int>({num}));
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 1);
}

TEST_F(IphoneClaimTest, PieceSixteenIsTheFirstPieceOfTheBack) {
  // Pieces 1 and 2 are on the front and must not count in the back's text: 16 and 17 give "Back
  // 2/15".
  Own({1, 2, 17});
  gui::Component* container = MakeContainer();
  int ends = 0;
  IphoneFunUtil::Normal(container, PieceMeta(16), [&](bool isResume) {
    EXPECT_TRUE(isResume);
    ++ends;
  });
  Run(1.05);
  auto* view = FindAs<UI::Iphone::PuzzleClaimWindow>("puzzleClaimWindow");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetController("type")->selectedIndex(), 1);
  EXPECT_TRUE(Owned(16));
  gui::Component* back = Mask(view, "back");
  EXPECT_TRUE(back->FindChildByPath("n0")->asComponent()->GetTransition("change")->playing());
  EXPECT_TRUE(LooksOwned(back, 1)) << "piece 17";
  // Places 2 to 14 are pieces 18 to 30. Place 0 is left out, as its change is still playing.
  for (int i = 2; i < 15; ++i) EXPECT_FALSE(LooksOwned(back, i)) << i;
  EXPECT_EQ(view->GetChildAs<gui::TextField>("bottom_text")->text(), "Back 2/15");
  const gui::Vec2 n0 = Center(back->FindChild("n0"));
  // The fly's target is in the same root coordinates as Center, so the two can be compared
  // directly.
  EXPECT_FLOAT_EQ(view->targetPos.x, n0.x);
  EXPECT_FLOAT_EQ(view->targetPos.y, n0.y);
  Run(1.0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(container->numChildren(), 0) << "both views leave with the claim";
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 1);
}

TEST_F(IphoneClaimTest, ANullContainerGrantsAtOnceWithoutViews) {
  struct Case {
    bool big;
    int pieces;
  };
  // The single claim comes first and leaves one piece owned. The big one then draws with fewer
  // than 25 owned, so its three pieces are all new and the count grows by exactly 3.
  for (const Case c : {Case{false, 1}, Case{true, 3}}) {
    SCOPED_TRACE(c.big ? "three pieces" : "one piece");
    const int before = Puzzle().Count();
    const int64_t tally = tally_.rewardDict().Get(RewardType::RewardTypeIPhone);
    int ends = 0;
    auto end = [&](bool) { ++ends; };
    if (c.big) {
      IphoneFunUtil::SwitchBig(nullptr, end);
    } else {
      IphoneFunUtil::Normal(nullptr, PieceMeta(30), end);
    }
    EXPECT_EQ(Puzzle().Count(), before + c.pieces);
    EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), tally + c.pieces);
    Run(5);
    EXPECT_EQ(Puzzle().Count(), before + c.pieces) << "nothing is granted again later";
    EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), tally + c.pieces);
    // Without a container the end callback does not run, so a caller can't wait for it to carry
    // on.
    EXPECT_EQ(ends, 0);
    for (const char* name : {"puzzleClaimWindow", "puzzleClaimWindowBig", "singleReward", "flyPhone"})
      EXPECT_EQ(CountOf(name), 0) << name;
  }
  EXPECT_TRUE(Owned(30));
}

TEST_F(IphoneClaimTest, AContainerThatGoesEarlyStillGrantsAndCountsOnce) {
  struct Case {
    const char* name;
    bool big;
    double goneAt;
  };
  const Case cases[] = {{"one piece, before it flies", false, 0.5},
                        {"one piece, while it flies", false, 1.5},
                        {"three pieces, before the burst", true, 0.5},
                        {"three pieces, during the burst", true, 1.5},
                        {"three pieces, while they fly in", true, 2.3}};
  // The tally runs on through the cases, so the expected totals are 1, 2, 5, 8 and 11.
  int64_t tally = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Puzzle().Count();
    gui::Component* container = MakeContainer();
    int ends = 0;
    auto end = [&](bool) { ++ends; };
    if (c.big) {
      IphoneFunUtil::SwitchBig(container, end);
    } else {
      // The next number is sure to be missing only because the single claims run first and own 1,
      // then 2. After a random draw, before + 1 could be owned already and the count would not
      // grow.
      IphoneFunUtil::Normal(container, PieceMeta(before + 1), end);
    }
    Run(c.goneAt);
    // The container goes while the claim still has steps to come. The 6 s after it are long enough
    // for those steps to show up, or to run twice.
    container->Dispose();
    Run(6);
    const int pieces = c.big ? 3 : 1;
    tally += pieces;
    EXPECT_EQ(Puzzle().Count(), before + pieces);
    EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), tally);
    // A container that goes early still ends the claim with one callback, unlike a null container,
    // which gives none.
    EXPECT_EQ(ends, 1);
    for (const char* name : {"puzzleClaimWindow", "puzzleClaimWindowBig", "singleReward", "flyPhone"})
      EXPECT_EQ(CountOf(name), 0) << name;
  }
}

TEST_F(IphoneClaimTest, ThreePiecesBurstAndFlyInThroughTheClaimWindow) {
  std::set<int> owned;
  // 24 is the largest count at which only missing pieces are drawn. The three must come from 25 to
  // 30, all on the back, which makes its text go from 9/15 to 12/15.
  for (int n = 1; n <= 24; ++n) owned.insert(n);
  Own(owned);
  SetBigPhone(true);
  ASSERT_TRUE(IphoneFunUtil::IsOpenIphoneFun());
  MakeClaimWorld();
  SpinTo(5);
  ASSERT_TRUE(RunToOverlay());
  ASSERT_TRUE(Click(kSingleClaim));
  ASSERT_TRUE(RunUntil([] { return FindObject("puzzleClaimWindowBig") != nullptr; }, 2));
  auto* view = FindAs<UI::Iphone::PuzzleClaimWindowBig>("puzzleClaimWindowBig");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetChildAs<gui::TextField>("front_bottom_text")->text(), "15/15");
  EXPECT_EQ(view->GetChildAs<gui::TextField>("back_bottom_text")->text(), "9/15");
  EXPECT_TRUE(LooksOwned(Mask(view, "back"), 8)) << "piece 24";
  EXPECT_FALSE(LooksOwned(Mask(view, "back"), 9)) << "piece 25";
  auto* single = FindAs<gui::Component>("singleReward");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetController("img")->selectedIndex(), 6);
  const gui::Vec2 holder = Center(single->FindChild("mobile_holder"));

  // The wait ends as soon as all three phones exist, because their start on the holder can only be
  // measured before they spread.
  ASSERT_TRUE(RunUntil([] { return CountOf("flyPhone") == 3; }, 1.1));
  std::vector<gui::Object*> phones;
  for (const auto& path : gui::TestDriver::FindAll("flyPhone")) phones.push_back(gui::TestDriver::Find(path));
  for (gui::Object* p : phones) EXPECT_LT(Distance(Center(p), holder), 1.0f) << "the burst starts on the holder";
  Run(0.7);
  Shot("three_pieces_burst");
  // No piece is chosen for the record during the burst, so a test can't know the targets before
  // the landing.
  EXPECT_EQ(OwnedSet(), owned) << "drawn and granted only when they land";

  ASSERT_TRUE(RunUntil([&] { return OwnedSet().size() == 27; }, 2.5));
  const std::set<int> now = OwnedSet();
  std::vector<int> fresh;
  for (int n : now)
    if (!owned.count(n)) fresh.push_back(n);
  ASSERT_EQ(fresh.size(), 3u);
  for (int n : fresh) EXPECT_GE(n, 25) << "below 25 owned only missing pieces come";
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 3);
  EXPECT_EQ(view->GetChildAs<gui::TextField>("back_bottom_text")->text(), "12/15");
  EXPECT_TRUE(view->animItemList().empty());
  for (gui::Object* p : phones) {
    bool onAPiece = false;
    for (int n : fresh) {
      // The fresh pieces are all on the back, where n - 16 is the place counted from 0: piece 25
      // is place 9 and piece 30 is place 14.
      onAPiece |= Distance(Center(p), Center(UI::Iphone::PuzzleMask::Piece(Mask(view, "back"), n - 16))) < 2.0f;
    }
    EXPECT_TRUE(onAPiece) << "each phone lands on a drawn piece";
  }
  Shot("three_pieces_landed");
  {
    // Between and beside the phones only the claim's backdrop shows: no
    // disc where the burst began, no slot machine through it.
    const testsupport::Image shot(ShotFile("three_pieces_landed"));
    ASSERT_TRUE(shot.ok());
    int stray = 0;
    // One column runs down the middle and one along each edge, 600 rows each. A channel may be off
    // by the small tolerance before a pixel counts as stray.
    for (const int x : {360, 20, 700})
      for (int y = 260; y < 860; ++y) stray += !testsupport::Near(shot.At(x, y), "#140C2E", 3);
    EXPECT_EQ(stray, 0);
  }

  // 1.7 s and then 0.2 s more put the end of the 1.8 s stay between two checks.
  Run(1.7);
  EXPECT_EQ(CountOf("flyPhone"), 3) << "the phones stay 1.8 s";
  Run(0.2);
  EXPECT_EQ(CountOf("flyPhone"), 0);
  EXPECT_EQ(CountOf("puzzleClaimWindowBig"), 0);
  EXPECT_EQ(CountOf("singleReward"), 0);
  Run(3);
  EXPECT_EQ(hides_, std::vector<bool>({true}));
  EXPECT_EQ(OwnedSet().size(), 27u);
  EXPECT_EQ(tally_.rewardDict().Get(RewardType::RewardTypeIPhone), 3);
}

TEST_F(IphoneClaimTest, TheBigPhoneSwitchNeedsItsContentAndAuditModeOff) {
  struct Case {
    const char* content;  // null: no "fun_bingo" content
    bool auditMode;
    bool open;
  };
  // Only the number 1 opens the switch. A 2, another key, text that is not JSON and no content at
  // all leave it closed, and audit mode closes it even at 1.
  const Case cases[] = {{R"({"big_phone_switch":1})", false, true},
                        {R"({"big_phone_switch":1})", true, false},
                        {R"({"big_phone_switch":0})", false, false},
                        {R"({"big_phone_switch":2})", false, false},
                        {R"({"other":1})", false, false},
                        {"not json", false, false},
                        {nullptr, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(none)");
    // Content set by one case would otherwise still be there for the next, and the case without
    // "fun_bingo" content would read the old one.
    Sdk::proxy::SdkDefaultProxy::ClearAbContent();
    Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", c.auditMode ? R"({"audit_mode_switch":1})"
                                                                         : R"({"audit_mode_switch":0})");
    if (c.content) Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", c.content);
    EXPECT_EQ(IphoneFunUtil::IsOpenIphoneFun(), c.open);
  }
}

}  // namespace
}  // namespace puzzletest
