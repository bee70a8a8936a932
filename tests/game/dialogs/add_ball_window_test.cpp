// The extra-ball offer: the free first offer of 5 balls, paid offers for a
// video drawing 3, 4, 1 or 5, declining, and the row's stop order.
#include "game/dialogs/add_ball_window.h"

#include <map>
#include <set>

#include "data/records/data_mgr.h"
#include "game/dialogs/dialog_fixture.h"
#include "game/game_imports.h"
#include "platform/engine/application.h"
#include "platform/prefs/prefs.h"
#include "platform/render/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/root_box.h"

namespace dialogtest {
namespace {

using UI::Game::Window::AddBallRow;
namespace AddBallRows = UI::Game::Window::AddBallRows;
using UI::Game::Window::AddBallWindow;

// A row that records its orders; it may refuse to stop for a while.
class FakeRow : public AddBallRow {
 public:
  // The window owns its row, so a test has no pointer to it. The orders and the refusal time are
  // static for that reason, and SetUp resets both.
  static inline std::vector<std::string> orders;
  static inline float refuseStopFor = 0;

  void StartSpin(const std::string& target, float) override {
    orders.push_back("start " + target);
    spun_ = 0;
    spinning_ = true;
  }
  void StopSpin(float, bool) override {
    // Records the spin time in tenths of a second, rounded: 1.6 s gives 16 + 0.5, cut to 16.
    // Rounding absorbs the small errors of adding up frame times.
    orders.push_back("stop at " + std::to_string(static_cast<int>(spun_ * 10 + 0.5f)));
    stopping_ = true;
  }
  bool AllowStop() const override { return spinning_ && spun_ >= refuseStopFor; }
  // The row comes to rest on the first Update after the stop order, not inside StopSpin, so the
  // window hears of the finish on a later step, as with a real animation.
  void Update(float dt) override {
    if (!spinning_) return;
    spun_ += dt;
    if (stopping_) {
      // The flags are cleared before the callback runs, so the row is already at rest if the
      // callback looks at it or starts it again.
      spinning_ = stopping_ = false;
      if (finish_) finish_();
    }
  }
  void SetOnFinish(std::function<void()> onFinish) override { finish_ = std::move(onFinish); }

 private:
  float spun_ = 0;
  bool spinning_ = false, stopping_ = false;
  std::function<void()> finish_;
};

using testsupport::Box;
using testsupport::RootBoxAt;

class AddBallWindowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    FakeRow::orders.clear();
    FakeRow::refuseStopFor = 0;
  }

  // Opens the window and lets it settle for 0.4 s. The row factory and OnClaim are both set before
  // the window is shown. With fakeRow false no factory is installed, and the window has to use a
  // row of its own.
  AddBallWindow* Open(bool fakeRow = true) {
    if (fakeRow)
      UI::Game::Imports().CreateAddBallRow.Install([](gui::Component*) { return std::make_unique<FakeRow>(); });
    auto* window = gui::MakeWindow<AddBallWindow>(nullptr);
    window->OnClaim = [this](int n) { claims_.push_back(n); };
    window->WrapperShow();
    ref_ = window->handleAs<AddBallWindow>();
    Run(0.4);
    return window;
  }
  static Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }

  std::vector<int> claims_;
  // Becomes null when the window is destroyed, which lets a test check that it closed.
  gui::Ref<AddBallWindow> ref_;
};

TEST_F(AddBallWindowTest, TheFirstOfferIsFreeAndAlwaysGivesFiveBalls) {
  ASSERT_FALSE(Game().isAddedBall);
  Open();
  EXPECT_FALSE(Shown("randomBallsWindow/bottom/ball_bottom")) << "no count of offers on the free one";
  EXPECT_EQ(gui::TestDriver::Text("randomBallsWindow/bottom/btn/title"), "Claim");
  DialogShot("add_ball_free");
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  // The start order is given within the click itself, before any time has passed.
  EXPECT_EQ(FakeRow::orders, (std::vector<std::string>{"start 5"}));
  // This ends just short of the stop order at 1.6 s. The next 0.3 s cover the order and the finish
  // that leads to the claim.
  Run(1.5);
  EXPECT_TRUE(claims_.empty());
  Run(0.3);
  ASSERT_EQ(claims_, (std::vector<int>{5}));
  EXPECT_EQ(FakeRow::orders.back(), "stop at 16") << "the stop order 1.6 s after the start";
  EXPECT_TRUE(Game().isAddedBall);
  EXPECT_EQ(Bingo().addBallCount, Data::BingoData::DefaultAddBallCount) << "the free offer costs nothing";
  Run(0.5);
  EXPECT_EQ(ref_.get(), nullptr);
}

TEST_F(AddBallWindowTest, LaterOffersCostAVideoAndOneOfTheDaysOffers) {
  // This flag alone makes the offer a paid one: the first offer sets it, and later ones find it
  // set.
  Game().isAddedBall = true;
  Bingo().addBallCount = 4;
  Open();
  EXPECT_TRUE(Shown("randomBallsWindow/bottom/ball_bottom"));
  EXPECT_EQ(gui::TestDriver::Text("randomBallsWindow/bottom/ball_bottom/value"), "4");
  DialogShot("add_ball_paid");
  // The desktop SDK grants the video at once.
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  Run(2.0);
  ASSERT_EQ(claims_.size(), 1u);
  EXPECT_TRUE(std::set<int>({1, 3, 4, 5}).count(claims_[0])) << claims_[0];
  EXPECT_EQ(Bingo().addBallCount, 3);
}

// A paid offer's count and its coupons are stored in one commit as the
// video is granted, before the row spins: a kill cannot keep the coupons
// with the offer still to be had.
TEST_F(AddBallWindowTest, ATakenOfferIsStoredWithItsCouponsAtOnce) {
  UI::Game::Imports().GetFinalCouponAddCount.Install([] { return 3; });
  Game().isAddedBall = true;
  Bingo().addBallCount = 4;
  // Remembered so that the test does not depend on how many coupons a player starts with.
  const int32_t coupons = Data::DataMgr::Instance().Reward->couponCount;
  Open();
  int commits = 0;
  // Counts only the After point, so one commit adds one however many points the probe is told
  // about.
  prefs::PlayerPrefs::SetCommitProbe([&](prefs::PlayerPrefs::CommitPoint point) {
    if (point == prefs::PlayerPrefs::CommitPoint::After) ++commits;
  });
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));  // the desktop SDK grants the video at once
  // The probe refers to the local counter, so it is removed before that goes out of scope. Commits
  // made later by the spin are left out of the count as well.
  prefs::PlayerPrefs::SetCommitProbe(nullptr);
  EXPECT_EQ(commits, 1);
  // Load reads the stored record, while Bingo() returns the one in memory. Comparing the stored
  // values shows what a restart at this moment would find.
  EXPECT_EQ(Data::BingoData::Load()->addBallCount, 3);
  EXPECT_TRUE(Data::GameData::Load()->isAddedBall);
  EXPECT_EQ(Data::RewardData::Load()->couponCount, coupons + 3);
  // The spin now runs to its end, which must neither spend another offer nor add the coupons
  // again.
  Run(3.0);
  ASSERT_EQ(claims_.size(), 1u);
  EXPECT_EQ(Bingo().addBallCount, 3) << "counted once";
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, coupons + 3) << "paid once";
}

// A paid offer that brings coupons: every line under the row fits on one
// line above the claim button, and the row's "x4" is read as a number of
// balls.
TEST_F(AddBallWindowTest, TheLinesUnderTheRowFitAboveTheClaimButton) {
  Game().isAddedBall = true;
  // The import has to be installed before the window opens, since the coupon line is already
  // expected to be showing then.
  UI::Game::Imports().GetFinalCouponAddCount.Install([] { return 3; });
  Open();
  ASSERT_TRUE(Shown("randomBallsWindow/coupon"));
  DialogShot("add_ball_coupons");
  const Box button = RootBoxAt("randomBallsWindow/bottom/btn");
  for (const char* path : {"randomBallsWindow/unit", "randomBallsWindow/coupon/title"}) {
    SCOPED_TRACE(path);
    auto* text = dynamic_cast<gui::TextField*>(gui::TestDriver::Find(path));
    ASSERT_NE(text, nullptr);
    render::TextStyle style;
    style.size = text->fontSize();
    style.bold = text->bold();
    // A shrinking field is drawn smaller than its nominal size when the text is too long, so the
    // checks below use the fitted size.
    const float size = text->autoSize() == gui::AutoSize::Shrink
                           ? render::FitSize(text->text(), style, text->width(), text->height())
                           : style.size;
    EXPECT_GE(size, 22) << "readable";
    style.size = size;
    // Fields that are single-line or shrink do not wrap, so they get 0 here. For them it is the
    // width comparison below that catches text running out of its box.
    const float wrap = text->singleLine() || text->autoSize() == gui::AutoSize::Shrink ? 0 : text->width();
    EXPECT_EQ(render::BreakLines(text->text(), style, wrap).size(), 1u) << "one line";
    EXPECT_LE(render::MeasureText(text->text(), style).width, text->width());
    const Box box = RootBoxAt(path);
    // Vertical positions grow downwards, so the text's lower edge has to be at or above the
    // button's upper edge.
    EXPECT_LE(box.bottom, button.top) << "above the claim button";
  }
  const std::string unit = gui::TestDriver::Text("randomBallsWindow/unit").value_or("");
  // The first letter is left out so that both "Extra" and "extra" match.
  EXPECT_NE(unit.find("xtra balls"), std::string::npos) << unit;
}

TEST_F(AddBallWindowTest, PaidOffersDrawThreeFourOneAndFiveEquallyOftenNeverTwo) {
  // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance on some
  // runs.
  testsupport::SeedSwitch seed(7);
  std::map<std::string, int> seen;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) seen[AddBallWindow::DrawPaidTarget()] += 1;
  ASSERT_EQ(seen.size(), 4u);
  // Each value is expected 4000 / 4 = 1000 times, give or take 200. Exactly four distinct values,
  // all of them named here, leave no room for a 2.
  for (const char* value : {"1", "3", "4", "5"}) EXPECT_NEAR(seen[value], kDraws / 4, kDraws / 20) << value;
}

TEST_F(AddBallWindowTest, DecliningReportsNothingAndSpendsNothing) {
  Game().isAddedBall = true;
  Bingo().addBallCount = 2;
  Open();
  ASSERT_TRUE(Click("randomBallsWindow/close"));
  // Closing still calls OnClaim, with 0, so the caller learns that the offer is over.
  EXPECT_EQ(claims_, (std::vector<int>{0}));
  EXPECT_EQ(Bingo().addBallCount, 2);
  EXPECT_TRUE(FakeRow::orders.empty());
}

TEST_F(AddBallWindowTest, ARowThatCannotStopYetTakesTheOrderALittleLater) {
  FakeRow::refuseStopFor = 2.0f;
  Open();
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  // By now the tries from 1.6 s on have been refused, because the row allows a stop only after 2.0
  // s. The start order is the only one recorded.
  Run(1.8);
  EXPECT_EQ(FakeRow::orders.size(), 1u) << "no stop yet";
  Run(0.5);
  ASSERT_EQ(FakeRow::orders.size(), 2u);
  // Tried every 0.1 s from 1.6 s on: the first try from 2.0 s.
  EXPECT_TRUE(FakeRow::orders[1] == "stop at 20" || FakeRow::orders[1] == "stop at 21") << FakeRow::orders[1];
  // The row finishes on the step after the stop order, so the claim needs a little more time.
  Run(0.2);
  EXPECT_EQ(claims_, (std::vector<int>{5}));
}

TEST_F(AddBallWindowTest, WithoutTheInstalledRowTheStandInShowsTheValueAndRests) {
  Open(false);
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  // The result is in the row as soon as the button is pressed, before the spin has run.
  EXPECT_EQ(gui::TestDriver::Text("randomBallsWindow/container/row/item2/value"), "x5");
  Run(1.8);
  DialogShot("add_ball_spun");
  Run(0.5);
  EXPECT_EQ(claims_, (std::vector<int>{5}));
}

// A phone whose rewarded videos end only when the test says so.
class PendingVideoSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline std::vector<Sdk::Action> pending;
  // Keeps the reward callback instead of calling it, so the test decides when, and whether, a
  // video counts as watched.
  void Load2ShowRewardAd(int, const Sdk::SdkStaticsBean*, Sdk::Action cb) override { pending.push_back(cb); }
};

class AddBallVideoTest : public AddBallWindowTest {
 protected:
  void SetUp() override {
    AddBallWindowTest::SetUp();
    PendingVideoSdk::pending.clear();
    // The base SetUp ran with the desktop SDK. The manager is reset first, and the platform and
    // factory are set before OnGameInit, so that initialisation finds them.
    Sdk::SdkMgr::Instance().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<PendingVideoSdk>(); });
    Sdk::SdkMgr::Instance().OnGameInit();
  }
  void TearDown() override {
    // The platform is global state, so it is put back before the base class tears down its world.
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    AddBallWindowTest::TearDown();
  }
};

TEST_F(AddBallVideoTest, AnUnwatchedVideoChangesNothingAndASecondRewardIsIgnored) {
  Game().isAddedBall = true;
  Bingo().addBallCount = 5;
  Open();
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  // The first video has not ended, and the button still accepts a press, so two rewards can be
  // outstanding at once.
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  ASSERT_EQ(PendingVideoSdk::pending.size(), 2u) << "every press asks for a video";
  Run(1.0);
  EXPECT_TRUE(FakeRow::orders.empty()) << "nothing moves before a video is watched";
  EXPECT_TRUE(gui::TestDriver::Find("randomBallsWindow/close")->enabled());
  PendingVideoSdk::pending[0]();
  // The second reward arrives when the spin has already been granted. It must not start another
  // spin or take another offer, so the count goes from 5 to 4 and not to 3.
  PendingVideoSdk::pending[1]();
  Run(2.0);
  EXPECT_EQ(FakeRow::orders.size(), 2u) << "one spin, one stop";
  EXPECT_EQ(claims_.size(), 1u);
  EXPECT_EQ(Bingo().addBallCount, 4);
}

}  // namespace
}  // namespace dialogtest
