// The day clock and the daily reset: midnight while running and while the
// app was closed, daylight-saving days, and a device clock set backwards.
#include "data/records/records_fixture.h"

using namespace Data;
using datatest::EventCounter;
using datatest::Local;
using datatest::RecordsTest;

class DayClockTest : public RecordsTest {};

TEST_F(DayClockTest, ThreeTicksBeforeMidnight) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 59, 57));
  Clock().Check();
  ASSERT_EQ(Clock().nextDayTime(), Local(2024, 3, 2));
  ASSERT_EQ(Clock().GetCurTime(), Clock().nextDayTime() - 3000);
  EventCounter newDay(Constant::Event::OnNewDayComing);
  // The device clock stands still: network time lags the ticks.
  Clock().OnSecondTick();
  Clock().OnSecondTick();
  EXPECT_EQ(newDay.count(), 0);
  Clock().OnSecondTick();
  EXPECT_EQ(newDay.count(), 1);
  EXPECT_EQ(Clock().nextDayTime(), Local(2024, 3, 3)) << "the next midnight, not the one just announced";
  for (int i = 0; i < 60; ++i) Clock().OnSecondTick();
  EXPECT_EQ(newDay.count(), 1);
}

TEST_F(DayClockTest, ATickBeforeTheFirstSyncAnnouncesNothing) {
  EventCounter newDay(Constant::Event::OnNewDayComing);
  Clock().OnSecondTick();
  EXPECT_EQ(newDay.count(), 0);
  EXPECT_EQ(Clock().nextDayTime(), Local(2024, 3, 2));
  EXPECT_EQ(Clock().GetCurTime(), Local(2024, 3, 1, 12, 0, 0));
}

TEST_F(DayClockTest, ResyncsEveryThirtyTicks) {
  Clock().Check();
  const int64_t t0 = Clock().GetCurTime();
  clock_.MoveDeviceTime(10 * 60 * 1000);  // drift: the device is 10 minutes ahead
  for (int i = 0; i < 29; ++i) Clock().OnSecondTick();
  EXPECT_EQ(Clock().GetCurTime(), t0 + 29000);
  Clock().OnSecondTick();
  EXPECT_EQ(Clock().GetCurTime(), t0 + 10 * 60 * 1000) << "replaced by network time";
  const auto local = Clock().GetCurDateTime();
  EXPECT_EQ(local.hour, 12);
  EXPECT_EQ(local.minute, 10);
}

TEST_F(DayClockTest, MidnightWhileRunningResetsOnce) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 59, 0));
  Mgr().Load();
  Mgr().Bingo->bingoCard = 2;
  Mgr().Bingo->freeAddBingoCardCount = 3;
  Mgr().Bingo->slotTime = 4;
  Mgr().UpdateTask();
  EventCounter newDay(Constant::Event::OnNewDayComing);
  EventCounter cards(Constant::Event::OnBingoCardChanged);
  Tick(59);
  EXPECT_EQ(newDay.count(), 0);
  Tick(1);
  EXPECT_EQ(newDay.count(), 1);
  EXPECT_EQ(cards.count(), 1);
  EXPECT_EQ(Mgr().Bingo->bingoCard, 6);
  EXPECT_EQ(Mgr().Bingo->freeAddBingoCardCount, 20);
  EXPECT_EQ(Mgr().Bingo->slotTime, 0);
  EXPECT_EQ(*Mgr().TaskData->taskTime, "2024-03-02");
  EXPECT_EQ(Mgr().TaskData->playRoundCount, 0);
  Mgr().Bingo->bingoCard = 1;
  Tick(3600);
  EXPECT_EQ(newDay.count(), 1);
  EXPECT_EQ(Mgr().Bingo->bingoCard, 1) << "no second refill the same day";
}

TEST_F(DayClockTest, MidnightWhileClosedResetsAtLoad) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 22, 0, 0));
  Mgr().Load();
  Mgr().Bingo->bingoCard = 0;
  Mgr().Game->lastSaveTime = GameDateMgr::GetSdkNtpTime();
  Cache().Save();
  const int64_t saved = Mgr().Game->lastSaveTime;

  // Later the same evening: no reset.
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 59, 59));
  Restart();
  Mgr().Load();
  EXPECT_EQ(Mgr().Bingo->bingoCard, 0);
  EXPECT_EQ(Mgr().Game->lastSaveTime, saved);

  // The next morning: one reset, lastSaveTime moves to now (in memory).
  clock_.SetDeviceTime(Local(2024, 3, 2, 8, 0, 0));
  Restart();
  EventCounter cards(Constant::Event::OnBingoCardChanged);
  Mgr().Load();
  EXPECT_EQ(cards.count(), 1);
  EXPECT_EQ(Mgr().Bingo->bingoCard, 6);
  EXPECT_EQ(Mgr().Game->lastSaveTime, Local(2024, 3, 2, 8, 0, 0));
  EXPECT_NE(Stored<GameData>().find(std::to_string(saved)), std::string::npos) << "reaches storage at the next save";
  EXPECT_EQ(*Mgr().TaskData->taskTime, "2024-03-02");
  EventCounter newDay(Constant::Event::OnNewDayComing);
  Tick(600);
  EXPECT_EQ(newDay.count(), 0);
}

TEST_F(DayClockTest, ResumeAfterMidnightFiresAtTheFirstTick) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 0, 0));
  Mgr().Load();
  EventCounter newDay(Constant::Event::OnNewDayComing);
  clock_.MoveDeviceTime(2 * 3600 * 1000);  // paused: no ticks
  Clock().Check();                         // the resume
  EXPECT_EQ(newDay.count(), 0);
  Tick(1);
  EXPECT_EQ(newDay.count(), 1);
  EXPECT_EQ(Clock().nextDayTime(), Local(2024, 3, 3));
}

TEST_F(DayClockTest, DaylightSavingDaysAreLocalDays) {
  struct Case {
    int month, day;  // the day whose length changes
    int hours;       // its length
    int nextMonth, nextDay;
  };
  for (const Case& c : std::vector<Case>{{3, 31, 23, 4, 1}, {10, 27, 25, 10, 28}}) {
    SCOPED_TRACE(c.month);
    Restart();
    clock_.SetDeviceTime(Local(2024, c.month, c.day - 1, 23, 59, 50));
    Mgr().Load();
    EventCounter newDay(Constant::Event::OnNewDayComing);
    Tick(10);
    ASSERT_EQ(newDay.count(), 1);
    const int64_t next = Clock().nextDayTime();
    EXPECT_EQ(next - Local(2024, c.month, c.day), int64_t{c.hours} * 3600 * 1000);
    Tick(c.hours * 3600 - 1);
    EXPECT_EQ(newDay.count(), 1) << "nothing one second before the next local midnight";
    Tick(1);
    EXPECT_EQ(newDay.count(), 2);
    auto local = Clock().GetCurDateTime();
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(local.month, c.nextMonth);
    EXPECT_EQ(local.day, c.nextDay);
  }
}

TEST_F(DayClockTest, LoadComparesLocalDaysAcrossZonesAndDst) {
  clock_.SetTimeZone("America/New_York");
  struct Case {
    int64_t saved, now;
    bool reset;
  };
  const std::vector<Case> cases = {
      // 19:30 and 20:30 local are different UTC days but one local day.
      {Local(2024, 3, 5, 19, 30), Local(2024, 3, 5, 20, 30), false},
      // Across the fall-back night: one hour of UTC, two local days.
      {Local(2024, 11, 2, 23, 30), Local(2024, 11, 3, 0, 30), true},
      // The spring-forward day itself.
      {Local(2024, 3, 10, 0, 10), Local(2024, 3, 10, 23, 50), false},
  };
  for (const Case& c : cases) {
    clock_.SetDeviceTime(c.saved);
    Restart();
    Mgr().Load();
    Mgr().Bingo->bingoCard = 0;
    Mgr().Game->lastSaveTime = c.saved;
    Cache().Save();
    clock_.SetDeviceTime(c.now);
    Restart();
    Mgr().Load();
    EXPECT_EQ(Mgr().Bingo->bingoCard, c.reset ? 6 : 0) << c.saved << " -> " << c.now;
  }
}

TEST_F(DayClockTest, ClockSetBackwardsNeverResetsTwiceInARun) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 59, 55));
  Mgr().Load();
  EventCounter newDay(Constant::Event::OnNewDayComing);
  Tick(10);
  ASSERT_EQ(newDay.count(), 1);
  // Back over the midnight that was just announced, then on through it.
  clock_.MoveDeviceTime(-20 * 1000);
  Clock().Check();
  Tick(60);
  EXPECT_EQ(newDay.count(), 1);
  // Two days back: the device passes another midnight within this run.
  clock_.SetDeviceTime(Local(2024, 2, 28, 20, 0, 0));
  Tick(30);  // resync to the earlier time
  EXPECT_LT(Clock().GetCurTime(), Local(2024, 2, 29));
  Tick(5 * 3600);
  EXPECT_EQ(newDay.count(), 1) << "the pending midnight stays the one after the latest day seen";
  EXPECT_EQ(Clock().nextDayTime(), Local(2024, 3, 3));

  // The next start on the earlier day finds a day change since the last
  // save, but the day the records hold is later: nothing is reset.
  Mgr().Game->lastSaveTime = Local(2024, 3, 2, 0, 0, 10);
  Cache().Save();
  clock_.SetDeviceTime(Local(2024, 2, 29, 9, 0, 0));
  Restart();
  EventCounter cards(Constant::Event::OnBingoCardChanged);
  Mgr().Load();
  EXPECT_EQ(cards.count(), 0);
  EXPECT_EQ(*Mgr().TaskData->taskTime, "2024-03-02");
  EXPECT_EQ(Mgr().Game->lastSaveTime, Local(2024, 2, 29, 9, 0, 0));
  EventCounter newDay2(Constant::Event::OnNewDayComing);
  Tick(3600);
  EXPECT_EQ(newDay2.count(), 0);
}
