// Behaviour hooks, execution order, destruction, activation, pause and quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/engine/log.h"
#include "recorder.h"
#include "support/engine_fixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using enginetest::EntriesOf;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::ElementsAre;

// Recorders write to one shared journal as "name:hook". EntriesOf(name) picks out one recorder's
// hooks without the prefix, while Journal() itself shows the order between several recorders.
class BehaviourTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The journal is shared by all tests, so entries from an earlier one have to be dropped before
    // each test starts.
    Journal().clear();
  }
};

TEST_F(BehaviourTest, HookOrderThroughASceneSwitch) {
  // The callback builds the scene's objects. It runs when the scene is activated, so no "A" exists
  // until the first Step below.
  engine::SceneManager::Register("First", [] {
    GameObject::Create("first")->AddComponent<Recorder>("A");
  });
  engine::SceneManager::Register("Second", [] {
    GameObject::Create("second")->AddComponent<Recorder>("B");
  });
  engine::SceneManager::LoadScene("First");
  clock.Step();  // activation at the end of this frame
  // Activation comes at the end of the frame, after its updates, so Start and Update have to wait
  // for the next frame.
  EXPECT_THAT(EntriesOf("A"), ElementsAre("Awake", "OnEnable"));
  clock.StepFrames(2);
  auto op = engine::SceneManager::LoadSceneAsync("Second");
  ASSERT_TRUE(op);
  clock.RunUntil([&] { return op->isDone(); }, 1.0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
  // Exactly one frame after the switch: it gives B its Start and a single Update, which the full
  // list for B below relies on.
  clock.Step();

  auto a = EntriesOf("A");
  // The checks below take four entries from the front and two from the back. With fewer than six
  // these would overlap or run out of range.
  ASSERT_GE(a.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(a.begin(), a.begin() + 4),
              ElementsAre("Awake", "OnEnable", "Start", "Update"));
  EXPECT_THAT(std::vector<std::string>(a.end() - 2, a.end()), ElementsAre("OnDisable", "OnDestroy"));
  // How many frames the asynchronous load takes is left open, so everything between the fixed
  // start and the last two entries only has to be an Update.
  for (size_t i = 3; i + 2 < a.size(); ++i) EXPECT_EQ(a[i], "Update") << i;
  // The new scene's behaviour was built after the old one was gone, and
  // started in the following frame.
  EXPECT_THAT(EntriesOf("B"), ElementsAre("Awake", "OnEnable", "Start", "Update"));
  auto& j = Journal();
  auto lastA = std::find(j.begin(), j.end(), "A:OnDestroy");
  auto firstB = std::find(j.begin(), j.end(), "B:Awake");
  // Both iterators point into the same journal, so the comparison is one of time. If A's entry
  // were missing, lastA would be the end and the check would fail.
  EXPECT_LT(lastA, firstB);
  EXPECT_EQ(GameObject::Find("first"), nullptr);
  EXPECT_NE(GameObject::Find("second"), nullptr);
}

TEST_F(BehaviourTest, UpdatesRunInExecutionOrderThenCreationOrder) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>("late", 10);
  o->AddComponent<Recorder>("first0", 0);
  // Sits on another object and is created third, but its order of -5 must put it first: the order
  // counts across objects, not within one.
  GameObject::Create("p")->AddComponent<Recorder>("early", -5);
  o->AddComponent<Recorder>("second0", 0);
  Journal().clear();
  // This frame uses up the Start calls, so the journal of the next one holds nothing but updates.
  clock.Step();
  Journal().clear();
  clock.Step();
  // Orders -5, 0, 0, 10. The two with order 0 run in the order they were added.
  EXPECT_THAT(Journal(), ElementsAre("early:Update", "first0:Update", "second0:Update", "late:Update"));
}

TEST_F(BehaviourTest, StartRunsBeforeTheFirstUpdateOfEveryBehaviour) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>("x", 1);
  o->AddComponent<Recorder>("y", 0);
  Journal().clear();
  clock.Step();
  // y has the lower order and goes first although it was added second. All Starts come before the
  // first Update, so an Update can rely on what any Start has set up.
  EXPECT_THAT(Journal(), ElementsAre("y:Start", "x:Start", "y:Update", "x:Update"));
}

TEST_F(BehaviourTest, SurvivorKeepsItsBehavioursThroughASwitch) {
  engine::SceneManager::Register("Next", [] { GameObject::Create("fresh"); });
  GameObject* keep = GameObject::Create("keep");
  // Called on the root only; the child and its recorder "KC" have to survive along with it.
  keep->DontDestroyOnLoad();
  auto* kept = keep->AddComponent<Recorder>("K");
  GameObject* keepChild = GameObject::Create("keepChild", keep);
  keepChild->AddComponent<Recorder>("KC");
  GameObject* gone = GameObject::Create("gone");
  gone->AddComponent<Recorder>("G");
  GameObject::Create("goneChild", gone)->AddComponent<Recorder>("GC");
  // Handles, because the object behind the raw pointer "gone" is freed by the switch and that
  // pointer may not be touched afterwards.
  auto keepHandle = keep->handle();
  auto goneHandle = gone->handle();
  clock.Step();

  auto op = engine::SceneManager::LoadSceneAsync("Next");
  ASSERT_TRUE(clock.RunUntil([&] { return op->isDone(); }, 1.0));
  clock.Step();

  EXPECT_TRUE(keepHandle);
  EXPECT_FALSE(goneHandle);
  EXPECT_EQ(keep->GetComponent<Recorder>(), kept);
  EXPECT_EQ(keep->children().size(), 1u);
  EXPECT_THAT(EntriesOf("G"), ::testing::Contains("OnDestroy"));
  EXPECT_THAT(EntriesOf("GC"), ::testing::Contains("OnDestroy"));
  // Survivors are not switched off and on again for the change of scene; they simply go on
  // updating.
  EXPECT_THAT(EntriesOf("K"), ::testing::Not(::testing::Contains("OnDisable")));
  EXPECT_EQ(EntriesOf("KC").back(), "Update");
  std::vector<std::string> roots;
  for (GameObject* r : GameObject::Roots()) roots.push_back(r->name());
  EXPECT_THAT(roots, ::testing::UnorderedElementsAre("keep", "fresh"));
}

TEST_F(BehaviourTest, DestroyIsSeenAtOnceAndFreedAtTheEndOfTheFrame) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>("R");
  GameObject* child = GameObject::Create("child", o);
  auto objHandle = o->handle();
  auto childHandle = child->handle();
  auto behaviourHandle = r->handleAs<Recorder>();
  clock.Step();

  // Destroyed from inside a frame: later hooks of the frame see it as gone
  // and it skips its next Update.
  bool seenDestroyed = false;
  // The Ui stage runs after the updates, so R still gets its Update in the frame in which it is
  // destroyed.
  uint64_t hook = engine::Engine::AddStageHook(engine::Stage::Ui, [&] {
    if (GameObject::Find("o")) GameObject::Destroy(GameObject::Find("o"));
  });
  uint64_t later = engine::Engine::AddStageHook(engine::Stage::Draw, [&] {
    // Reading the raw pointers is valid here because the memory is released only at the end of the
    // frame. Destroying the object also marks its child and its behaviour.
    seenDestroyed = o->IsDestroyed() && child->IsDestroyed() && r->IsDestroyed();
  });
  Journal().clear();
  clock.Step();
  // Both hooks must go before the next Step: the second one reads pointers to objects that are
  // freed by now, and it writes to a local variable.
  engine::Engine::RemoveStageHook(hook);
  engine::Engine::RemoveStageHook(later);
  EXPECT_TRUE(seenDestroyed);
  EXPECT_THAT(Journal(), ElementsAre("R:Update", "R:OnDisable", "R:OnDestroy"));
  EXPECT_FALSE(objHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(behaviourHandle);
  EXPECT_TRUE(GameObject::Roots().empty());
  Journal().clear();
  clock.Step();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(BehaviourTest, RefTurnsNullAsSoonAsDestroyIsCalled) {
  GameObject* o = GameObject::Create("o");
  auto h = o->handle();
  GameObject::Destroy(o);
  EXPECT_FALSE(h);
  EXPECT_EQ(h.get(), nullptr);
  GameObject::Destroy(o);  // twice is harmless
  clock.Step();
}

TEST_F(BehaviourTest, DestroyingOneBehaviourKeepsTheObject) {
  GameObject* o = GameObject::Create("o");
  auto* a = o->AddComponent<Recorder>("A");
  o->AddComponent<Recorder>("B");
  clock.Step();
  GameObject::Destroy(a);
  // The behaviour leaves the object's list at once, before the frame that finishes its destruction
  // has run.
  EXPECT_EQ(o->behaviours().size(), 1u);
  clock.Step();
  EXPECT_FALSE(o->IsDestroyed());
  EXPECT_EQ(EntriesOf("A").back(), "OnDestroy");
  EXPECT_EQ(EntriesOf("B").back(), "Update");
}

TEST_F(BehaviourTest, InactiveObjectDefersAwakeAndSkipsUpdates) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent);
  // The child is active itself, but its parent is not. That is enough to hold back even Awake,
  // which otherwise runs as soon as the component is added.
  child->AddComponent<Recorder>("C");
  clock.StepFrames(2);
  EXPECT_TRUE(EntriesOf("C").empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  clock.Step();
  parent->SetActive(false);
  clock.Step();
  // The single active frame gives all of the first four entries. Switching the parent off adds
  // OnDisable only, and the frame after it adds no Update.
  EXPECT_THAT(EntriesOf("C"), ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable"));
}

TEST_F(BehaviourTest, DisabledBehaviourGetsNoUpdateUntilEnabled) {
  auto* r = GameObject::Create("o")->AddComponent<Recorder>("R");
  r->SetEnabled(false);
  clock.StepFrames(2);
  r->SetEnabled(true);
  clock.Step();
  // Awake and OnEnable come with AddComponent, before the behaviour is disabled. Start is held
  // back through the two disabled frames and runs in the first enabled one, while Awake is not
  // repeated.
  EXPECT_THAT(EntriesOf("R"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update"));
}

TEST_F(BehaviourTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      // Update runs every frame, so without this flag each one would add another recorder and N's
      // list would no longer be exact.
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>("N");
    }
  };
  GameObject::Create("o")->AddComponent<Spawner>();
  clock.Step();
  EXPECT_THAT(EntriesOf("N"), ElementsAre("Awake", "OnEnable"));
  clock.Step();
  EXPECT_THAT(EntriesOf("N"), ElementsAre("Awake", "OnEnable", "Start", "Update"));
}

TEST_F(BehaviourTest, PauseIsNotifiedOncePerChange) {
  GameObject::Create("o")->AddComponent<Recorder>("P");
  Journal().clear();
  engine::Application::NotifyPause(true);
  // Repeating the current state must not reach the behaviours, so four calls leave two entries.
  engine::Application::NotifyPause(true);
  EXPECT_TRUE(engine::Application::isPaused());
  engine::Application::NotifyPause(false);
  engine::Application::NotifyPause(false);
  EXPECT_THAT(Journal(), ElementsAre("P:Pause(true)", "P:Pause(false)"));
}

TEST_F(BehaviourTest, ShutdownQuitsEveryBehaviourOnce) {
  GameObject* keep = GameObject::Create("keep");
  // Staying alive through scene changes does not exempt an object from shutdown: K must get the
  // same three hooks as O.
  keep->DontDestroyOnLoad();
  keep->AddComponent<Recorder>("K");
  GameObject::Create("o")->AddComponent<Recorder>("O");
  clock.Step();
  Journal().clear();
  engine::Application::Quit();
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Engine::Shutdown();
  // The second call must add nothing; the exact lists below would show a repeated hook.
  engine::Engine::Shutdown();
  EXPECT_FALSE(engine::Application::isPlaying());
  EXPECT_THAT(EntriesOf("K"), ElementsAre("Quit", "OnDisable", "OnDestroy"));
  EXPECT_THAT(EntriesOf("O"), ElementsAre("Quit", "OnDisable", "OnDestroy"));
}

TEST_F(BehaviourTest, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("t")->AddComponent<Thrower>();
  // Shows that the exception stops only the hook that threw: R must still get its Update in the
  // same frame.
  GameObject::Create("r")->AddComponent<Recorder>("R", 1);
  // Capturing has to be on before the frame runs, and the text is read before it is turned off
  // again.
  engine::Log::Capture(true);
  clock.Step();
  EXPECT_THAT(engine::Log::Captured(), ::testing::HasSubstr("boom"));
  engine::Log::Capture(false);
  EXPECT_EQ(EntriesOf("R").back(), "Update");
}

TEST_F(BehaviourTest, ReparentingAndCycles) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  b->AddComponent<Recorder>("B");
  GameObject* c = GameObject::Create("c");
  c->SetActive(false);
  // No frame is stepped in this test, so OnDisable here and OnEnable later have to come from
  // SetParent itself.
  b->SetParent(c);  // into an inactive parent: disabled
  EXPECT_EQ(b->parent(), c);
  EXPECT_TRUE(a->children().empty());
  EXPECT_EQ(EntriesOf("B").back(), "OnDisable");
  a->SetParent(a);   // refused
  // b is already below c, so this link would close a loop that hangs from no root. A refused call
  // leaves the parent as it was.
  c->SetParent(b);   // its own child: refused
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  // A null parent makes b a root again, next to a and c, which gives the three roots counted
  // below. It is enabled because no inactive parent is above it any more.
  b->SetParent(nullptr);
  EXPECT_EQ(EntriesOf("B").back(), "OnEnable");
  EXPECT_EQ(GameObject::Roots().size(), 3u);
  EXPECT_EQ(GameObject::Find("b"), b);
}

TEST_F(BehaviourTest, FindLooksBelowTheRoots) {
  GameObject* a = GameObject::Create("a");
  // Creates the chain a, mid, deep, so the name lies two levels below the only root.
  GameObject* deep = GameObject::Create("deep", GameObject::Create("mid", a));
  EXPECT_EQ(GameObject::Find("deep"), deep);
  EXPECT_EQ(GameObject::Find("none"), nullptr);
}

}  // namespace
