// The extra balls' fly-in: n balls, then "+n" by the counter, then the
// callback once; nothing runs when the page goes mid-flight.
#include "game/roundend/fly_balls.h"

#include "game/dialogs/dialog_fixture.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"

namespace roundendtest {
namespace {

using UI::Game::RoundEnd::FlyBalls;

// Drives FlyBalls::Show on a real one-grid round page and follows its effects by name among the
// top layer's children. SetUp must come first: it starts the round, runs it for 3 s and looks up
// the layer and the counter that the tests pass to Show.
class FlyBallsTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    page_ = StartRound(1);
    ASSERT_NE(page_, nullptr);
    Run(3.0);
    layer_ = dynamic_cast<gui::Component*>(gui::TestDriver::Find("game/top_layer"));
    ballLeft_ = gui::TestDriver::Find("game/ball_container/ball_left");
    ASSERT_TRUE(layer_ && ballLeft_);
  }
  // Matches by name prefix, direct children only; rfind with position 0 tests just the start of
  // the name.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (int i = 0; i < layer_->numChildren(); ++i)
      if (layer_->GetChildAt(i)->name().rfind(prefix, 0) == 0) ++n;
    return n;
  }

  UI::Game::GamePage* page_ = nullptr;
  gui::Component* layer_ = nullptr;
  gui::Object* ballLeft_ = nullptr;
};

TEST_F(FlyBallsTest, ThreeBallsFlyThenPlusThreeShowsThenTheCallbackRunsOnce) {
  int calls = 0;
  FlyBalls::Show(layer_, ballLeft_, 3, [&calls] { ++calls; });
  Run(0.1);
  EXPECT_EQ(Count("singleReward"), 1);
  EXPECT_EQ(Count("flyBall"), 3);
  Run(0.6);
  Shot("fly_balls");
  // 0.1 + 0.6 + 1.2 puts the clock at 1.9 s, just past the last landing at 1.8 s and still before
  // the callback.
  Run(1.2);  // the last ball lands by 0.4 + 1.4 s
  EXPECT_EQ(Count("singleReward"), 0);
  ASSERT_EQ(Count("ballCountEffect"), 1);
  EXPECT_EQ(gui::TestDriver::Text("game/top_layer/ballCountEffect/label/ball_count"), "+3");
  // On the counter.
  gui::Object* effect = gui::TestDriver::Find("game/top_layer/ballCountEffect");
  const gui::Vec2 counter = ballLeft_->LocalToRoot({ballLeft_->width() / 2, ballLeft_->height() / 2});
  EXPECT_NEAR(effect->x() + effect->width() / 2, counter.x, 1);
  EXPECT_NEAR(effect->y() + effect->height() / 2, counter.y, 1);
  Shot("fly_balls_count");
  EXPECT_EQ(calls, 0);
  Run(0.9);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Count("ballCountEffect"), 0);
  // The extra 2 s would expose a second call.
  Run(2.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(FlyBallsTest, APageThatGoesMidFlightRunsNoCallback) {
  int calls = 0;
  FlyBalls::Show(layer_, ballLeft_, 5, [&calls] { ++calls; });
  Run(0.5);
  page_->ExitGame(0, 0, false);
  page_->Dispose();
  // Runs well past the 2.8 s by which the three-ball flight has called back.
  Run(4.0);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace roundendtest
