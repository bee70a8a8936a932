// The keyed timer list a window advances itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/stimer.h"

namespace {

using Tavel::STimer;

// 0.5 + 0.5 leaves 1.0, short of 1.5; the third update reaches 1.5 exactly, which counts as due.
// The node leaves the list with that call, so the fourth update finds nothing to run.
TEST(STimerTest, OneShotFiresAtTheThirdHalfSecondUpdateAndIsGone) {
  STimer t;
  int calls = 0;
  t.SetTimer(1.5f, [&] { ++calls; });
  EXPECT_EQ(t.Count(), 1);
  t.Update(0.5f);
  t.Update(0.5f);
  EXPECT_EQ(calls, 0);
  t.Update(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(t.Count(), 0);
  t.Update(0.5f);
  EXPECT_EQ(calls, 1);
}

// An interval of 0 does not mean the very next update: the first one of 1/60 s passes without a
// call.
TEST(STimerTest, IntervalZeroFiresAtTheSecondUpdate) {
  STimer t;
  int calls = 0;
  t.SetTimer(0, [&] { ++calls; });
  t.Update(1.0f / 60);
  EXPECT_EQ(calls, 0);
  t.Update(1.0f / 60);
  EXPECT_EQ(calls, 1);
}

TEST(STimerTest, TimerSetByAListenerIsFirstCountedInTheFollowingUpdate) {
  STimer t;
  std::vector<std::string> log;
  t.SetTimer(0.05f, [&] {
    log.push_back("first");
    t.SetTimer(0.05f, [&] { log.push_back("second"); });
    EXPECT_EQ(t.Count(), 0);  // the new one waits; the first already left
  });
  // If the new timer were counted in this same pass, its 0.05 would be used up at once and
  // "second" would already be in the log.
  t.Update(0.05f);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_EQ(t.Count(), 1);
  t.Update(0.05f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(STimerTest, RepeatingCountedAndEndlessNodes) {
  STimer t;
  int three = 0, endless = 0;
  // The last argument is the number of runs: 3 removes the node after its third call, 0 keeps it
  // until it is removed by hand.
  t.SetTimer(0.1f, [&] { ++three; }, "three", 3);
  t.SetTimer(0.1f, [&] { ++endless; }, "endless", 0);
  for (int i = 0; i < 10; ++i) t.Update(0.1f);
  EXPECT_EQ(three, 3);
  EXPECT_FALSE(t.HasTimer("three"));
  EXPECT_EQ(endless, 10);
  // The run index counts finished calls, here one for each of the ten updates.
  EXPECT_EQ(t.GetRunIndex("endless"), 10);
  EXPECT_EQ(t.Count(), 1);
}

TEST(STimerTest, KeyedOperations) {
  STimer t;
  int calls = 0;
  t.SetTimer(1.0f, [&] { ++calls; }, "k", 0);
  t.PauseTimerByKey("k");
  t.Update(5);
  EXPECT_EQ(calls, 0);
  // Setting the same key again reuses the node and keeps it paused.
  t.SetTimer(0.5f, [&] { calls += 10; }, "k", 0);
  EXPECT_EQ(t.Count(), 1);
  t.Update(5);
  EXPECT_EQ(calls, 0);
  t.ResumeTimerByKey("k");
  t.Update(0.5f);
  // The replaced callback adds 1 and the new one adds 10, so 10 means a single run of the new one
  // and none of the old.
  EXPECT_EQ(calls, 10);
  t.Update(0.3f);
  // Drops the 0.3 s already counted; without it the next update would make 0.6, past the 0.5
  // interval.
  t.ReClock("k");
  t.Update(0.3f);  // 0.3 since the reclock: not yet
  EXPECT_EQ(calls, 10);
  t.CallTimer("k");
  // Only 0.31 s have been counted since the reclock, so the extra run comes from CallTimer and not
  // from the interval.
  t.Update(0.01f);
  EXPECT_EQ(calls, 20);
  t.SetInterval("k", 0.05f);
  t.Update(0.05f);
  EXPECT_EQ(calls, 30);
  // Three runs, at 10, 20 and 30.
  EXPECT_EQ(t.GetRunIndex("k"), 3);
  t.RemoveTimer("k");
  EXPECT_FALSE(t.HasTimer("k"));
  EXPECT_EQ(t.Count(), 0);
  // Unknown keys do nothing.
  t.RemoveTimer("none");
  t.PauseTimerByKey("none");
  EXPECT_EQ(t.GetRunIndex("none"), 0);
}

TEST(STimerTest, RemovingDuringAnUpdateSkipsNoOtherNodeAndSilencesTheRemoved) {
  STimer t;
  std::vector<std::string> log;
  t.SetTimer(0.1f, [&] { log.push_back("a"); }, "a", 0);
  t.SetTimer(0.1f, [&] {
    log.push_back("b");
    // "a" stands before the running node and "d" after it. Taking out an earlier node must not
    // make the walk step over "c", and "d" must stay silent although it was due in this same
    // update.
    t.RemoveTimer("a");
    t.RemoveTimer("d");
  }, "b", 0);
  t.SetTimer(0.1f, [&] { log.push_back("c"); }, "c", 0);
  t.SetTimer(0.1f, [&] { log.push_back("d"); }, "d", 0);
  t.Update(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(t.Count(), 2);
  log.clear();
  t.Update(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
}

TEST(STimerTest, ClearForgetsEverythingEvenDuringAnUpdate) {
  STimer t;
  std::vector<std::string> log;
  t.SetTimer(0.1f, [&] {
    log.push_back("clear");
    // Clears the list while its own node is being run; "y", due in the same update, must not be
    // called any more.
    t.Clear();
  }, "x", 0);
  t.SetTimer(0.1f, [&] { log.push_back("after"); }, "y", 0);
  t.Update(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"clear"}));
  EXPECT_EQ(t.Count(), 0);
  EXPECT_FALSE(t.HasTimer("x"));
  t.Update(1);
  EXPECT_EQ(log.size(), 1u);
  // Still usable afterwards.
  t.SetTimer(0.1f, [&] { log.push_back("new"); });
  t.Update(0.1f);
  EXPECT_EQ(log.back(), "new");
}

TEST(STimerTest, UpdateFromInsideAListenerIsIgnored) {
  STimer t;
  int a = 0, b = 0;
  t.SetTimer(0.1f, [&] {
    ++a;
    // Does nothing while the outer update is walking the list. Otherwise this listener would be
    // due again and call itself; the outer walk still goes on to "b".
    t.Update(0.1f);
  }, "a", 0);
  t.SetTimer(0.1f, [&] { ++b; }, "b", 0);
  t.Update(0.1f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

}  // namespace
