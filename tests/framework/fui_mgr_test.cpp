// The panel dialogs' manager on a small test package: one instance per
// dialog class, package references counted and released, the pop-up gate,
// the callbacks' order, and the child lookups with their error lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/fui/f_window.h"
#include "framework/fui/fgui_ext.h"
#include "framework/fui/fui_mgr.h"
#include "framework/fui/fui_package.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"
#include "platform/tween/install.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/text_field.h"
#include "support/engine_fixture.h"

namespace {

using Tavel::FGUIExt;
using Tavel::FUIMgr;
using Tavel::FUIPackage;
using Tavel::FWindow;
using Tavel::FWindowType;

// The name is looked up below the asset root that the fixture adds.
constexpr const char* kPkg = "fuitest";

// Counts how often it is built and can record when it is hidden, so tests can tell a reused dialog
// from a new one and order its hide hook against the callbacks.
class DialogA : public FWindow {
 public:
  int inits = 0;
  // Not owned; the vector must live until the dialog has been hidden for the last time. While it
  // is null, nothing is recorded.
  std::vector<std::string>* trace = nullptr;

 protected:
  void OnInit() override {
    FWindow::OnInit();
    ++inits;
  }
  void OnHide() override {
    // Recorded before the base class runs, so anything the base does on hiding would come after
    // "hide" in the trace.
    if (trace) trace->push_back("hide");
    FWindow::OnHide();
  }
};
class DialogB : public FWindow {};
// Its window type changes what closing means: the manager hides it, goes on holding it and does
// not count it as a pop-up.
class KeptDialog : public FWindow {
 public:
  FWindowType windowType() const override { return FWindowType::NotDestory; }
};

// The toolkit, the asset roots, the manager and the package counts are shared by the process, so
// they are reset before and after each test. A dialog left over would otherwise show up in the
// reference counts and the pop-up gate of the next test.
class FUIMgrTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    gui::Install();
    gui::Reset();
    tween::Install();
    // Cleared first, so that the test assets are the only root in use.
    resources::ClearRoots();
    resources::AddRoot(std::filesystem::path(BINGO_SOURCE_DIR) / "tests" / "assets");
    gui::Root::Instance()->SetSize(720, 1280);
    FUIMgr::ResetInstanceForTests();
    FUIPackage::ResetForTests();
    engine::Log::Capture(true);
  }
  void TearDown() override {
    engine::Log::Capture(false);
    gui::Reset();
    FUIMgr::ResetInstanceForTests();
    FUIPackage::ResetForTests();
    resources::ClearRoots();
    EngineFixture::TearDown();
  }
  // Starting the capture again empties it, so each call returns only what was logged since the one
  // before. Checks that expect no error line depend on this.
  static std::string TakeLog() {
    std::string text = engine::Log::Captured();
    engine::Log::Capture(true);
    return text;
  }
  FUIMgr& mgr() { return FUIMgr::Instance(); }
};

TEST_F(FUIMgrTest, TheDialogIsNamedByItsClassAndBuiltFromTheComponentAtTheRootsSize) {
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name(), "DialogA");
  EXPECT_EQ(mgr().Get("DialogA"), a);
  // The typed lookup finds the dialog by its class, so asking for DialogB gives null although a
  // dialog is open.
  EXPECT_EQ(mgr().Get<DialogA>(), a);
  EXPECT_EQ(mgr().Get<DialogB>(), nullptr);
  EXPECT_TRUE(mgr().IsOpen("DialogA"));
  EXPECT_TRUE(a->isShowing());
  EXPECT_NE(gui::TestDriver::Find("DialogA/box/label"), nullptr) << "the component's children are the dialog's";
  EXPECT_FLOAT_EQ(a->width(), 720);
  EXPECT_FLOAT_EQ(a->height(), 1280);
  // The size is changed while the dialog is open, to show that it is not just copied once on
  // opening.
  gui::Root::Instance()->SetSize(800, 1000);
  EXPECT_FLOAT_EQ(a->width(), 800) << "it follows the screen";
  EXPECT_FLOAT_EQ(a->height(), 1000);
}

TEST_F(FUIMgrTest, OpeningTheSameClassAgainShowsTheOneInstanceWithTheSecondCallsDataAndCallbacks) {
  std::vector<std::string> calls;
  DialogA* first = mgr().OpenWindow<DialogA>(kPkg, "DialogA", std::any(1), [&] { calls.push_back("close1"); },
                                             [&] { calls.push_back("open1"); });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"open1"});
  // The dialog is already showing, so this call swaps in the data and both callbacks but causes no
  // new show: "open2" does not run, and on closing "close2" runs in place of "close1".
  DialogA* second = mgr().OpenWindow<DialogA>(kPkg, "DialogA", std::any(2), [&] { calls.push_back("close2"); },
                                              [&] { calls.push_back("open2"); });
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->inits, 1) << "built once";
  EXPECT_EQ(second->UserData<int>(), 2);
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 1) << "one reference for the one instance";

  mgr().CloseWindow("DialogA");
  EXPECT_EQ(calls, (std::vector<std::string>{"open1", "close2"})) << "the second open callback waits for a new show";
  EXPECT_EQ(mgr().Get("DialogA"), nullptr);
}

TEST_F(FUIMgrTest, TwoDialogsOfOnePackageKeepItUntilTheSecondCloses) {
  ASSERT_NE(mgr().OpenWindow<DialogA>(kPkg, "DialogA"), nullptr);
  ASSERT_NE(mgr().OpenWindow<DialogB>(kPkg, "DialogB"), nullptr);
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 2);

  mgr().CloseWindow("DialogA");
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 1);
  EXPECT_TRUE(gui::Package::IsLoaded(kPkg));

  // Closes by pointer where the first was closed by name; both ways give the package reference
  // back.
  mgr().CloseWindow(mgr().Get("DialogB"));
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 0);
  EXPECT_FALSE(FUIPackage::HasPackage(kPkg));
  EXPECT_FALSE(gui::Package::IsLoaded(kPkg)) << "removed from the toolkit at 0";
}

// The direct call holds one reference and the dialog a second. Closing the dialog takes the count
// from 2 to 1, and only the matching RemovePackage brings it to 0 and unloads the package.
TEST_F(FUIMgrTest, APackageAddedDirectlyStaysWhenItsDialogsClose) {
  ASSERT_TRUE(FUIPackage::AddPackage(kPkg, true));
  ASSERT_NE(mgr().OpenWindow<DialogA>(kPkg, "DialogA"), nullptr);
  mgr().CloseWindow("DialogA");
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 1);
  EXPECT_TRUE(gui::Package::IsLoaded(kPkg));
  FUIPackage::RemovePackage(kPkg);
  EXPECT_FALSE(gui::Package::IsLoaded(kPkg));
}

TEST_F(FUIMgrTest, APackageNotMarkedForRemovalStaysAtZero) {
  // With false the package outlives its last reference: the count falls to 0 but it stays loaded
  // until RemoveAllPackage.
  ASSERT_TRUE(FUIPackage::AddPackage(kPkg, false));
  FUIPackage::RemovePackage(kPkg);
  EXPECT_TRUE(FUIPackage::HasPackage(kPkg));
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 0);
  EXPECT_TRUE(gui::Package::IsLoaded(kPkg));
  FUIPackage::RemoveAllPackage();
  EXPECT_FALSE(FUIPackage::HasPackage(kPkg));
  EXPECT_FALSE(gui::Package::IsLoaded(kPkg));
}

// The gate asks which dialogs the manager holds, not which are visible. Code that hides a dialog
// directly therefore keeps the gate shut until the dialog is closed.
TEST_F(FUIMgrTest, HasPopUpWindowFollowsTheHeldDialogsEvenWhileHidden) {
  EXPECT_FALSE(mgr().HasPopUpWindow());
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(mgr().HasPopUpWindow());
  a->Hide();
  clock.Step();
  EXPECT_FALSE(mgr().IsOpen("DialogA"));
  EXPECT_TRUE(mgr().HasPopUpWindow()) << "hidden, but not closed through the manager";
  a->Close();
  EXPECT_FALSE(mgr().HasPopUpWindow());

  // Built from the component DialogB but held under its class name, as the later
  // CloseWindow("KeptDialog") shows.
  KeptDialog* kept = mgr().OpenWindow<KeptDialog>(kPkg, "DialogB");
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(mgr().HasPopUpWindow()) << "a dialog that only hides is no pop-up";
}

TEST_F(FUIMgrTest, ClosingAShownDialogRunsItsCloseCallbackOnceAfterItsHideHookAndClearsItsData) {
  std::vector<std::string> trace;
  int closes = 0;
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA", std::any(std::string("data")), [&] {
    trace.push_back("close");
    ++closes;
  });
  ASSERT_NE(a, nullptr);
  a->trace = &trace;
  mgr().CloseWindow(a);
  // Disposed objects keep their memory to the end of the frame.
  EXPECT_TRUE(a->IsDisposed());
  EXPECT_FALSE(a->userData.has_value());
  EXPECT_FALSE(a->CloseCallback);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"hide", "close"}));
  // Both calls come before the step, while the memory behind a still exists.
  mgr().CloseWindow("DialogA");
  mgr().CloseWindow(a);
  EXPECT_EQ(closes, 1) << "closing what is not held does nothing";
  // Ends the frame; a must not be used after this.
  clock.Step();
}

// The old dialog has to leave the manager before its close callback runs, or the inner call would
// find it and return an instance that is being disposed.
TEST_F(FUIMgrTest, ACloseCallbackThatOpensTheDialogAgainGetsAFreshInstance) {
  DialogA* again = nullptr;
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA", [&] { again = mgr().OpenWindow<DialogA>(kPkg, "DialogA"); });
  ASSERT_NE(a, nullptr);
  mgr().CloseWindow("DialogA");
  ASSERT_NE(again, nullptr);
  // No frame has ended since the close, so the old object still has its memory and the new one
  // cannot share its address.
  EXPECT_NE(again, a);
  EXPECT_EQ(mgr().Get("DialogA"), again);
  EXPECT_TRUE(again->isShowing());
  // The old reference was given back and the new dialog took its own: one in total, not two or
  // none.
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 1);
}

TEST_F(FUIMgrTest, ADialogThatOnlyHidesStaysHeldAndShowsAgain) {
  int opens = 0;
  KeptDialog* kept = mgr().OpenWindow<KeptDialog>(kPkg, "DialogB", std::any(), nullptr, [&] { ++opens; });
  ASSERT_NE(kept, nullptr);
  mgr().CloseWindow("KeptDialog");
  clock.Step();
  EXPECT_FALSE(kept->isShowing());
  EXPECT_FALSE(kept->IsDisposed());
  EXPECT_EQ(mgr().Get("KeptDialog"), kept);
  EXPECT_EQ(mgr().OpenWindow<KeptDialog>(kPkg, "DialogB", std::any(), nullptr, [&] { ++opens; }), kept);
  EXPECT_EQ(opens, 2) << "once per show";
}

// Both calls add a reference to their package, but only the first is tied to the dialog name.
// Unloading twice therefore releases fuitest once and never fuitest2, whose reference its caller
// has to give back separately.
TEST_F(FUIMgrTest, TheFirstPackageRememberedForADialogStays) {
  ASSERT_TRUE(mgr().LoadPackage("DialogA", kPkg));
  ASSERT_TRUE(mgr().LoadPackage("DialogA", "fuitest2"));
  mgr().UnloadPackage("DialogA");
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 0) << "released the first";
  EXPECT_EQ(FUIPackage::RefCount("fuitest2"), 1) << "the second reference is not remembered";
  mgr().UnloadPackage("DialogA");
  EXPECT_EQ(FUIPackage::RefCount("fuitest2"), 1) << "nothing remembered any more";
}

TEST_F(FUIMgrTest, AComponentThatCannotBeBuiltOpensNothingAndHoldsNoReference) {
  // The package itself can be loaded here and only the component is unknown, so the reference
  // taken for the attempt must be returned; the next call already fails at the package.
  EXPECT_EQ(mgr().OpenWindow<DialogA>(kPkg, "NoSuchItem"), nullptr);
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 0);
  EXPECT_FALSE(mgr().HasPopUpWindow());
  EXPECT_EQ(mgr().OpenWindow<DialogA>("nosuchpackage", "DialogA"), nullptr);
  EXPECT_FALSE(mgr().HasPopUpWindow());
  EXPECT_NE(TakeLog().find("[error]"), std::string::npos);
}

TEST_F(FUIMgrTest, ADialogDisposedBehindTheManagersBackIsForgottenWithItsPackage) {
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA");
  ASSERT_NE(a, nullptr);
  // Bypasses the manager completely, which must still drop the dialog and release its package
  // reference.
  a->Dispose();
  EXPECT_FALSE(mgr().HasPopUpWindow());
  EXPECT_EQ(mgr().Get("DialogA"), nullptr);
  EXPECT_EQ(FUIPackage::RefCount(kPkg), 0);
  clock.Step();
}

// Hooks are registered for all dialogs, not for one, and stay until removed by their id. This one
// refers to a local vector, so it has to be removed before the test ends.
TEST_F(FUIMgrTest, DisposeHooksSeeEveryClosingDialog) {
  std::vector<const FWindow*> seen;
  const int id = FWindow::AddDisposeHook([&](const FWindow* w) { seen.push_back(w); });
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA");
  a->Close();
  FWindow::RemoveDisposeHook(id);
  mgr().OpenWindow<DialogB>(kPkg, "DialogB")->Close();
  EXPECT_EQ(seen, std::vector<const FWindow*>{a});
}

TEST_F(FUIMgrTest, ChildLookupsLogWhatTheyCannotFind) {
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA");
  ASSERT_NE(a, nullptr);
  // Throws away what opening the dialog logged, so that the next read holds only lines from the
  // lookups.
  TakeLog();
  EXPECT_NE(FGUIExt::GetChild(a, "box"), nullptr);
  EXPECT_EQ(FGUIExt::GetChild(a, "nothing"), nullptr);
  EXPECT_NE(TakeLog().find("找不到该对象：nothing, 请检查名称！"), std::string::npos);

  // Found and logged are separate fields, so each path is checked both for its result and for its
  // error line.
  struct Case {
    const char* path;
    bool found;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"box/label", true, false},
      {"box/nothing", false, true},
      {"nothing/label", false, true},
      {"picture/label", false, true},  // an image has no children to descend into
      {"box/ok", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Asks for the general object type, so that only the path decides the outcome and not the kind
    // of the child.
    gui::Object* found = FGUIExt::GetComponet<gui::Object>(a, c.path);
    EXPECT_EQ(found != nullptr, c.found);
    const std::string log = TakeLog();
    // The message has to quote the full path, so "nothing/label" is reported as a whole and not
    // just by the part that failed.
    EXPECT_EQ(log.find(std::string(c.path) + " 找不到该组件！请检查路径！") != std::string::npos, c.logged) << log;
  }
  EXPECT_NE(FGUIExt::GetComponet<gui::TextField>(a, "box/label"), nullptr);
  EXPECT_EQ(FGUIExt::GetComponet<gui::Button>(a, "box/label"), nullptr) << "not a button";
  EXPECT_EQ(TakeLog().find("[error]"), std::string::npos) << "a child of another kind is no lookup error";
}

TEST_F(FUIMgrTest, ButtonListenersAreAddedWhereTheButtonIs) {
  DialogA* a = mgr().OpenWindow<DialogA>(kPkg, "DialogA");
  ASSERT_NE(a, nullptr);
  int closes = 0, oks = 0, self = 0;
  EXPECT_NE(FGUIExt::AddButtonListener(a, "m_btnClose", [&] { ++closes; }), nullptr);
  EXPECT_NE(FGUIExt::AddButtonListener(a, "box/ok", [&](gui::EventContext& ctx) {
    EXPECT_NE(ctx.sender, nullptr);
    ++oks;
  }), nullptr);
  // The path is right but the child is of another kind: null comes back and the handler is not
  // attached, so closes can only be raised by m_btnClose.
  EXPECT_EQ(FGUIExt::AddButtonListener(a, "box/label", [&] { ++closes; }), nullptr) << "not a button";
  gui::Object* close = FGUIExt::GetComponet<gui::Object>(a, "m_btnClose");
  // A second listener on the same button, added through the object instead of a path. It joins the
  // first and does not replace it, so one click raises both closes and self to 1.
  EXPECT_NE(FGUIExt::AddButtonListener(close, [&] { ++self; }), nullptr);
  clock.Step();
  ASSERT_TRUE(gui::TestDriver::Click("DialogA/m_btnClose"));
  ASSERT_TRUE(gui::TestDriver::Click("DialogA/box/ok"));
  clock.Step();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(oks, 1);
}

}  // namespace
