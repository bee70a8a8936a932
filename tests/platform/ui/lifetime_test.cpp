// Lifetime: disposing in a callback is safe, handles go empty, memory goes
// at the end of the frame, listeners with an owner go with it, relations.
#include "platform/engine/application.h"
#include "gui_fixture.h"

namespace guitest {
namespace {

// Disposes, removes or resizes objects in a shown holder component and checks what is left through
// handles, the live object count, listener counts and sizes. A handle turns false as soon as its
// object is disposed, while a raw pointer gives no such sign, so the tests take handles
// beforehand. Disposal is the first step, and the memory follows at the end of a frame or on
// CollectDisposed. The holder's four children also carry the listeners and relations that must end
// with their objects.
const char* kPkg = R"({
  "name": "lf", "id": "lf",
  "items": [
    { "id": "b0", "name": "btn", "type": "button", "width": 100, "height": 100 },
    { "id": "c0", "name": "holder", "type": "component", "width": 300, "height": 300,
      "children": [ { "src": "btn", "name": "a" }, { "src": "btn", "name": "b", "x": 150 },
                    { "type": "graph", "name": "fill", "width": 300, "height": 300, "touchable": false,
                      "relations": [ { "target": "parent", "type": "size" } ] },
                    { "type": "graph", "name": "mid", "width": 20, "height": 20,
                      "relations": [ { "target": "parent", "type": "center" } ] } ] }
  ] })";

class LifetimeTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
    holder = Show("lf", "holder");
    ASSERT_NE(holder, nullptr);
  }
  gui::Component* holder = nullptr;
};

TEST_F(LifetimeTest, DisposingTheParentInsideAClickIsSafe) {
  int later = 0;
  auto* a = holder->GetChild("a");
  a->onClick().Add([this] { holder->Dispose(); });
  a->onClick().Add([&] { ++later; });  // its object is disposed: skipped
  // Taken before the tap, since afterwards the holder pointer can no longer tell whether its
  // object is alive.
  auto h = holder->handle();
  Tap(50, 50);
  EXPECT_FALSE(h);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(root()->FindChild("holder"), nullptr);
  clock.Step();  // freed here; nothing touches it after
}

TEST_F(LifetimeTest, MemoryGoesAtTheEndOfTheFrame) {
  int live = gui::LiveObjectCount();
  holder->RemoveChildren();
  // The count falls by the four children at once, on disposal, and does not wait for
  // CollectDisposed to free the memory.
  EXPECT_EQ(gui::LiveObjectCount(), live - 4);
  EXPECT_EQ(holder->numChildren(), 0);
  gui::CollectDisposed();
  // A dropped Owned<> disposes as well.
  {
    auto loose = gui::Package::CreateObject("lf", "btn");
    // One new button on top of live - 4 gives live - 3. Leaving the block takes it back to live -
    // 4.
    EXPECT_EQ(gui::LiveObjectCount(), live - 3);
  }
  EXPECT_EQ(gui::LiveObjectCount(), live - 4);
}

TEST_F(LifetimeTest, RemoveWithoutDisposeKeepsTheObjectForReAdding) {
  auto* a = holder->GetChild("a");
  auto h = a->handle();
  // Without the second argument the caller gets ownership back. It must be held in kept, as
  // dropping it would dispose the object.
  gui::Owned<gui::Object> kept = holder->RemoveChild(a);
  EXPECT_TRUE(h);
  EXPECT_EQ(a->parent(), nullptr);
  // Frames that pass show that a removed object is not queued for freeing.
  clock.StepFrames(2);
  EXPECT_TRUE(h);
  holder->AddChild(std::move(kept));
  EXPECT_EQ(a->parent(), holder);
  // With true the object is disposed and not handed back, so the result is null.
  EXPECT_EQ(holder->RemoveChild(a, true), nullptr);
  EXPECT_FALSE(h);
}

TEST_F(LifetimeTest, ListenersWithAnOwnerGoWithIt) {
  auto* a = holder->GetChild("a");
  auto* b = holder->GetChild("b");
  int calls = 0;
  // The point (200,50) lies in b, which covers x 150 to 250. After a is disposed b can still be
  // tapped, but the listener a owned is gone from its list.
  b->onClick().Add([&] { ++calls; }, a);  // registered by a, on b
  Tap(200, 50);
  EXPECT_EQ(calls, 1);
  a->Dispose();
  Tap(200, 50);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(b->onClick().empty());
}

TEST_F(LifetimeTest, ControllerListenerOwnedByADisposedChild) {
  gui::Controller* c = holder->AddController("c", {"0", "1"});
  auto* a = holder->GetChild("a");
  int calls = 0;
  // The owner argument works for a controller's signal as it does for click events, though the
  // controller belongs to the holder and outlives a.
  c->onChanged().Add([&] { ++calls; }, a);
  a->Dispose();
  c->SetSelectedIndex(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(LifetimeTest, RelationsFollowTheTargetAndDropWithIt) {
  auto* fill = holder->GetChild("fill");
  auto* mid = holder->GetChild("mid");
  holder->SetSize(500, 400);
  EXPECT_EQ(fill->size(), (gui::Size{500, 400}));
  // The place comes from the two sizes: (500 - 20) / 2 = 240 and (400 - 20) / 2 = 190.
  EXPECT_EQ(mid->xy(), gui::Vec2(240, 190));
  mid->Dispose();
  holder->SetSize(100, 100);  // no relation into a disposed object
  EXPECT_EQ(fill->size(), (gui::Size{100, 100}));
}

TEST_F(LifetimeTest, RootSizeRelationFollowsTheScreen) {
  holder->MakeFullScreen();
  EXPECT_EQ(holder->size(), (gui::Size{720, 1280}));
  engine::Screen::SetSize(800, 1300);
  // The new screen size reaches the root relation when a frame runs, so the step has to come
  // before the checks. fill then follows the holder, which follows the root.
  clock.Step();
  EXPECT_EQ(holder->size(), (gui::Size{800, 1300}));
  EXPECT_EQ(holder->GetChild("fill")->size(), (gui::Size{800, 1300}));
  // The size is set through a static function, so it is put back for whatever runs next.
  engine::Screen::SetSize(720, 1280);
}

TEST_F(LifetimeTest, UpdateHooksRunOnStageOnly) {
  struct Ticker : gui::Component {
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
  };
  auto t = gui::MakeObject<Ticker>();
  // Ownership moves into the holder below and leaves t empty, so the plain pointer is taken first.
  Ticker* raw = t.get();
  clock.Step();
  // A frame has passed, but the object has no parent on the stage and so gets no update.
  EXPECT_EQ(raw->ticks, 0);
  holder->AddChild(std::move(t));
  clock.StepFrames(2);
  EXPECT_EQ(raw->ticks, 2);
  raw->Dispose();
  clock.StepFrames(2);  // freed; no further calls (ASan would tell)
}

TEST_F(LifetimeTest, ResetDisposesEverything) {
  auto h = holder->handle();
  gui::Reset();
  EXPECT_FALSE(h);
  EXPECT_FALSE(gui::Package::IsLoaded("lf"));
  EXPECT_EQ(gui::Root::Instance()->numChildren(), 3);  // the modal, popup and top layers
}

}  // namespace
}  // namespace guitest
