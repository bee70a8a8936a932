// The main-thread queue, with real threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/loom.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using Tavel::Loom;

// Starts each test with the engine running and a queue in place. A failed ASSERT in SetUp makes
// gtest skip the test body, so the tests can use Current() without checking it for null first.
class LoomTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Current() makes the queue when there is none, so this comes after the base SetUp and before
    // any worker thread queues. An action queued from a worker while no queue exists is dropped.
    ASSERT_NE(Loom::Current(), nullptr);
  }
};

TEST_F(LoomTest, CurrentIsOneSurvivingObjectNamedLoom) {
  Loom* loom = Loom::Current();
  EXPECT_EQ(Loom::Current(), loom);
  ASSERT_NE(loom->gameObject(), nullptr);
  EXPECT_EQ(loom->gameObject()->name(), "Loom");
  EXPECT_TRUE(loom->gameObject()->survivesSceneChange());
  EXPECT_TRUE(Loom::initialized());
}

TEST_F(LoomTest, ActionsRunOnTheMainThreadNextFrameInQueuedOrder) {
  const auto mainId = std::this_thread::get_id();
  std::vector<int> order;
  std::thread::id ranOn;
  std::thread worker([&] {
    Loom::QueueOnMainThread([&] { order.push_back(1); ranOn = std::this_thread::get_id(); });
    Loom::QueueOnMainThread([&] { order.push_back(2); });
  });
  // Joining first means both actions are queued and nothing else touches order when it is checked
  // below.
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing runs before the frame
  clock.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(ranOn, mainId);
  clock.Step();
  EXPECT_EQ(order.size(), 2u);  // each runs once
}

// 16 threads queue 500 actions each, 8000 in all. The actions themselves run on the main thread,
// so the vectors in seen need no lock.
TEST_F(LoomTest, ManyThreadsQueueingAtOnceLoseNothingAndKeepEachThreadsOrder) {
  constexpr int kThreads = 16;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> seen(kThreads);  // main thread only
  std::atomic<int> ready{0};
  // Each thread counts itself in ready and then spins on go, so that all 16 start queueing
  // together instead of one finishing before the next begins.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (!go.load()) std::this_thread::yield();
      // t and i are copied because the action runs in a later frame, when the loop has moved on;
      // seen outlives every frame and is held by reference.
      for (int i = 0; i < kPerThread; ++i) Loom::QueueOnMainThread([&seen, t, i] { seen[t].push_back(i); });
    });
  }
  while (ready.load() < kThreads) std::this_thread::yield();
  go.store(true);
  // Frames run while the threads are still queueing.
  int frames = 0;
  auto total = [&] {
    size_t n = 0;
    for (auto& s : seen) n += s.size();
    return n;
  };
  // The frame limit ends the loop if an action is lost, so the test fails on the size check below
  // instead of hanging.
  while (total() < static_cast<size_t>(kThreads * kPerThread) && frames < 100000) {
    clock.Step();
    ++frames;
  }
  // Joined before the ASSERTs, which may return early: destroying a thread that is still joinable
  // ends the process.
  for (auto& th : threads) th.join();
  clock.Step();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
    // Only the order within one thread is promised. How the threads' actions interleave is left
    // open.
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(LoomTest, ActionQueuedByAnActionRunsInTheFollowingFrame) {
  std::vector<std::string> log;
  Loom::QueueOnMainThread([&] {
    log.push_back("first");
    Loom::QueueOnMainThread([&] { log.push_back("second"); });
  });
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LoomTest, FailingActionIsLoggedAndTheBatchGoesOn) {
  std::vector<int> ran;
  Loom::QueueOnMainThread([&] { ran.push_back(1); });
  // Two kinds of failure: an exception with a what() text, which must reach the log, and a plain
  // int, which has none and is logged as "unknown exception". Action 4 comes after both and must
  // still run.
  Loom::QueueOnMainThread([] { throw std::runtime_error("callback broke"); });
  Loom::QueueOnMainThread([] { throw 42; });
  Loom::QueueOnMainThread([&] { ran.push_back(4); });
  engine::Log::Capture(true);
  clock.Step();
  std::string logged = engine::Log::Captured();
  engine::Log::Capture(false);
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
  EXPECT_THAT(logged, ::testing::HasSubstr("callback broke"));
  EXPECT_THAT(logged, ::testing::HasSubstr("unknown exception"));
}

TEST_F(LoomTest, NullActionIsNotQueued) {
  Loom::QueueOnMainThread(nullptr);
  Loom::QueueOnMainThread(std::function<void()>{}, 0.0f);
  EXPECT_EQ(Loom::Current()->PendingCount(), 0u);
  clock.Step();  // and a frame runs fine
}

TEST_F(LoomTest, DelayedActionRunsOnceInTheFirstFrameAtItsDueTime) {
  // Steps of 0.5 are exact in binary, so the game times below can be compared without a tolerance.
  clock.SetFrameSeconds(0.5);
  clock.Step();  // game time 0.5
  int runs = 0;
  double ranAt = -1;
  Loom::QueueOnMainThread([&] { ++runs; ranAt = engine::Time::timeAsDouble(); }, 2.0f);  // due at 2.5
  clock.StepFrames(3);  // 2.0
  EXPECT_EQ(runs, 0);
  clock.Step();  // 2.5
  EXPECT_EQ(runs, 1);
  EXPECT_DOUBLE_EQ(ranAt, 2.5);
  clock.StepFrames(4);
  EXPECT_EQ(runs, 1);
}

// The delay does not start at the queueing. Queued at 0.5 with a delay of 1.0, the action would
// otherwise be due at 1.5; it is first seen at 1.0 and so runs at 2.0.
TEST_F(LoomTest, DelayedActionFromAnotherThreadCountsFromTheFrameThatSeesIt) {
  clock.SetFrameSeconds(0.5);
  clock.Step();  // 0.5
  int runs = 0;
  std::thread([&] { Loom::QueueOnMainThread([&] { ++runs; }, 1.0f); }).join();
  clock.Step();  // 1.0: seen here, due at 2.0
  clock.Step();  // 1.5
  EXPECT_EQ(runs, 0);
  clock.Step();  // 2.0
  EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, WithoutAQueueActionsAreDroppedAndCurrentIsRemade) {
  Loom* loom = Loom::Current();
  int runs = 0;
  // Queued while the queue still exists, yet lost when it is disabled before the next frame.
  Loom::QueueOnMainThread([&] { ++runs; });
  loom->SetEnabled(false);  // disabling clears the current queue
  std::thread([&] { Loom::QueueOnMainThread([&] { ++runs; }); }).join();
  clock.Step();
  EXPECT_EQ(runs, 0);
  Loom* again = Loom::Current();
  EXPECT_NE(again, loom);
  Loom::QueueOnMainThread([&] { ++runs; });
  clock.Step();
  // One run, not three: the new queue takes over neither of the two earlier actions.
  EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, CurrentIsNotMadeWhenTheEngineIsNotRunning) {
  // The existing object has to go first, so that Current() would have to make a new one, which it
  // refuses to do once the engine is shut down.
  GameObject::Destroy(Loom::Current()->gameObject());
  clock.Step();
  engine::Engine::Shutdown();
  EXPECT_FALSE(engine::Application::isPlaying());
  EXPECT_EQ(Loom::Current(), nullptr);
  Loom::QueueOnMainThread([] {});  // dropped, no crash
}

TEST_F(LoomTest, RunAsyncRunsOffTheMainThreadAndSwallowsFailures) {
  std::atomic<int> done{0};
  // Starts true and is only ever set to false, so a single action on the main thread fails the
  // test.
  std::atomic<bool> offMain{true};
  const auto mainId = std::this_thread::get_id();
  for (int i = 0; i < 20; ++i) {
    Loom::RunAsync([&] {
      if (std::this_thread::get_id() == mainId) offMain = false;
      EXPECT_LE(Loom::numThreads(), Loom::maxThreads);
      // Counted before the throw, so a failing action still counts. The wait below also needs
      // numThreads() back at 0, because the actions hold this test's locals by reference.
      done.fetch_add(1);
      throw std::runtime_error("swallowed");
    });
  }
  while (Loom::numThreads() > 0 || done.load() < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(done.load(), 20);
  EXPECT_TRUE(offMain.load());
}

}  // namespace
