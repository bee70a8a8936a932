// The lucky package's manager: the 180-tick cool-down and its gate (prize
// dialogs, the slot machine), the node it puts on the UI root, the prize
// classes by the packages claimed, the claim and the window's close.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/records/reward_data.h"
#include "framework/constant_event.h"
#include "framework/fui/f_window.h"
#include "framework/fui/fui_mgr.h"
#include "framework/fui/fui_package.h"
#include "game/game_imports.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "prize/lucky_package_mgr.h"
#include "prize_fixture.h"
#include "support/event_log.h"
#include "support/seed_switch.h"

namespace prizetest {
namespace {

using Real::LuckyPackageMgr;

// The package's item, as the views' package holds it.
constexpr const char* kPackage = R"({"name": "RealReward", "id": "rr0", "items": [
  {"id": "b1", "name": "LuckyPackage", "type": "button", "width": 120, "height": 120}]})";

// A node that records what the manager tells it.
class TestNode : public gui::Button, public Real::ILuckyPackageNode {
 public:
  // Static because the manager creates the nodes through NodeClass and the test has no chance to
  // hand them a log. While it is null, Note records nothing.
  static inline std::vector<std::string>* trace = nullptr;
  void DoFlyAction() override { Note("fly"); }
  void OnSlotShow() override {
    Note("pause");
    // The node is hidden but stays alive, so OnSlotHide can show the same one again.
    SetVisible(false);
  }
  void OnSlotHide() override {
    Note("resume");
    SetVisible(true);
  }
  void Destroy() override {
    // A second call does nothing, so the manager hears of each node's end once and its cool-down
    // is not started again.
    if (destroyed_) return;
    destroyed_ = true;
    Note("destroy");
    Dispose();
    // This notice makes the manager let go of the node and set the cool-down back to 180. Without
    // it, no further package would come.
    if (auto* mgr = Real::RealMgr::Instance().LuckyPackageMgr) mgr->OnLuckyPackageDestroy();
  }

 private:
  void Note(const char* what) {
    if (trace) trace->push_back(what);
  }
  bool destroyed_ = false;
};

class DialogHeld : public Tavel::FWindow {};

class LuckyPackageTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    ASSERT_TRUE(gui::Package::AddPackageFromText(kPackage));
    TestNode::trace = &trace;
    // The manager calls this to create its node. release() passes ownership from the typed owner
    // to the general one that the manager works with.
    LuckyPackageMgr::NodeClass = [] { return gui::Owned<gui::Object>(gui::MakeObject<TestNode>().release()); };
    // Has to come before StartActivity, whose two ticks would otherwise count towards a package
    // and could put one on screen before the test begins.
    save().luckyPackageCd = 1000;  // no package while the round starts
    StartActivity();
  }
  void TearDown() override {
    // NodeClass and the trace pointer are static and outlive this fixture. They are cleared before
    // the base TearDown, so a node that goes during it writes nothing into this test's trace.
    LuckyPackageMgr::NodeClass = nullptr;
    TestNode::trace = nullptr;
    PrizeTest::TearDown();
  }
  LuckyPackageMgr& lucky() { return *mgr().LuckyPackageMgr; }
  // Gives null both when no package is on screen and when the node is of another class.
  TestNode* node() { return dynamic_cast<TestNode*>(lucky().PackageNode()); }
  // Ticks until a package is on screen; the ticks it took (-1: none in max).
  int TicksToPackage(int max) {
    for (int i = 1; i <= max; ++i) {
      Tick();
      if (node()) return i;
    }
    return -1;
  }

  std::vector<std::string> trace;
};

TEST_F(LuckyPackageTest, ThePackageComesOnTheTickTheCoolDownReachesZero) {
  // Loaded beforehand so that the due tick can spawn the package at once; otherwise that tick
  // would go to the loading.
  ASSERT_TRUE(Tavel::FUIPackage::AddPackage("RealReward", true));
  save().luckyPackageCd = 3;
  Tick();
  EXPECT_EQ(save().luckyPackageCd, 2);
  Tick();
  EXPECT_EQ(node(), nullptr);
  Tick();
  ASSERT_NE(node(), nullptr) << "3 -> 2 -> 1 -> 0, the spawn follows the decrement";
  EXPECT_EQ(node()->parent(), gui::Root::Instance());
  EXPECT_EQ(save().luckyPackageCd, 180) << "set as it appears";
  EXPECT_EQ(trace, std::vector<std::string>{"fly"});
}

TEST_F(LuckyPackageTest, TheUiPackageIsLoadedOnTheFirstDueTickAndThePackageComesOnTheNext) {
  EXPECT_FALSE(Tavel::FUIPackage::HasPackage("RealReward"));
  // One tick brings this to 0 and makes a package due. That tick finds the UI package missing and
  // loads it, and the node follows a tick later.
  save().luckyPackageCd = 1;
  Tick();
  EXPECT_EQ(node(), nullptr);
  EXPECT_TRUE(Tavel::FUIPackage::HasPackage("RealReward"));
  Tick();
  EXPECT_NE(node(), nullptr);
}

TEST_F(LuckyPackageTest, TheNextPackageComes180RunningTicksAfterThePreviousWent) {
  save().luckyPackageCd = 0;
  ASSERT_EQ(TicksToPackage(3), 2);  // load, then spawn
  // The cool-down also runs while a package is on screen: 180 - 50 = 130.
  Tick(50);
  ASSERT_NE(node(), nullptr);
  EXPECT_EQ(save().luckyPackageCd, 130);
  // The cool-down starts anew at 180 when the package goes and doesn't carry on from 130.
  node()->Destroy();
  node();
  EXPECT_EQ(lucky().PackageNode(), nullptr);
  EXPECT_EQ(save().luckyPackageCd, 180);
  EXPECT_EQ(TicksToPackage(200), 180);
}

TEST_F(LuckyPackageTest, NoPackageWhileAPrizeDialogIsHeldAndTheCoolDownStaysAtZero) {
  // Makes the test assets available, among them the package with the dialog opened below.
  resources::AddRoot(std::filesystem::path(BINGO_SOURCE_DIR) / "tests" / "assets");
  Tavel::FUIPackage::AddPackage("RealReward", true);
  DialogHeld* dialog = Tavel::FUIMgr::Instance().OpenWindow<DialogHeld>("fuitest", "DialogB");
  ASSERT_NE(dialog, nullptr);
  save().luckyPackageCd = 1;
  // The first of the five ticks reaches 0. The other four leave it there, neither below 0 nor set
  // back to 180, so the package stays due.
  Tick(5);
  EXPECT_EQ(node(), nullptr);
  EXPECT_EQ(save().luckyPackageCd, 0);
  // Hiding leaves the window held, and that alone blocks a package. Close lets go of it, and the
  // next tick spawns.
  dialog->Hide();
  Tick(2);
  EXPECT_EQ(node(), nullptr) << "hidden, but held";
  dialog->Close();
  Tick();
  EXPECT_NE(node(), nullptr);
}

TEST_F(LuckyPackageTest, TheSlotMachineFreezesThePackageAndTheCoolDownKeepsCounting) {
  save().luckyPackageCd = 0;
  ASSERT_EQ(TicksToPackage(3), 2);
  UI::Game::Imports().PrizeOnSlotShow();  // as the round calls it
  EXPECT_TRUE(lucky().IsSlotShow());
  EXPECT_FALSE(node()->IsShown());
  // Sets the cool-down back to 180 while the machine shows. The 200 ticks that follow outlast it
  // by 20, so a package is due well before the machine hides.
  node()->Destroy();  // flew away behind the machine
  Tick(200);
  EXPECT_EQ(node(), nullptr) << "none while the machine shows";
  EXPECT_EQ(save().luckyPackageCd, 0) << "counted down meanwhile";
  UI::Game::Imports().PrizeOnSlotHide();
  Tick();
  ASSERT_NE(node(), nullptr);
  // There is no "resume" here because the paused node was gone before the machine hid. The second
  // "fly" belongs to a new node.
  EXPECT_EQ(trace, (std::vector<std::string>{"fly", "pause", "destroy", "fly"}));
}

TEST_F(LuckyPackageTest, APackageShownWhenTheMachineHidesGoesOn) {
  save().luckyPackageCd = 0;
  ASSERT_EQ(TicksToPackage(3), 2);
  lucky().OnSlotShow();
  Tick(5);
  lucky().OnSlotHide();
  EXPECT_TRUE(node()->IsShown());
  EXPECT_EQ(trace, (std::vector<std::string>{"fly", "pause", "resume"}));
}

TEST_F(LuckyPackageTest, WithoutARunningActivityNothingCountsOrComes) {
  // SetUp left a round running, so the answer, the stored switch and the activity flag are all
  // turned off here. The count of 2 would run out within the five ticks if they still counted.
  SetAb(R"({"lucky_gift_switch":0})");
  save().fun_switch = 0;
  save().isInActivity = false;
  save().luckyPackageCd = 2;
  Tick(5);
  EXPECT_EQ(save().luckyPackageCd, 2);
  EXPECT_EQ(node(), nullptr);
}

TEST_F(LuckyPackageTest, TheTestHookBringsAPackageOnTheNextTick) {
  save().luckyPackageCd = 120;
  Tavel::FUIPackage::AddPackage("RealReward", true);
  lucky().SetLuckyPackageShow_test();
  Tick();
  EXPECT_NE(node(), nullptr);
}

TEST_F(LuckyPackageTest, ThePrizeClassFollowsThePackagesClaimed) {
  testsupport::SeedSwitch seed(8);
  for (int claimed = 0; claimed <= 7; ++claimed) {
    SCOPED_TRACE(claimed);
    save().luckyPackageRewardCount = claimed;
    std::set<int> prizes;
    // 200 draws for each count are enough to meet each prize of the class. Claims 0 and 1 offer
    // the high prizes, 2 to 4 offer all but the ball, and from 5 on the id stays open as -1.
    for (int i = 0; i < 200; ++i) prizes.insert(lucky().GetLuckyPackageRandomPrizeId());
    if (claimed <= 1)
      EXPECT_EQ(prizes, (std::set<int>{1, 2, 3}));
    else if (claimed <= 4)
      EXPECT_EQ(prizes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    else
      EXPECT_EQ(prizes, (std::set<int>{-1}));
  }
}

TEST_F(LuckyPackageTest, TheFirstPackageIsFreeAndAClaimPaysItsPrize) {
  testsupport::SeedSwitch seed(1);
  EXPECT_TRUE(lucky().AllowFreeClaim());
  int prizeId = lucky().GetLuckyPackageRandomPrizeId();
  const int offered = prizeId;
  // ClaimPackage takes the id by reference. An offered prize stays as it is, while an id of -1 is
  // replaced by the prize drawn at the claim, as the second half shows.
  const Real::data::PrizeRewardBean bean = lucky().ClaimPackage(prizeId);
  EXPECT_EQ(prizeId, offered);
  EXPECT_EQ(bean.prizeId, offered);
  EXPECT_GT(bean.rewardCount, 0);
  // Nothing was held before, so the held count equals what this claim paid.
  EXPECT_FLOAT_EQ(data().GetCurPrizeCount(offered), bean.rewardCount);
  EXPECT_FALSE(lucky().AllowFreeClaim()) << "later ones need a video";

  // Skips ahead to the claims whose prize is open until the claim itself.
  save().luckyPackageRewardCount = 5;
  int random = lucky().GetLuckyPackageRandomPrizeId();
  ASSERT_EQ(random, -1);
  const Real::data::PrizeRewardBean drawn = lucky().ClaimPackage(random);
  EXPECT_GE(random, 1) << "drawn at the claim";
  EXPECT_EQ(drawn.prizeId, random);
  EXPECT_EQ(save().luckyPackageRewardCount, 6);
}

TEST_F(LuckyPackageTest, CouponsComeFromTheCouponsFloorAndAreCredited) {
  const int before = Data::DataMgr::Instance().Reward->couponCount;
  EXPECT_GE(LuckyPackageMgr::GetCouponShowCount(), 0);
  LuckyPackageMgr::AddCoupon(2);
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, before + 2);
  LuckyPackageMgr::AddCoupon(0);
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, before + 2);
}

TEST_F(LuckyPackageTest, OnlyAWindowClosedWithoutAClaimResumesTheRound) {
  testsupport::EventLog resumes(Constant::Event::ResumeGame);
  // The first two closes end in a claim, free or by video, and send no resume event. Just the
  // plain close sends one, whatever the prize id.
  lucky().OnPackageDialogHide(-1, LuckyPackageMgr::CloseType_Free);
  lucky().OnPackageDialogHide(3, LuckyPackageMgr::CloseType_Video);
  EXPECT_EQ(resumes.count(), 0);
  lucky().OnPackageDialogHide(2, LuckyPackageMgr::CloseType_Close);
  EXPECT_EQ(resumes.count(), 1);
}

}  // namespace
}  // namespace prizetest
