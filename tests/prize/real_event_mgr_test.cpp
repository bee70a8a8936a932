// The module's own events: owners in registration order over a snapshot,
// owners removed during a push, a failing callback, UI owners that are
// disposed, and a prize dialog closed while a push is under way.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/fui/f_window.h"
#include "framework/fui/fui_mgr.h"
#include "platform/resources/resources.h"
#include "platform/ui/component.h"
#include "prize/real_event_mgr.h"
#include "prize_fixture.h"

namespace prizetest {
namespace {

using Real::RealEventMgr;
using Real::RealEventType;

using RealEventMgrTest = PrizeTest;

// Owners are walked in the order of their first registration, and each owner's listeners for the
// pushed event in the order they were added. So b, which registered first, gets b7 and b2 before a
// is called at all, although b2 was added after a1.
TEST_F(RealEventMgrTest, OwnersAndTheirListenersAreCalledInRegistrationOrderWithTheArguments) {
  RealEventMgr events;
  std::vector<std::string> calls;
  // Owners are keys by address only: the values are never read, and two separate objects have
  // separate addresses even when both hold 0.
  const int a = 0, b = 0;
  // A callback may take the pushed arguments or leave them out, as the others here do. The
  // any_cast needs the exact type pushed, here the int 7, and at(0) throws on a push without
  // arguments.
  events.AddListener(&b, RealEventType::OnProgressChanged, [&](const std::vector<std::any>& args) {
    calls.push_back("b" + std::to_string(std::any_cast<int>(args.at(0))));
  });
  events.AddListener(&a, RealEventType::OnProgressChanged, [&] { calls.push_back("a1"); });
  events.AddListener(&b, RealEventType::OnSecondTick, [&] { calls.push_back("tick"); });
  events.AddListener(&b, RealEventType::OnProgressChanged, [&] { calls.push_back("b2"); });
  events.AddListener(&a, RealEventType::OnProgressChanged, [&] { calls.push_back("a2"); });
  events.AddListener(&a, RealEventType::OnProgressChanged, [&] { calls.push_back("a2"); });  // no duplicate check
  events.PushEvent(RealEventType::OnProgressChanged, {7});
  EXPECT_EQ(calls, (std::vector<std::string>{"b7", "b2", "a1", "a2", "a2"}));
  // a1 and both a2 entries: the same callback added twice counts twice and is called twice.
  EXPECT_EQ(events.ListenerCount(&a), 3);
  events.RemoveListener(&b);
  events.RemoveListener(&calls);  // never registered: ignored
  EXPECT_EQ(events.OwnerCount(), 1);
}

TEST_F(RealEventMgrTest, APushWorksOnWhatWasRegisteredWhenItBegan) {
  RealEventMgr events;
  std::vector<std::string> calls;
  const int first = 0, second = 0, third = 0, late = 0;
  events.AddListener(&first, RealEventType::OnNewActivityComing, [&] {
    calls.push_back("first");
    // The second owner was already registered when the push began and is still not called, so the
    // walk has to look again whether an owner is registered before it calls it.
    events.RemoveListener(&second);  // an owner removed during the push
    // Neither a new owner nor a new listener of the owner being called joins the running push;
    // both wait for the next one.
    events.AddListener(&late, RealEventType::OnNewActivityComing, [&] { calls.push_back("late"); });
    events.AddListener(&first, RealEventType::OnNewActivityComing, [&] { calls.push_back("first-late"); });
  });
  events.AddListener(&second, RealEventType::OnNewActivityComing, [&] { calls.push_back("second"); });
  events.AddListener(&third, RealEventType::OnNewActivityComing, [&] { calls.push_back("third"); });
  events.PushEvent(RealEventType::OnNewActivityComing);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  // This takes both of first's listeners. Left in, it would register late once more during the
  // next push.
  events.RemoveListener(&first);
  events.PushEvent(RealEventType::OnNewActivityComing);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST_F(RealEventMgrTest, AFailingCallbackIsLoggedAndTheWalkGoesOn) {
  RealEventMgr events;
  int after = 0;
  const int a = 0, b = 0;
  // The throwing callback is registered first, so both counting ones come after it: one of the
  // same owner and one of another. An exception may end neither the owner's list nor the walk over
  // owners.
  events.AddListener(&a, RealEventType::RefreshSpin, [] { throw std::runtime_error("broken view"); });
  events.AddListener(&a, RealEventType::RefreshSpin, [&] { ++after; });
  events.AddListener(&b, RealEventType::RefreshSpin, [&] { ++after; });
  // Empties the log, so that the text found below can only come from this push.
  TakeLog();
  testing::internal::CaptureStdout();
  events.PushEvent(RealEventType::RefreshSpin);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(after, 2);
  EXPECT_NE(console.find("broken view"), std::string::npos) << console;
  EXPECT_NE(TakeLog().find("broken view"), std::string::npos);
}

TEST_F(RealEventMgrTest, AUiOwnerGetsNoCallOnceDisposed) {
  RealEventMgr events;
  int calls = 0;
  auto row = gui::MakeObject<gui::Component>();
  auto other = gui::MakeObject<gui::Component>();
  events.AddListener(row.get(), RealEventType::OnProgressChanged, [&] { ++calls; });
  events.AddListener(other.get(), RealEventType::OnProgressChanged, [&] {
    ++calls;
    row->Dispose();  // a listener disposes a later owner
  });
  events.AddListener(row.get(), RealEventType::OnProgressChanged, [&] { ++calls; });
  events.PushEvent(RealEventType::OnProgressChanged, {1});
  // Both of the row's listeners run before the other owner's, because the row registered first: 1
  // + 1 + 1 = 3. Only then is the row disposed.
  EXPECT_EQ(calls, 3) << "row, other; the row's second listener comes after its owner went";
  auto* again = row.get();
  // The disposed row lost its listeners without a RemoveListener call. The handle still holds the
  // object, so its address can be asked for.
  EXPECT_EQ(events.ListenerCount(again), 0);
  // Only the other owner is left, so the count goes from 3 to 4. Its listener disposes the row a
  // second time, which has to be harmless.
  events.PushEvent(RealEventType::OnProgressChanged, {1});
  EXPECT_EQ(calls, 4);
  clock_.Step();
}

// A prize dialog built from a tiny test package and kept by the manager.
class PrizeDialog : public Tavel::FWindow {};

TEST_F(RealEventMgrTest, ADialogClosedDuringAPushTakesItsListenersAndTheRestStillHearIt) {
  resources::AddRoot(std::filesystem::path(BINGO_SOURCE_DIR) / "tests" / "assets");
  PrizeDialog* dialog = Tavel::FUIMgr::Instance().OpenWindow<PrizeDialog>("fuitest", "DialogA");
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> calls;
  const int before = 0, after = 0;
  mgr().AddListener(&before, RealEventType::OnNewActivityComing, [&] { calls.push_back("before"); });
  // The dialog closes inside its own callback, so the walk must bear an owner that goes while it
  // is being called. The dialog's next listener is then skipped, and the owner after it is still
  // reached.
  mgr().AddListener(dialog, RealEventType::OnNewActivityComing, [&] {
    calls.push_back("dialog closes");
    dialog->Close();
  });
  mgr().AddListener(dialog, RealEventType::OnNewActivityComing, [&] { calls.push_back("dialog again"); });
  // Registered under the plain address instead of the dialog type. The close has to take this
  // listener too, or the later tick would still reach the closed dialog.
  mgr().AddListener(static_cast<const void*>(dialog), RealEventType::OnSecondTick, [&] { calls.push_back("tick"); });
  mgr().AddListener(&after, RealEventType::OnNewActivityComing, [&] { calls.push_back("after"); });

  StartActivity();  // its round start pushes OnNewActivityComing
  // The first tick stores the switch; the second starts the round, then ticks.
  EXPECT_EQ(calls, (std::vector<std::string>{"tick", "before", "dialog closes", "after"}));
  EXPECT_EQ(mgr().EventMgr->ListenerCount(dialog), 0) << "its close removed its listeners";
  calls.clear();
  // The dialog's OnSecondTick listener was called during StartActivity, so one more second shows
  // whether the close really took it.
  Tick();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(Tavel::FUIMgr::Instance().HasPopUpWindow());
}

}  // namespace
}  // namespace prizetest
