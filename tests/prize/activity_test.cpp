// The presenter's rounds on the virtual clock: set-up, the switch and the
// start condition from "real_reward", the start at local midnight, 999 local
// days, the next round without a gap, day changes, no network time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/wall_clock.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_bubble_mgr.h"
#include "prize/real_spin_mgr.h"
#include "prize/real_util.h"
#include "prize_fixture.h"

namespace prizetest {
namespace {

using Real::RealEventType;
using Real::RealUtil;

using ActivityTest = PrizeTest;

// Drives the prize manager one second at a time and checks when a round starts, ends and gives way
// to the next. SetAb supplies the remote content, a tick reads the switch and start condition from
// it into the save record, and a later tick starts the round if the condition is met. Tick moves
// the clock on a second and then ticks, while a direct call to OnSecondTick leaves the clock where
// the test put it. Tests change the record directly to set up a state, then look at the record,
// the log and the events pushed to listeners. A device time of 0 stands for having no network
// time.
int Occurrences(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

TEST_F(ActivityTest, CheckInitMakesTheModulesOnceAndATickBeforeItDoesNothing) {
  Real::ResetForTests();
  // Fetched after the reset, so this is a manager whose set-up has not run. The checks below
  // depend on that.
  Real::RealMgr& fresh = mgr();
  EXPECT_FALSE(fresh.IsInit());
  fresh.OnSecondTick();
  EXPECT_EQ(fresh.SaveData(), nullptr) << "nothing read before the set-up";
  fresh.CheckInit();
  Real::RealFuncController* controller = fresh.FuncController;
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(fresh.LuckyPackageMgr, nullptr);
  fresh.CheckInit();
  // The second CheckInit() must leave the controller in place, since a replacement would leave
  // pointers such as this one dangling.
  EXPECT_EQ(fresh.FuncController, controller) << "made once";
}

TEST_F(ActivityTest, TheSwitchOnceOnStaysOnAndIsAnnouncedOnce) {
  int changes = 0;
  const int owner = 0;
  mgr().AddListener(&owner, RealEventType::OnFuncAbChanged, [&] { ++changes; });
  SetAb(R"({"lucky_gift_switch":1})");
  Tick();
  EXPECT_TRUE(mgr().FuncController->IsFunOpen());
  EXPECT_EQ(changes, 1);
  // Turning the switch off remotely has no effect once 1 is stored, so a player who has the
  // feature does not lose it.
  SetAb(R"({"lucky_gift_switch":0})");
  Tick(3);
  EXPECT_TRUE(mgr().FuncController->IsFunOpen());
  EXPECT_EQ(changes, 1);
}

TEST_F(ActivityTest, ASwitchOtherThanOneIsStoredAndKeepsTheFeatureOff) {
  int changes = 0;
  const int owner = 0;
  mgr().AddListener(&owner, RealEventType::OnFuncAbChanged, [&] { ++changes; });
  // The start condition of 1 would let a round begin at once, so only the switch value of 2 holds
  // it back. The value is still stored, and its change is announced once over the three ticks.
  SetAb(R"({"lucky_gift_switch":2,"lucky_gift_open":1})");
  Tick(3);
  EXPECT_EQ(save().fun_switch, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(mgr().FuncController->IsFunOpen());
  EXPECT_FALSE(save().isInActivity);
}

// Amounts are in 1/10000 dollar: condition 3 needs 500000, which is 50 dollars, condition 2 needs
// 300000, which is 30, and condition 1 starts at zero. The pairs one step apart show that reaching
// the threshold exactly is enough. In the row with the value 4, 40 dollars would satisfy condition
// 2, so staying off proves that the fallback is 3.
TEST_F(ActivityTest, TheStartConditionAndItsThresholdInDollars) {
  struct Case {
    const char* ab;
    int condition;
    int64_t dollars;  // 1/10000
    bool starts;
  };
  const std::vector<Case> cases = {
      {R"({"lucky_gift_switch":1})", 3, 499900, false},  // none stored: 50 dollars
      {R"({"lucky_gift_switch":1})", 3, 500000, true},
      {R"({"lucky_gift_switch":1,"lucky_gift_open":3})", 3, 499999, false},
      {R"({"lucky_gift_switch":1,"lucky_gift_open":3})", 3, 500000, true},
      {R"({"lucky_gift_switch":1,"lucky_gift_open":2})", 2, 299999, false},
      {R"({"lucky_gift_switch":1,"lucky_gift_open":2})", 2, 300000, true},
      {R"({"lucky_gift_switch":1,"lucky_gift_open":1})", 1, 0, true},
      {R"({"lucky_gift_switch":1,"lucky_gift_open":4})", 3, 400000, false},  // 4 ignored: still waiting
      {R"({"lucky_gift_switch":0,"lucky_gift_open":1})", 1, 900000, false},  // switch off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ab + std::string(" $") + std::to_string(c.dollars));
    // The stored switch and condition outlast a change of content, so without a new record each
    // case would run on the values of the first.
    save() = Real::data::RewardSaveData();
    SetAb(c.ab);
    SetDollars(c.dollars);
    // Empties the log, so the preload counted at the end of the case can only come from this
    // case's start.
    TakeLog();
    Tick();  // reads the switch and the condition
    EXPECT_FALSE(save().isInActivity) << "the earliest start is the next tick";
    Tick();
    EXPECT_EQ(mgr().FuncController->GetStartCondition(), c.condition);
    EXPECT_EQ(save().isInActivity, c.starts);
    EXPECT_EQ(save().roundCount, c.starts ? 1 : 0);
    // A start preloads the module's video, at its own position.
    EXPECT_EQ(Occurrences(TakeLog(), "SdkManager_Game--LoadRewardAd,1011"), c.starts ? 1 : 0);
  }
}

TEST_F(ActivityTest, TheFirstValidConditionStaysForGood) {
  SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":4})");
  Tick();
  // -1 means that no valid condition is stored yet. The rejected 4 leaves it so, which is why the
  // 2 that follows can still be taken, and the later 1 cannot.
  EXPECT_EQ(save().saveCondition, -1);
  SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":2})");
  Tick();
  SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
  Tick();
  EXPECT_EQ(save().saveCondition, 2);
}

// A start late in the evening, in zones with and without a DST change in the
// round's first day and across its 999 days.
TEST_F(ActivityTest, ARoundStartsAtLocalMidnightAndLasts999LocalDays) {
  // In New York the clocks go forward on this very day, 10 March 2024, and the round ends in
  // winter time.
  for (const char* zone : {"America/New_York", "Europe/Berlin", "UTC", "Australia/Sydney"}) {
    SCOPED_TRACE(zone);
    clock_.SetTimeZone(zone);
    // Two seconds short of 23:59, because the first tick reads the settings and the second starts
    // the round.
    clock_.SetDeviceTime(engine::WallClock::FromLocal(2024, 3, 10, 23, 58, 58));
    save() = Real::data::RewardSaveData();
    SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
    Tick(2);  // 23:59:00 local
    ASSERT_TRUE(save().isInActivity);
    // The round is dated back to the midnight that began the current day, not to the moment of the
    // start. The record holds seconds and the clock milliseconds, hence the factor of 1000.
    EXPECT_EQ(save().startTime * 1000, engine::WallClock::FromLocal(2024, 3, 10));
    EXPECT_EQ(save().endTime * 1000, engine::WallClock::FromLocal(2026, 12, 4)) << "999 days on: 2026-12-04";
    const engine::WallClock::LocalTime end = engine::WallClock::ToLocal(save().endTime * 1000);
    EXPECT_EQ(end.hour, 0);
    EXPECT_EQ(end.minute, 0);
    // The rest is counted in local days and clock time: one minute to midnight plus 998 days. In
    // New York the elapsed time is an hour longer, because summer time ends on the way, so plain
    // subtraction would give 1h here.
    EXPECT_EQ(mgr().GetActivityRunTimeStr(), "998d:0h:01m");
    Tick(60);  // the next midnight
    EXPECT_EQ(mgr().GetActivityRunTimeStr(), "998d:0h:00m");
  }
}

TEST_F(ActivityTest, TheNextRoundFollowsAtTheEndWithNoGap) {
  // The listener is added before StartActivity(), so the first round's event is recorded too and
  // two are expected at the end.
  std::vector<std::string> events;
  const int owner = 0;
  mgr().AddListener(&owner, RealEventType::OnNewActivityComing, [&] { events.push_back("new"); });
  StartActivity();
  ASSERT_EQ(save().roundCount, 1);
  save().rewardDatas[3] = 2.5f;
  save().rewardDatas[2] = 3.5f;
  // The old round's bubbles: bubble 2 turned random (prize 2 past 3 chips),
  // bubble 5 as no fresh refill would make it; and a spin set half played.
  save().bubbleDatas[2] = Real::data::PrizeData(-1);
  save().bubbleDatas[5] = Real::data::PrizeData(7);
  mgr().SpinMgr->RefreshSpinData();
  save().spinList[0].isClaimed = true;
  save().specialPrizeId = 3;
  save().spinRoundCount = 4;
  save().luckyPackageRewardCount = 2;
  const int64_t end = save().endTime;
  // Two seconds before the end, and the direct tick does not move the clock. The following Tick(2)
  // passes end - 1 and lands on end itself, which already belongs to the new round.
  clock_.SetDeviceTime((end - 2) * 1000);
  mgr().OnSecondTick();
  EXPECT_EQ(save().roundCount, 1) << "not before its end";
  Tick(2);  // now == endTime
  EXPECT_EQ(save().roundCount, 2);
  // The new start is taken from the old end, so successive rounds join exactly.
  EXPECT_EQ(save().startTime, end) << "the new round starts at the old one's end";
  // Chips, bubbles and spin slots belong to a round and are emptied. The special prize, the spin
  // set count and the lucky package count carry over to the next one.
  EXPECT_TRUE(save().rewardDatas.empty());
  EXPECT_TRUE(save().bubbleDatas.empty());
  EXPECT_TRUE(save().spinList.empty());
  // Read again, the bubbles are those of a fresh round.
  EXPECT_EQ(mgr().BubbleMgr->GetBubbleData(2).prizeId, 2);
  // Bubble 5 held prize 7 before. Reading -1, a random bubble, shows that it was made anew and not
  // carried over.
  EXPECT_EQ(mgr().BubbleMgr->GetBubbleData(5).prizeId, -1);
  EXPECT_EQ(save().specialPrizeId, 3) << "kept";
  EXPECT_EQ(save().spinRoundCount, 4);
  EXPECT_EQ(save().luckyPackageRewardCount, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"new", "new"}));
}

TEST_F(ActivityTest, WithoutNetworkTimeNothingStartsEndsOrChangesDay) {
  SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
  // Kept before the clock is set to 0, so the test can bring back the same moment later.
  const int64_t now = engine::WallClock::NowUtcMs();
  clock_.SetDeviceTime(0);
  TakeLog();
  mgr().OnSecondTick();
  mgr().OnSecondTick();
  const std::string log = TakeLog();
  EXPECT_NE(log.find("拿不到服务器时间！"), std::string::npos) << log;
  EXPECT_NE(log.find("ntp time error"), std::string::npos) << log;
  EXPECT_FALSE(save().isInActivity);
  // The day record stays untouched as well. Storing a time of 0 would make the first real tick
  // look like a change of day.
  EXPECT_EQ(save().LastRecordTimeStamp, 0);
  EXPECT_EQ(mgr().GetActivityRunTimeStr(), "time error");
  // A direct request for a new round is refused too and leaves the round count at 0.
  mgr().ResetActivityData();
  EXPECT_NE(TakeLog().find("ResetActivityData failed !!!  ntp time error"), std::string::npos);
  EXPECT_EQ(save().roundCount, 0);

  clock_.SetDeviceTime(now);
  mgr().OnSecondTick();
  // One tick is enough here, though a start normally comes a tick after the settings are read. The
  // two ticks without time had therefore already stored the switch and condition.
  EXPECT_TRUE(save().isInActivity) << "the first tick with network time";
}

TEST_F(ActivityTest, TheFirstTickOnlyStoresTheTimeAndADayChangeReachesTheSpin) {
  StartActivity();
  EXPECT_FALSE(save().isSpinNewDay) << "the first tick after install is no new day";
  EXPECT_EQ(save().LastRecordTimeStamp, engine::WallClock::NowUtcMs());
  const int64_t midnight = engine::WallClock::NextLocalMidnight(engine::WallClock::NowUtcMs());
  // Half a second before midnight is still the same day. The Tick() below crosses to half a second
  // after it, and only then is the spin's flag set.
  clock_.SetDeviceTime(midnight - 500);
  mgr().OnSecondTick();
  EXPECT_FALSE(save().isSpinNewDay);
  Tick();
  EXPECT_TRUE(save().isSpinNewDay);
}

TEST_F(ActivityTest, ContentThatIsNoJsonObjectKeepsTheDefaultsAndTheModulesTick) {
  StartActivity();
  save().luckyPackageCd = 10;
  int ticks = 0;
  const int owner = 0;
  mgr().AddListener(&owner, RealEventType::OnSecondTick, [&] { ++ticks; });
  // An array, broken text, a number and a string: two of the four are not objects yet parse as
  // valid JSON, so a check for parse errors alone would not cover them.
  for (const char* content : {"[1,2]", "not json", "7", "\"text\""}) {
    SCOPED_TRACE(content);
    SetAb(content);
    const int before = ticks;
    const int64_t cd = save().luckyPackageCd;
    Tick();
    EXPECT_EQ(ticks, before + 1) << "the tick's own push still comes";
    EXPECT_EQ(save().luckyPackageCd, cd - 1) << "the lucky package still counts";
    EXPECT_TRUE(mgr().FuncController->IsFunOpen());
  }
  // Before the switch is stored, such content reads as off.
  save() = Real::data::RewardSaveData();
  SetAb("[1]");
  Tick(2);
  EXPECT_EQ(save().fun_switch, 0);
  EXPECT_EQ(save().saveCondition, -1);
}

TEST_F(ActivityTest, TheTickPushesItsOwnEventLast) {
  std::vector<std::string> order;
  const int owner = 0;
  mgr().AddListener(&owner, RealEventType::OnFuncAbChanged, [&] { order.push_back("switch"); });
  mgr().AddListener(&owner, RealEventType::OnSecondTick, [&] {
    order.push_back("tick");
    EXPECT_TRUE(mgr().FuncController->IsFunOpen());
  });
  SetAb(R"({"lucky_gift_switch":1})");
  Tick();
  // The switch is handled before the tick's own event goes out, so a listener of OnSecondTick
  // already sees the state this tick produced.
  EXPECT_EQ(order, (std::vector<std::string>{"switch", "tick"}));
}

}  // namespace
}  // namespace prizetest
