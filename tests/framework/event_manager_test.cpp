// The event bus: equality of callbacks, refusals, dispatch order and
// changes made during a dispatch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "platform/engine/log.h"

namespace {

using Tavel::CallBackFunc;
using Tavel::EventManager;
namespace Event = Constant::Event;

// The listeners live in one bus shared by the whole process, so they are cleared on both sides of
// a test. Callbacks registered here point at local objects of the test body, and one left behind
// would be called after its object is gone.
class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventManager::RemoveAllListener();
    engine::Log::Capture(true);
  }
  void TearDown() override {
    EventManager::RemoveAllListener();
    engine::Log::Capture(false);
  }
};

// Writes each call into a log shared by several listeners, so one vector shows both who was called
// and in which order. The log pointer is used without a check: a Listener made with a null log can
// serve as an owner but must not be called.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnEvent(const std::any& obj) {
    // EventArg gives null when the event carries no int, so listener b writes "b:5" for the
    // argument 5 and plain "b" for an event raised without one.
    const int* n = Tavel::EventArg<int>(obj);
    log->push_back(name + (n ? ":" + std::to_string(*n) : ""));
  }
  void OnOther(const std::any&) { log->push_back(name + ".other"); }
  // Takes no argument at all, which checks that a callback can also wrap a method that ignores
  // what the event carries.
  void OnPlain() { log->push_back(name + ".plain"); }
};

TEST_F(EventManagerTest, DispatchCallsEveryListenerInRegistrationOrder) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
  // Registered as b, a, c, so that a dispatch sorted by name would give a different log and fail.
  EventManager::AddListener(Event::OnGoldChanged, CallBackFunc(&b, &Listener::OnEvent));
  EventManager::AddListener(Event::OnGoldChanged, CallBackFunc(&a, &Listener::OnEvent));
  EventManager::AddListener(Event::OnGoldChanged, CallBackFunc(&c, &Listener::OnPlain));
  EventManager::TriggerEvent(Event::OnGoldChanged, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"b:5", "a:5", "c.plain"}));
}

TEST_F(EventManagerTest, SameMethodOfSameObjectTwiceIsRefusedOnceWithAWarning) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&a, &Listener::OnEvent));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&a, &Listener::OnEvent));
  // Another method of the same object, and the same method of another
  // object, are different callbacks.
  Listener b{&log, "b"};
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&a, &Listener::OnOther));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&b, &Listener::OnEvent));
  std::string logged = engine::Log::Captured();
  EXPECT_THAT(logged, ::testing::HasSubstr("事件重复添加: key： OnBingo"));
  // The first and the last position are equal only if the text occurs once. Both would also be
  // equal if it were absent, which the check above rules out.
  EXPECT_EQ(logged.find("事件重复添加"), logged.rfind("事件重复添加"));  // once
  EventManager::TriggerEvent(Event::OnBingo);
  // The refused duplicate shows as a single "a"; the event carries no argument, so no number
  // follows the names.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a.other", "b"}));
}

// Four ways to be empty are tried: a default callback, a null one, a method with a null object,
// and a keyed callback whose function is empty. In the last it is the empty function that counts,
// since a null owner with a real function is accepted in the keyed test further down.
TEST_F(EventManagerTest, EmptyCallbackIsRefusedWithAWarning) {
  EventManager::AddListener(Event::OnBingo, CallBackFunc());
  EventManager::AddListener(Event::OnBingo, nullptr);
  Listener* none = nullptr;
  EventManager::AddListener(Event::OnBingo, CallBackFunc(none, &Listener::OnEvent));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(nullptr, "k", CallBackFunc::Fn{}));
  EXPECT_THAT(engine::Log::Captured(), ::testing::HasSubstr("事件callBack为空: key： OnBingo"));
  EXPECT_EQ(EventManager::Instance().ListenerCount(Event::OnBingo), 0u);
}

TEST_F(EventManagerTest, RemovingWithANewlyMadeCallbackOfTheSameObjectAndMethodWorks) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  EventManager::AddListener(Event::OnSecondTick, CallBackFunc(&a, &Listener::OnEvent));
  EventManager::AddListener(Event::OnSecondTick, CallBackFunc(&b, &Listener::OnEvent));
  // The callback is built afresh and still matches the registered one, because object and method
  // are compared. Callers therefore need not keep the callback they registered.
  EventManager::RemoveListener(Event::OnSecondTick, CallBackFunc(&a, &Listener::OnEvent));
  // Neither an unregistered pair nor an unknown event name is an error; the list keeps b as it
  // was.
  EventManager::RemoveListener(Event::OnSecondTick, CallBackFunc(&b, &Listener::OnOther));  // not registered
  EventManager::RemoveListener("NoSuchEvent", CallBackFunc(&b, &Listener::OnEvent));
  EventManager::TriggerEvent(Event::OnSecondTick);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

// A keyed callback is identified by owner and key together, a free one by its function pointer. Of
// the four keyed additions one is a duplicate, which leaves 3 calls; the free function is added
// twice and kept once, which leaves 1. That makes four entries before the removal.
TEST_F(EventManagerTest, KeyedAndFreeCallbacksCompareByTheirIdentity) {
  int calls = 0;
  Listener owner{nullptr, "o"};
  auto fn = [&calls](const std::any&) { ++calls; };
  EventManager::AddListener(Event::OnNextBall, CallBackFunc(&owner, "ball", fn));
  EventManager::AddListener(Event::OnNextBall, CallBackFunc(&owner, "ball", fn));  // duplicate
  EventManager::AddListener(Event::OnNextBall, CallBackFunc(&owner, "other", fn));
  EventManager::AddListener(Event::OnNextBall, CallBackFunc(nullptr, "ball", fn));  // other owner
  // A lambda converts to a plain function pointer only if it captures nothing, so its counter has
  // to be static. It is set to 0 on every run because a static keeps its value when the test is
  // repeated in one process.
  static int freeCalls = 0;
  freeCalls = 0;
  void (*freeFn)(const std::any&) = [](const std::any&) { ++freeCalls; };
  EventManager::AddListener(Event::OnNextBall, CallBackFunc(freeFn));
  EventManager::AddListener(Event::OnNextBall, CallBackFunc(freeFn));  // duplicate
  EventManager::TriggerEvent(Event::OnNextBall);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(freeCalls, 1);
  // The function given here is a different, empty one; owner and key alone select the entry. Four
  // entries become three: "other", the ownerless "ball" and the free function.
  EventManager::RemoveListener(Event::OnNextBall, CallBackFunc(&owner, "ball", [](const std::any&) {}));
  EXPECT_EQ(EventManager::Instance().ListenerCount(Event::OnNextBall), 3u);
}

TEST_F(EventManagerTest, RemoveListenerOfAKeyDropsEveryListenerOfIt) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  EventManager::AddListener(Event::OnGameItemCome, CallBackFunc(&a, &Listener::OnEvent));
  EventManager::AddListener(Event::OnGameItemCome, CallBackFunc(&b, &Listener::OnEvent));
  EventManager::AddListener(Event::OnGameItemEnd, CallBackFunc(&a, &Listener::OnEvent));
  // Without a callback the removal takes the key itself out together with its list, so HasKey
  // turns false. Removing the last listener one by one leaves the key in place, as the next test
  // shows.
  EventManager::RemoveListener(Event::OnGameItemCome);
  EXPECT_FALSE(EventManager::Instance().HasKey(Event::OnGameItemCome));
  EventManager::TriggerEvent(Event::OnGameItemCome);
  EXPECT_TRUE(log.empty());
  EventManager::TriggerEvent(Event::OnGameItemEnd);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, EventWithoutListenersOrWithAnEmptiedListDoesNothing) {
  // This name was never registered; raising it must neither fail nor need a listener, even with an
  // argument.
  EventManager::TriggerEvent("NobodyListens", 1);
  std::vector<std::string> log;
  Listener a{&log, "a"};
  EventManager::AddListener(Event::OnSlotFinish, CallBackFunc(&a, &Listener::OnEvent));
  EventManager::RemoveListener(Event::OnSlotFinish, CallBackFunc(&a, &Listener::OnEvent));
  EXPECT_TRUE(EventManager::Instance().HasKey(Event::OnSlotFinish));  // the list stays, empty
  EventManager::TriggerEvent(Event::OnSlotFinish);
  EXPECT_TRUE(log.empty());
}

// A listener that runs an action of the test when called.
struct Hook {
  // Must be set before the event is raised, as On calls it unchecked and an empty std::function
  // throws when called.
  std::function<void()> action;
  void On(const std::any&) { action(); }
};

// The dispatch also reaches entries appended while it runs: the list holds only adder when the
// event is raised, and late is called before TriggerEvent returns.
TEST_F(EventManagerTest, ListenerAddedDuringDispatchIsCalledInThatSameDispatch) {
  std::vector<std::string> log;
  Listener late{&log, "late"};
  Hook adder{[&] {
    log.push_back("adder");
    EventManager::AddListener(Event::OnGameStart, CallBackFunc(&late, &Listener::OnEvent));
  }};
  EventManager::AddListener(Event::OnGameStart, CallBackFunc(&adder, &Hook::On));
  EventManager::TriggerEvent(Event::OnGameStart);
  EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
}

// The list starts as a, self, c, d, and self removes three of the four while it is being called.
// With self and a gone, c moves from index 2 to index 0, so a loop that simply went on to index 2
// would miss it.
TEST_F(EventManagerTest, ListenerRemovingItselfOrOthersDuringDispatchSkipsNobodyElse) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, c{&log, "c"}, d{&log, "d"};
  Hook self;
  self.action = [&] {
    log.push_back("self");
    EventManager::RemoveListener(Event::OnGameStart, CallBackFunc(&self, &Hook::On));
    EventManager::RemoveListener(Event::OnGameStart, CallBackFunc(&d, &Listener::OnEvent));  // a later one
    EventManager::RemoveListener(Event::OnGameStart, CallBackFunc(&a, &Listener::OnEvent));  // an earlier one
  };
  EventManager::AddListener(Event::OnGameStart, CallBackFunc(&a, &Listener::OnEvent));
  EventManager::AddListener(Event::OnGameStart, CallBackFunc(&self, &Hook::On));
  EventManager::AddListener(Event::OnGameStart, CallBackFunc(&c, &Listener::OnEvent));
  EventManager::AddListener(Event::OnGameStart, CallBackFunc(&d, &Listener::OnEvent));
  EventManager::TriggerEvent(Event::OnGameStart);
  // c is not skipped though two entries before it went; d, removed, is not called.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "self", "c"}));
  // The second dispatch checks that the removals last beyond the one in which they were made.
  log.clear();
  EventManager::TriggerEvent(Event::OnGameStart);
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
  EXPECT_EQ(EventManager::Instance().ListenerCount(Event::OnGameStart), 1u);
}

// Here the whole list goes away under the running dispatch, not just single entries. The dispatch
// has to notice this and end, so b, which was still to come, is not called.
TEST_F(EventManagerTest, DroppingTheKeyDuringItsDispatchStopsIt) {
  std::vector<std::string> log;
  Listener b{&log, "b"};
  Hook dropper{[&] {
    log.push_back("drop");
    EventManager::RemoveListener(Event::OnPassGame);
  }};
  EventManager::AddListener(Event::OnPassGame, CallBackFunc(&dropper, &Hook::On));
  EventManager::AddListener(Event::OnPassGame, CallBackFunc(&b, &Listener::OnEvent));
  EventManager::TriggerEvent(Event::OnPassGame);
  EXPECT_EQ(log, (std::vector<std::string>{"drop"}));
  EXPECT_FALSE(EventManager::Instance().HasKey(Event::OnPassGame));
}

// The owner's entries are dropped across event names and across kinds: page has a method on one
// event, another method on a second, and a keyed lambda. Had any survived, the log would hold
// "page", "page.other" or "pl" beside "home".
TEST_F(EventManagerTest, RemoveListenersOfAnOwnerLeavesTheOthers) {
  std::vector<std::string> log;
  Listener page{&log, "page"}, home{&log, "home"};
  EventManager::AddListener(Event::OnNewBallDrop, CallBackFunc(&page, &Listener::OnEvent));
  EventManager::AddListener(Event::OnNewBallDrop, CallBackFunc(&home, &Listener::OnEvent));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&page, &Listener::OnOther));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&page, "lambda", [&](const std::any&) { log.push_back("pl"); }));
  EventManager::RemoveListenersOf(&page);
  EventManager::TriggerEvent(Event::OnNewBallDrop);
  EventManager::TriggerEvent(Event::OnBingo);
  EXPECT_EQ(log, (std::vector<std::string>{"home"}));
}

// Both this base and the next have a virtual destructor and a field, so each takes up room in the
// derived object and the second one lies at another address than the whole.
struct BaseA {
  virtual ~BaseA() = default;
  int a = 0;
};
struct BaseB {
  virtual ~BaseB() = default;
  int b = 0;
};
struct Both : BaseA, BaseB {
  int calls = 0;
  void On(const std::any&) { ++calls; }
};

// An owner may be registered through one pointer type and removed through another. If owners were
// compared as raw addresses, a page removed through its second base would keep its listeners and
// be called after it had gone.
TEST_F(EventManagerTest, OwnerIsTheSameObjectThroughAnyOfItsBases) {
  Both both;
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&both, &Both::On));
  BaseB* asB = &both;
  // Guards the test itself: were the two addresses equal, the removal below would succeed even
  // with a plain address comparison and prove nothing.
  ASSERT_NE(static_cast<void*>(asB), static_cast<void*>(&both));
  EventManager::RemoveListenersOf(asB);
  EventManager::TriggerEvent(Event::OnBingo);
  EXPECT_EQ(both.calls, 0);
}

// Adds a method of its own but does not override OnEvent, so naming OnEvent through Page or
// through Listener gives a pointer to the same member.
struct Page : Listener {
  void OnOwn(const std::any&) { log->push_back(name + ".own"); }
};

TEST_F(EventManagerTest, InheritedMethodOfADerivedObjectIsOneCallback) {
  std::vector<std::string> log;
  Page page;
  page.log = &log;
  page.name = "page";
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&page, &Listener::OnEvent));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&page, &Page::OnEvent));  // the same method
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&page, &Page::OnOwn));
  EventManager::TriggerEvent(Event::OnBingo);
  EXPECT_EQ(log, (std::vector<std::string>{"page", "page.own"}));
  // Removes through the base type what was registered through the derived one; only the OnOwn
  // entry is left, hence the count of 1.
  EventManager::RemoveListener(Event::OnBingo, CallBackFunc(static_cast<Listener*>(&page), &Listener::OnEvent));
  EXPECT_EQ(EventManager::Instance().ListenerCount(Event::OnBingo), 1u);
}

// An exception from a listener is not swallowed: it leaves TriggerEvent, and listeners registered
// later are not called for that event. Whoever raises an event must therefore expect the failures
// of its listeners.
TEST_F(EventManagerTest, ListenerFailureEndsTheDispatchAndReachesTheRaiser) {
  std::vector<std::string> log;
  Listener after{&log, "after"};
  Hook thrower{[] { throw std::runtime_error("boom"); }};
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&thrower, &Hook::On));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(&after, &Listener::OnEvent));
  EXPECT_THROW(EventManager::TriggerEvent(Event::OnBingo), std::runtime_error);
  EXPECT_TRUE(log.empty());
  // The bus is still sound: removal and dispatch work afterwards.
  EventManager::RemoveListener(Event::OnBingo, CallBackFunc(&thrower, &Hook::On));
  // A dispatch cut short by an exception must leave no state behind that would hinder this one.
  EventManager::TriggerEvent(Event::OnBingo);
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// Senders may put either a value or a pointer into the event, and the receiver reads both the same
// way, as a pointer. An empty argument or one of another type gives null instead of throwing, so
// receivers have to check the result.
TEST_F(EventManagerTest, EventArgReadsValuesAndPointers) {
  struct Meta {
    int id;
  };
  Meta m{4};
  // The pointer is used within the same expression that makes the any; kept any longer, it could
  // refer to a value that died with the temporary.
  EXPECT_EQ(Tavel::EventArg<Meta>(std::any(m))->id, 4);
  EXPECT_EQ(Tavel::EventArg<Meta>(std::any(&m)), &m);
  // A pointer to const is a different type inside std::any than a plain pointer, so it needs a
  // check of its own.
  EXPECT_EQ(Tavel::EventArg<Meta>(std::any(static_cast<const Meta*>(&m))), &m);
  EXPECT_EQ(Tavel::EventArg<Meta>(std::any()), nullptr);
  EXPECT_EQ(Tavel::EventArg<Meta>(std::any(3)), nullptr);
}

TEST(ConstantEventTest, TwentySevenNamesEachEqualToItself) {
  EXPECT_EQ(std::size(Constant::Event::All), 27u);
  EXPECT_STREQ(Constant::Event::OnAuditModeABFunChange, "OnAuditModeABFunChange");
  EXPECT_STREQ(Constant::Event::PauseGame, "PauseGame");
  // Collected as std::string, so the texts are compared and not the pointers; two constants with
  // equal text would make the set smaller than 27.
  std::set<std::string> unique(std::begin(Constant::Event::All), std::end(Constant::Event::All));
  EXPECT_EQ(unique.size(), 27u);
}

// Each constant against its text as written here, so a misspelt name (in
// the constant or in the list) fails.
TEST(ConstantEventTest, EveryNameIsItsExpectedText) {
  namespace E = Constant::Event;
  // The order has to be that of the All list, because both are compared position by position. A
  // new event name needs a row here at the same place, and the two counts of 27 above need
  // raising.
  const std::pair<const char*, const char*> expected[] = {
      {E::OnNewBallDrop, "OnNewBallDrop"},
      {E::OnSecondTick, "OnSecondTick"},
      {E::OnGoldChanged, "OnGoldChanged"},
      {E::OnDollarChanged, "OnDollarChanged"},
      {E::OnAmazonCardChanged, "OnAmazonCardChanged"},
      {E::OnBingoCardChanged, "OnBingoCardChanged"},
      {E::OnCardItemCoverSuc, "OnCardItemCoverSuc"},
      {E::OnGameItemTrigger, "OnGameItemTrigger"},
      {E::OnGameItemCome, "OnGameItemCome"},
      {E::OnGameItemEnd, "OnGameItemEnd"},
      {E::OnBingoTrigger, "OnBingoTrigger"},
      {E::OnBingo, "OnBingo"},
      {E::OnNewDayComing, "OnNewDayComing"},
      {E::OnGameRewardReceived, "OnGameRewardReceived"},
      {E::OnGameStart, "OnGameStart"},
      {E::OnGameReadyGoFinish, "OnGameReadyGoFinish"},
      {E::OnTriggerSlot, "OnTriggerSlot"},
      {E::OnNextBall, "OnNextBall"},
      {E::OnPassGame, "OnPassGame"},
      {E::OnApplicationPause, "OnApplicationPause"},
      {E::OnSlotFinish, "OnSlotFinish"},
      {E::OnLuckyABFunChange, "OnLuckyABFunChange"},
      {E::PauseGame, "PauseGame"},
      {E::ResumeGame, "ResumeGame"},
      {E::OnAddBingoCard, "OnAddBingoCard"},
      {E::OnMobileChange, "OnMobileChange"},
      {E::OnAuditModeABFunChange, "OnAuditModeABFunChange"},
  };
  // This must stop the test on failure, since the loop below uses one index for both arrays and
  // would run past the end of a shorter All.
  ASSERT_EQ(std::size(expected), std::size(E::All));
  for (size_t i = 0; i < std::size(expected); ++i) {
    // The first check catches a misspelt constant, the second a wrong or misplaced entry of the
    // list.
    EXPECT_STREQ(expected[i].first, expected[i].second);
    EXPECT_STREQ(E::All[i], expected[i].second) << "position " << i << " of the list";
  }
}

}  // namespace
