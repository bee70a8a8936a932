// Scene loading details, frame time and the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
namespace sm = engine::SceneManager;

class SceneTimeTest : public testsupport::EngineFixture {};

TEST_F(SceneTimeTest, UnknownSceneIsAnErrorAndChangesNothing) {
  GameObject::Create("stay");
  engine::Log::Capture(true);
  // The asynchronous call answers with a null operation, so a caller must check it before use.
  // LoadScene returns nothing here and leaves just the log.
  EXPECT_EQ(sm::LoadSceneAsync("Nowhere"), nullptr);
  sm::LoadScene("Nowhere");
  EXPECT_THAT(engine::Log::Captured(), ::testing::HasSubstr("Nowhere"));
  engine::Log::Capture(false);
  // Gives a load queued by mistake time to take effect, which would remove the object "stay".
  clock.StepFrames(3);
  EXPECT_NE(GameObject::Find("stay"), nullptr);
  EXPECT_FALSE(sm::IsRegistered("Nowhere"));
}

TEST_F(SceneTimeTest, ObjectsMadeWhileBuildingBelongToTheNewScene) {
  // A behaviour that spawns a helper object in Awake and another in Start.
  struct Spawner : Behaviour {
    // Awake and Start run at different moments of the load, and the objects made in both must
    // count as part of the scene.
    void Awake() override { GameObject::Create("fromAwake"); }
    void Start() override { GameObject::Create("fromStart"); }
  };
  sm::Register("S", [] { GameObject::Create("root")->AddComponent<Spawner>(); });
  sm::LoadScene("S");
  clock.StepFrames(2);
  EXPECT_EQ(sm::ActiveSceneName(), "S");
  for (const char* n : {"root", "fromAwake", "fromStart"}) EXPECT_NE(GameObject::Find(n), nullptr) << n;
  // Reloading the scene replaces all three.
  auto oldRoot = GameObject::Find("root")->handle();
  // The handle taken before the reload turns false once its object is destroyed, which a raw
  // pointer could not tell.
  sm::LoadScene("S");
  clock.StepFrames(2);
  EXPECT_FALSE(oldRoot);
  // Three and not six: the old set is gone, and the new Spawner has run both hooks again.
  EXPECT_EQ(GameObject::Roots().size(), 3u);
}

TEST_F(SceneTimeTest, LaterLoadReplacesAPendingOneAndBothOperationsFinish) {
  sm::Register("A", [] { GameObject::Create("a"); });
  sm::Register("B", [] { GameObject::Create("b"); });
  auto opA = sm::LoadSceneAsync("A");
  // One frame starts the load of A without finishing it, so B arrives while A is still pending.
  clock.Step();
  EXPECT_GT(opA->progress(), 0.0f);
  EXPECT_FALSE(opA->isDone());
  auto opB = sm::LoadSceneAsync("B");
  clock.StepFrames(2);
  // A was never built, yet its operation must finish, or a routine waiting for it would hang.
  EXPECT_TRUE(opA->isDone());
  EXPECT_TRUE(opB->isDone());
  EXPECT_EQ(opB->progress(), 1.0f);
  EXPECT_EQ(sm::ActiveSceneName(), "B");
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST_F(SceneTimeTest, TimeAdvancesScaledAndUnscaled) {
  EXPECT_EQ(engine::Time::frameCount(), 0);
  // At half speed a step of 0.1 s adds 0.05 s of game time, while unscaled and real time get the
  // full 0.1 s.
  engine::Time::SetTimeScale(0.5f);
  clock.Step(0.1);
  EXPECT_EQ(engine::Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::time(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.1f);
  engine::Time::SetTimeScale(-1);  // refused as backwards time
  // A negative scale is stored as 0; the earlier 0.5 is not kept.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Engine::Step(-5);        // a broken step counts as no time
  EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.1f);
  engine::Time::SetTargetFrameRate(60);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(SceneTimeTest, StageHooksRunInFrameOrder) {
  std::vector<std::string> order;
  struct U : Behaviour {
    std::vector<std::string>* out;
    explicit U(std::vector<std::string>* o) : out(o) {}
    void Update() override { out->push_back("update"); }
  };
  GameObject::Create("u")->AddComponent<U>(&order);
  // Hooks are added in the order draw, tween, ui and must run as ui, tween, draw, so the stage
  // decides and not the order of registration.
  engine::Engine::AddStageHook(engine::Stage::Draw, [&] { order.push_back("draw"); });
  engine::Engine::AddStageHook(engine::Stage::Tween, [&] { order.push_back("tween"); });
  uint64_t ui = engine::Engine::AddStageHook(engine::Stage::Ui, [&] { order.push_back("ui"); });
  clock.Step();
  EXPECT_THAT(order, ::testing::ElementsAre("update", "ui", "tween", "draw"));
  // The id returned by AddStageHook removes that one hook; the others keep running.
  engine::Engine::RemoveStageHook(ui);
  order.clear();
  clock.Step();
  EXPECT_THAT(order, ::testing::ElementsAre("update", "tween", "draw"));
}

TEST_F(SceneTimeTest, ScreenDefaultsToPortraitWithAFullSafeArea) {
  EXPECT_EQ(engine::Screen::width(), 720);
  EXPECT_EQ(engine::Screen::height(), 1280);
  engine::Rect s = engine::Screen::safeArea();
  EXPECT_EQ(s.width, 720);
  EXPECT_EQ(s.height, 1280);
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
  // Leaves 40 units free at each end of the height: 40 + 1200 + 40 = 1280.
  engine::Screen::SetSafeArea({0, 40, 720, 1200});
  EXPECT_EQ(engine::Screen::safeArea().y, 40);
  EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::Desktop);
  // Reset must bring back the defaults, so that settings of one test do not reach the next.
  engine::Engine::Reset();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SystemSetting);
  EXPECT_EQ(engine::Screen::safeArea().y, 0);
}

TEST_F(SceneTimeTest, PersistentHooksSurviveReset) {
  int persistent = 0, plain = 0;
  uint64_t id = engine::Engine::AddPersistentStageHook(engine::Stage::Tween, [&] { ++persistent; });
  engine::Engine::AddStageHook(engine::Stage::Tween, [&] { ++plain; });
  engine::Engine::Reset();
  clock.Step();
  // The hook refers to a local variable and survives Reset, so it must be removed before the test
  // returns. The second step then shows that it is gone, as the count stays at 1.
  engine::Engine::RemoveStageHook(id);
  clock.Step();
  EXPECT_EQ(persistent, 1);
  EXPECT_EQ(plain, 0);
}

}  // namespace
