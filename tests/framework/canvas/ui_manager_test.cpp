// The canvas window stack on windows made from real bundle templates under
// "UIRoot".
#include <gtest/gtest.h>

#include <map>

#include "framework/assets/bundle_fixture.h"
#include "framework/canvas/ui_manager.h"
#include "framework/timer_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/canvas.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"

namespace {

using Tavel::UIManager;
using Tavel::Window;
using Tavel::WindowType;
using testsupport::BundleFixture;

// Hook calls by window class; windows destroyed on close outlive nothing.
std::map<std::string, int> inits, opens, closes;
// Hooks and depth settings in the order they ran, as "Name.Hook".
std::vector<std::string> calls;

// Records its hooks and depth settings in the shared maps and call list, so that the tests can
// check what UIManager ran, how often and in which order. The window classes below vary the type,
// the mask, the depth and whether closing destroys the window, and each is tied to the template of
// the same name. A window is opened from its template, joins the stack in opening order and leaves
// it when it is destroyed, while one kept on close stays there inactive.
class TestWindow : public Window {
 public:
  int Depth() const override { return 20; }
  // Records the call and then passes it on; without the base call the canvas would not get its
  // sorting order.
  void SetSiblingIndex(int depth) override {
    calls.push_back(Name() + ".SetSiblingIndex");
    Window::SetSiblingIndex(depth);
  }

 protected:
  void OnInit() override {
    ++inits[Name()];
    calls.push_back(Name() + ".OnInit");
  }
  void OnOpen() override {
    ++opens[Name()];
    calls.push_back(Name() + ".OnOpen");
  }
  void OnClose() override {
    ++closes[Name()];
    calls.push_back(Name() + ".OnClose");
  }
};
// Adds nothing to its base and so keeps the default window type, which counts as a pop-up. The
// class exists so that a second pop-up can be open under its own name.
class PopUpWindow : public TestWindow {};
// Opening a window of this type closes the active pop-ups. It does not count as a pop-up itself.
class OtherWindow : public TestWindow {
 public:
  WindowType GetWindowType() const override { return WindowType::OpenCloseOther; }
};
// Stays held when closed, wants no mask and is not a pop-up, so windows of the closing type leave
// it open.
class ResidentWindow : public TestWindow {
 public:
  WindowType GetWindowType() const override { return WindowType::Resident; }
  bool IsDestroy() const override { return false; }
  bool IsOpenMask() const override { return false; }
};
// A pop-up kept (inactive) when closed.
class KeptPopUpWindow : public TestWindow {
 public:
  bool IsDestroy() const override { return false; }
};
// Its template is saved inactive: it wakes (and takes its canvas) only
// when it opens.
class InactiveWindow : public TestWindow {
 public:
  // Differs from the 20 of the base class, so a sorting order of 35 can only come from this
  // override.
  int Depth() const override { return 35; }
};

class UIManagerTest : public BundleFixture {
 protected:
  // The recording containers are globals that outlive a test, so they are emptied before any
  // window can write to them. "UIRoot" and the camera object are made here because an opened
  // window is placed under the one and its canvas refers to the other.
  void SetUp() override {
    BundleFixture::SetUp();
    inits.clear();
    opens.clear();
    closes.clear();
    calls.clear();
    // Each class is registered under the name of its template, so the object made from that
    // template carries the component OpenWindow asks for.
    engine::Templates::RegisterComponent<TestWindow>("TestWindow");
    engine::Templates::RegisterComponent<KeptPopUpWindow>("KeptPopUpWindow");
    engine::Templates::RegisterComponent<InactiveWindow>("InactiveWindow");
    engine::Templates::RegisterComponent<PopUpWindow>("PopUpWindow");
    engine::Templates::RegisterComponent<OtherWindow>("OtherWindow");
    engine::Templates::RegisterComponent<ResidentWindow>("ResidentWindow");
    uiRoot = engine::GameObject::Create("UIRoot");
    camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
  }
  UIManager& UI() { return UIManager::Instance(); }

  engine::GameObject* uiRoot = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(UIManagerTest, AWindowIsMadeFromItsTemplateUnderUIRoot) {
  int openCalls = 0;
  Tavel::IWindow* opened = nullptr;
  auto* w = UI().OpenWindow<TestWindow>("TestWindow", [&](Tavel::IWindow* win) {
    ++openCalls;
    opened = win;
  });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Name(), "TestWindow");
  engine::GameObject* obj = w->gameObject();
  EXPECT_EQ(obj->parent(), uiRoot);
  EXPECT_EQ(obj->name(), "TestWindow");
  auto* t = obj->GetComponent<engine::RectTransform>();
  EXPECT_EQ(t->localScale, (engine::Vector3{1, 1, 1}));  // the template said 0.5
  EXPECT_EQ(t->localPosition, (engine::Vector3{0, 0, 0}));
  ASSERT_NE(w->canvas, nullptr);
  // The value comes from Depth().
  EXPECT_EQ(w->canvas->sortingOrder, 20);
  EXPECT_EQ(w->canvas->worldCamera.get(), camera);
  ASSERT_NE(w->canvasScaler, nullptr);
  EXPECT_EQ(w->canvasScaler->matchWidthOrHeight, 0);  // 9:16 is not wider than 9:16
  EXPECT_EQ(inits["TestWindow"], 1);
  EXPECT_EQ(opens["TestWindow"], 1);
  EXPECT_EQ(openCalls, 1);
  EXPECT_EQ(opened, w);
  EXPECT_TRUE(UI().IsOpen("TestWindow"));
  EXPECT_EQ(UI().Get<TestWindow>("TestWindow"), w);
  EXPECT_TRUE(UI().HasPopUpWindow());
  // The window holds one reference to its template for as long as it is held.
  EXPECT_EQ(Resources().RefCount("testwindow.prefab"), 1);
}

TEST_F(UIManagerTest, OnAWideScreenTheScalerMatchesHeight) {
  // The size is set before opening, because the scaler is checked right after the window is made.
  // 1280 by 720 is wider than 9:16, so the match goes from width, 0, to height, 1.
  engine::Screen::SetSize(1280, 720);
  auto* w = UI().OpenWindow<TestWindow>("TestWindow");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->canvasScaler->matchWidthOrHeight, 1);
}

TEST_F(UIManagerTest, OpeningAHeldWindowAgainReusesItAndCallsTheOpenCallbackAgain) {
  int openCalls = 0;
  auto onOpen = [&](Tavel::IWindow*) { ++openCalls; };
  auto* resident = UI().OpenWindow<ResidentWindow>("ResidentWindow", onOpen);
  ASSERT_NE(resident, nullptr);
  // The window is still open here. It is shown again instead of being made anew: OnOpen and the
  // open callback run a second time, OnInit does not.
  EXPECT_EQ(UI().OpenWindow<ResidentWindow>("ResidentWindow", onOpen), resident);
  EXPECT_EQ(openCalls, 2);
  EXPECT_EQ(inits["ResidentWindow"], 1);
  EXPECT_EQ(opens["ResidentWindow"], 2);

  // Closed, a window that is not destroyed on close waits inactive, held.
  std::vector<std::string> closedNames;
  // The window has no close callback so far; this further opening gives it one, which shows that a
  // held window takes the callback of a later call.
  UI().OpenWindow<ResidentWindow>("ResidentWindow", nullptr,
                                  [&](const std::string& name) { closedNames.push_back(name); });
  UI().CloseWindow("ResidentWindow");
  EXPECT_FALSE(resident->IsActive());
  EXPECT_FALSE(resident->gameObject()->IsDestroyed());
  // IsOpen asks whether the window is showing, while Get on the next line finds any held window,
  // inactive ones too.
  EXPECT_FALSE(UI().IsOpen("ResidentWindow"));
  EXPECT_EQ(UI().Get("ResidentWindow"), resident);
  EXPECT_EQ(closedNames, std::vector<std::string>{"ResidentWindow"});
  EXPECT_EQ(UI().OpenWindow<ResidentWindow>("ResidentWindow"), resident);
  EXPECT_TRUE(resident->IsActive());
  // Still one OnInit after four openings, because the same object served them all.
  EXPECT_EQ(inits["ResidentWindow"], 1);
}

TEST_F(UIManagerTest, ClosingDestroysTheWindowReleasesItsTemplateAndCallsBackOnce) {
  std::vector<std::string> closedNames;
  auto* w = UI().OpenWindow<TestWindow>("TestWindow", nullptr,
                                        [&](const std::string& name) { closedNames.push_back(name); });
  ASSERT_NE(w, nullptr);
  // Closing destroys the object, so a handle is taken first; it can be tested afterwards where the
  // raw pointers could not be used.
  engine::Ref<engine::GameObject> obj = w->gameObject()->handle();
  UI().CloseWindow("TestWindow");
  EXPECT_FALSE(obj);
  EXPECT_EQ(closes["TestWindow"], 1);
  EXPECT_EQ(closedNames, std::vector<std::string>{"TestWindow"});
  EXPECT_EQ(UI().Get("TestWindow"), nullptr);
  EXPECT_TRUE(UI().Windows().empty());
  // The window was the only holder, so the template is dropped completely: -1 stands for not held,
  // where 0 would mean still cached.
  EXPECT_EQ(Resources().RefCount("testwindow.prefab"), -1);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("testwindow.prefab.ab"));
  UI().CloseWindow("TestWindow");  // no longer held: nothing happens
  EXPECT_EQ(closes["TestWindow"], 1);
  EXPECT_EQ(closedNames.size(), 1u);
}

TEST_F(UIManagerTest, AnOpenCloseOtherWindowClosesThePopUpWhichThenComesBackNew) {
  auto* popUp = UI().OpenWindow<PopUpWindow>("PopUpWindow");
  auto* resident = UI().OpenWindow<ResidentWindow>("ResidentWindow");
  ASSERT_TRUE(popUp && resident);
  // The identifier is kept instead of the address, because a new object could be placed where the
  // destroyed one was.
  const int64_t firstId = popUp->gameObject()->GetInstanceID();
  engine::Ref<engine::GameObject> popUpObj = popUp->gameObject()->handle();

  auto* other = UI().OpenWindow<OtherWindow>("OtherWindow");
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(popUpObj);
  EXPECT_EQ(closes["PopUpWindow"], 1);
  EXPECT_EQ(UI().Get("PopUpWindow"), nullptr);
  EXPECT_TRUE(resident->IsActive());  // neither pop-up nor OpenCloseOther
  // Two windows are active at this point, a resident one and one of the closing type, and neither
  // counts as a pop-up.
  EXPECT_FALSE(UI().HasPopUpWindow());

  auto* again = UI().OpenWindow<PopUpWindow>("PopUpWindow");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->gameObject()->GetInstanceID(), firstId);
  EXPECT_EQ(inits["PopUpWindow"], 2);
  // A pop-up opening closes nothing.
  EXPECT_TRUE(other->IsActive());
  std::vector<std::string> order;
  for (Window* w : UI().Windows()) order.push_back(w->Name());
  // The pop-up was opened first but now stands last: closing took it off the stack, and the new
  // one was added at the end.
  EXPECT_EQ(order, (std::vector<std::string>{"ResidentWindow", "OtherWindow", "PopUpWindow"}));
}

TEST_F(UIManagerTest, NullNamesAndBadTemplatesAreLoggedAndChangeNothing) {
  testsupport::QuietLog quiet;
  auto* w = UI().OpenWindow<TestWindow>("TestWindow");
  ASSERT_NE(w, nullptr);
  // A null name is logged and must not be taken as a request to close whatever is open, so the
  // stack still holds its one window.
  UI().CloseWindow(nullptr);
  EXPECT_NE(Log().find("关闭的窗口名字为null"), std::string::npos);
  EXPECT_TRUE(w->IsActive());
  EXPECT_EQ(UI().Windows().size(), 1u);
  EXPECT_EQ(UI().RmoveWindow(""), nullptr);

  EXPECT_EQ(UI().OpenWindow<TestWindow>(""), nullptr);
  EXPECT_NE(Log().find("打开window名字为null"), std::string::npos);
  EXPECT_EQ(UI().OpenWindow<TestWindow>("NoSuchWindow"), nullptr);

  // A template whose root carries no window of the asked class.
  EXPECT_EQ(UI().OpenWindow<TestWindow>("BadWindow"), nullptr);
  EXPECT_NE(Log().find("the template BadWindow holds no window"), std::string::npos);
  // The template had to be loaded before its missing window could be noticed, and that reference
  // is given back on the way out.
  EXPECT_EQ(Resources().RefCount("badwindow.prefab"), -1);
  EXPECT_EQ(UI().Windows().size(), 1u);
}

TEST_F(UIManagerTest, OpenStatusIsNotImplemented) {
  testsupport::QuietLog quiet;
  auto* w = UI().OpenWindow<TestWindow>("TestWindow");
  ASSERT_NE(w, nullptr);
  // The window is open, yet this answers false. Code that needs the state has to use IsActive or
  // IsOpen.
  EXPECT_FALSE(w->OpenStatus());
  w->SetOpenStatus(true);
  EXPECT_NE(Log().find("Window.OpenStatus is not implemented"), std::string::npos);
}

TEST_F(UIManagerTest, TheMaskTimerRunsOnRealTimeOnlyWhenNoWindowWantsTheMask) {
  auto* a = UI().OpenWindow<TestWindow>("TestWindow");
  auto* b = UI().OpenWindow<PopUpWindow>("PopUpWindow");
  ASSERT_TRUE(a && b);
  engine::Time::SetTimeScale(0);  // the timer ignores the time scale
  UI().CloseWindow("PopUpWindow");  // the other one still wants the mask
  // TestWindow is still active and wants the mask, so no timer was started. The wait is longer
  // than the delay measured below, so a wrongly started timer would have shown up.
  clock.Advance(0.2);
  EXPECT_EQ(UI().MaskChecks(), 0);

  UI().CloseWindow("TestWindow");
  EXPECT_TRUE(UI().CanCloseMask());
  // Nothing has happened after 0.03, and the check has run once by 0.03 + 0.05 = 0.08, so the
  // delay lies between the two.
  clock.Advance(0.03);
  EXPECT_EQ(UI().MaskChecks(), 0);
  clock.Advance(0.05);
  EXPECT_EQ(UI().MaskChecks(), 1);
  clock.Advance(0.5);
  EXPECT_EQ(UI().MaskChecks(), 1);  // one-shot
  // The time scale is a global setting, so it is put back to 1 for the code that runs next.
  engine::Time::SetTimeScale(1);
}

TEST_F(UIManagerTest, WindowsGoneWithTheirSceneAreNoLongerHeld) {
  auto* w = UI().OpenWindow<ResidentWindow>("ResidentWindow");
  ASSERT_NE(w, nullptr);
  // The window is a child of this object and goes with it, without CloseWindow being called.
  engine::GameObject::Destroy(uiRoot);
  clock.Step();
  EXPECT_EQ(UI().Get("ResidentWindow"), nullptr);
  // A new root is needed before the next opening, since the old one was destroyed along with its
  // children. The fresh window must be found under this one.
  uiRoot = engine::GameObject::Create("UIRoot");
  auto* fresh = UI().OpenWindow<ResidentWindow>("ResidentWindow");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->parent(), uiRoot);
}

TEST_F(UIManagerTest, AWindowGoneWithItsSceneGivesBackItsTemplate) {
  // One round could hide a reference that is left behind. Over three rounds it would show, because
  // the next opening would count 2 instead of 1.
  for (int scene = 0; scene < 3; ++scene) {
    SCOPED_TRACE(scene);
    auto* w = UI().OpenWindow<ResidentWindow>("ResidentWindow");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Resources().RefCount("residentwindow.prefab"), 1);
    // Closed, it is still held (not destroyed on close), with its template.
    UI().CloseWindow("ResidentWindow");
    EXPECT_EQ(Resources().RefCount("residentwindow.prefab"), 1);
    engine::GameObject::Destroy(uiRoot);  // the scene goes, the window with it
    clock.Step();
    EXPECT_EQ(UI().Get("ResidentWindow"), nullptr);
    // No close destroyed this window, so its reference has to be returned once the object is found
    // to be gone. Otherwise the bundle would stay loaded for a window that no longer exists.
    EXPECT_EQ(Resources().RefCount("residentwindow.prefab"), -1);
    EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("residentwindow.prefab.ab"));
    uiRoot = engine::GameObject::Create("UIRoot");
  }
}

TEST_F(UIManagerTest, AWindowSavedInactiveGetsItsDepthOnceItHasItsCanvas) {
  auto* w = UI().OpenWindow<InactiveWindow>("InactiveWindow");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsActive());
  ASSERT_NE(w->canvas, nullptr);
  EXPECT_EQ(w->canvas->sortingOrder, 35);
  EXPECT_EQ(w->canvas->worldCamera.get(), camera);
  // SetSiblingIndex ran once, between OnInit and OnOpen, so the sorting order of 35 checked above
  // comes from that single call and needed no second one after the window woke.
  EXPECT_EQ(calls, (std::vector<std::string>{"InactiveWindow.OnInit", "InactiveWindow.SetSiblingIndex",
                                             "InactiveWindow.OnOpen"}));
  // A later depth reaches the canvas at once.
  w->SetSiblingIndex(40);
  EXPECT_EQ(w->canvas->sortingOrder, 40);
}

TEST_F(UIManagerTest, TheCloseCallbackIsCalledOnceAndThenForgotten) {
  int closedCalls = 0;
  auto* w = UI().OpenWindow<ResidentWindow>("ResidentWindow", nullptr, [&](const std::string&) { ++closedCalls; });
  ASSERT_NE(w, nullptr);
  UI().CloseWindow("ResidentWindow");
  EXPECT_EQ(closedCalls, 1);
  // Shown again without a close callback: closing calls none.
  EXPECT_EQ(UI().OpenWindow<ResidentWindow>("ResidentWindow"), w);
  UI().CloseWindow("ResidentWindow");
  EXPECT_EQ(closedCalls, 1);
  // The stored callback itself is empty, so a window that stays held does not keep alive what the
  // callback captured.
  EXPECT_FALSE(w->closeWindowCallback());
}

TEST_F(UIManagerTest, AnOpenCloseOtherWindowClosesTheOthersFromTheLastOpened) {
  // The opening order is PopUpWindow, KeptPopUpWindow, TestWindow; the close hooks expected below
  // run in the reverse order.
  ASSERT_TRUE(UI().OpenWindow<PopUpWindow>("PopUpWindow"));
  ASSERT_TRUE(UI().OpenWindow<KeptPopUpWindow>("KeptPopUpWindow"));
  ASSERT_TRUE(UI().OpenWindow<TestWindow>("TestWindow"));
  // Drops the hooks of the first three openings, so the list compared below holds only what
  // opening OtherWindow causes.
  calls.clear();
  ASSERT_TRUE(UI().OpenWindow<OtherWindow>("OtherWindow"));
  // The new window is initialised and given its depth before the others close, and its OnOpen
  // comes only after the last of them has closed.
  EXPECT_EQ(calls, (std::vector<std::string>{"OtherWindow.OnInit", "OtherWindow.SetSiblingIndex",
                                             "TestWindow.OnClose", "KeptPopUpWindow.OnClose",
                                             "PopUpWindow.OnClose", "OtherWindow.OnOpen"}));
  // The kept pop-up stays held, inactive; the others left the stack.
  std::vector<std::string> held;
  for (Window* w : UI().Windows()) held.push_back(w->Name());
  // KeptPopUpWindow keeps its earlier place ahead of the new window, because closing only made it
  // inactive.
  EXPECT_EQ(held, (std::vector<std::string>{"KeptPopUpWindow", "OtherWindow"}));
}

TEST_F(UIManagerTest, AnInactiveDestroyKindWindowLeavesTheStackWithoutClosing) {
  // Someone else holds the template too: only the window's reference goes.
  ASSERT_TRUE(Resources().LoadTemplate("PopUpWindow"));
  int closedCalls = 0;
  auto* popUp = UI().OpenWindow<PopUpWindow>("PopUpWindow", nullptr, [&](const std::string&) { ++closedCalls; });
  ASSERT_NE(popUp, nullptr);
  // One reference belongs to the direct load above and one to the window.
  EXPECT_EQ(Resources().RefCount("popupwindow.prefab"), 2);
  engine::Ref<engine::GameObject> obj = popUp->gameObject()->handle();
  // Going through the object bypasses CloseWindow, so UIManager still holds the window and no
  // close hook has run.
  popUp->gameObject()->SetActive(false);  // hidden by hand, not closed
  ASSERT_TRUE(UI().OpenWindow<OtherWindow>("OtherWindow"));
  // A window that is already inactive is removed without OnClose and without its close callback,
  // since both belong to closing an open window.
  EXPECT_EQ(closes["PopUpWindow"], 0);
  EXPECT_EQ(closedCalls, 0);
  EXPECT_EQ(UI().Get("PopUpWindow"), nullptr);
  EXPECT_EQ(UI().Windows().size(), 1u);
  // Nobody holds it now: its object and its template reference go too.
  EXPECT_FALSE(obj);
  // The window's reference went with it, 2 - 1 = 1; what remains is the direct load, which must
  // not be touched.
  EXPECT_EQ(Resources().RefCount("popupwindow.prefab"), 1);
  auto* again = UI().OpenWindow<PopUpWindow>("PopUpWindow");
  ASSERT_NE(again, nullptr);
  // The first instance is gone, so this opening had to make a new one and initialise it.
  EXPECT_EQ(inits["PopUpWindow"], 2);
  EXPECT_EQ(Resources().RefCount("popupwindow.prefab"), 2);
  UI().CloseWindow("PopUpWindow");
  EXPECT_EQ(Resources().RefCount("popupwindow.prefab"), 1);
}

TEST_F(UIManagerTest, TheMaskCanCloseOnlyWhileNoActiveWindowWantsIt) {
  auto* resident = UI().OpenWindow<ResidentWindow>("ResidentWindow");  // wants no mask
  ASSERT_NE(resident, nullptr);
  // A window is active, but its IsOpenMask is false, so it does not hold the mask open.
  EXPECT_TRUE(UI().CanCloseMask());
  auto* kept = UI().OpenWindow<KeptPopUpWindow>("KeptPopUpWindow");  // wants one
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(UI().CanCloseMask());
  UI().CloseWindow("KeptPopUpWindow");  // held, inactive
  // The window is still in the stack and its class still wants a mask, but an inactive window no
  // longer counts.
  EXPECT_TRUE(UI().CanCloseMask());
}

TEST_F(UIManagerTest, AClosedPopUpThatIsStillHeldIsNoOpenPopUp) {
  EXPECT_FALSE(UI().HasPopUpWindow());
  ASSERT_TRUE(UI().OpenWindow<ResidentWindow>("ResidentWindow"));
  EXPECT_FALSE(UI().HasPopUpWindow());  // active, but no pop-up
  auto* kept = UI().OpenWindow<KeptPopUpWindow>("KeptPopUpWindow");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(UI().HasPopUpWindow());
  UI().CloseWindow("KeptPopUpWindow");
  // Being held is not being open: Get still returns the closed pop-up, while HasPopUpWindow looks
  // only at active ones. Otherwise a kept pop-up would count as open from its first closing on.
  EXPECT_EQ(UI().Get("KeptPopUpWindow"), kept);
  EXPECT_FALSE(UI().HasPopUpWindow());
}

}  // namespace
