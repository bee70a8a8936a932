// Object templates made into scene objects, and pointer input on canvas
// objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/canvas.h"
#include "platform/engine/log.h"
#include "platform/engine/object_template.h"
#include "support/engine_fixture.h"
#include "support/quiet_log.h"

namespace {

using engine::ComponentTemplate;
using engine::GameObject;
using engine::ObjectTemplate;

// Records, in its Awake, what it finds around it.
struct Probe : engine::Behaviour {
  // Shared by all Probe instances in the process, so a test that compares the whole list has to
  // clear it before building its objects.
  static inline std::vector<std::string> seen;
  void Awake() override {
    seen.push_back(std::string(gameObject()->GetComponent<engine::Canvas>() ? "canvas" : "no canvas") + "/" +
                   std::to_string(gameObject()->children().size()) + " children");
  }
};

// Keeps the calls in arrival order, so comparing the vector checks sequence as well as number.
struct Recorder : engine::PointerHandler {
  std::vector<std::string> calls;
  void OnPointerDown() override { calls.push_back("down"); }
  void OnPointerUp() override { calls.push_back("up"); }
  void OnPointerClick() override { calls.push_back("click"); }
};

class ObjectTemplateTest : public testsupport::EngineFixture {};

TEST_F(ObjectTemplateTest, TheTreeIsBuiltBeforeAnyAwakeRuns) {
  // The template names its components by string, so the name must be registered before
  // Instantiate; an unregistered one is skipped, as the next test shows.
  engine::Templates::RegisterComponent<Probe>("Probe");
  Probe::seen.clear();
  // Probe stands ahead of Canvas, and the children follow in their own list. An Awake run as soon
  // as its component was added would record "no canvas/0 children".
  ObjectTemplate t{"Root", true,
                   {{"Probe", {}}, {"Canvas", {{"sortingOrder", "7"}}}, {"RectTransform", {{"scaleX", "2"}}}},
                   {{"A", true, {}, {}}, {"B", false, {{"Button", {{"interactable", "0"}}}}, {}}}};
  GameObject* root = engine::Templates::Instantiate(t);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Probe::seen, std::vector<std::string>{"canvas/2 children"});
  EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, 7);
  // The template sets scaleX alone, so y and z keep their default of 1.
  EXPECT_EQ(root->GetComponent<engine::RectTransform>()->localScale, (engine::Vector3{2, 1, 1}));
  ASSERT_EQ(root->children().size(), 2u);
  // An inactive child is still built in full: B has its Button, with interactable read as false
  // from "0".
  EXPECT_FALSE(root->children()[1]->activeSelf());
  EXPECT_FALSE(root->children()[1]->GetComponent<engine::Button>()->interactable);
  EXPECT_NE(root->GetInstanceID(), root->children()[0]->GetInstanceID());
}

TEST_F(ObjectTemplateTest, UnknownComponentsAndBadNumbersAreSkipped) {
  testsupport::QuietLog quiet;
  engine::Log::Capture(true);
  // The unknown component comes first, so finding the Canvas below proves that the rest of the
  // list is still processed.
  ObjectTemplate t{"Root", true, {{"NoSuchThing", {}}, {"Canvas", {{"sortingOrder", "many"}}}}, {}};
  GameObject* root = engine::Templates::Instantiate(t);
  EXPECT_NE(engine::Log::Captured().find("unknown component 'NoSuchThing'"), std::string::npos);
  // "many" is no number, so the field keeps its default and the component stays.
  EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, 0);
  engine::Log::Capture(false);
}

TEST_F(ObjectTemplateTest, PointerInputReachesLiveHandlersOfActiveObjects) {
  GameObject* obj = GameObject::Create("Button");
  auto* rec = obj->AddComponent<Recorder>();
  auto* button = obj->AddComponent<engine::Button>();
  int clicks = 0;
  uint64_t id = button->AddListener([&] { ++clicks; });
  engine::EventSystem::Tap(obj);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  engine::EventSystem::PointerClick(obj);
  EXPECT_EQ(clicks, 1);
  // Interactable again before the listener is removed, so the unchanged count can only come from
  // the removal.
  button->interactable = true;
  button->RemoveListener(id);
  engine::EventSystem::PointerClick(obj);
  EXPECT_EQ(clicks, 1);

  // Three calls from the Tap plus one from each of the two PointerClick calls.
  EXPECT_EQ(rec->calls.size(), 5u);  // a handler hears clicks the button refuses

  rec->SetEnabled(false);
  engine::EventSystem::PointerDown(obj);
  EXPECT_EQ(rec->calls.size(), 5u);
  // Enabled again first, so that the inactive object alone accounts for the next silence.
  rec->SetEnabled(true);
  obj->SetActive(false);
  engine::EventSystem::PointerDown(obj);
  EXPECT_EQ(rec->calls.size(), 5u);
  // No expectation follows: a null target just has to return without crashing.
  engine::EventSystem::Tap(nullptr);
}

TEST_F(ObjectTemplateTest, AListenerThatDestroysItsButtonEndsTheClick) {
  GameObject* obj = GameObject::Create("Button");
  auto* button = obj->AddComponent<engine::Button>();
  int later = 0;
  // Listeners run in the order they were added, so this one destroys the object while the second
  // is still waiting. The test must not touch obj or button after the click.
  button->AddListener([obj] { GameObject::Destroy(obj); });
  button->AddListener([&] { ++later; });
  engine::EventSystem::PointerClick(obj);
  EXPECT_EQ(later, 0);
}

}  // namespace
