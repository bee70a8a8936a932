// Each day starts once: the card reset and the day's tasks are gated on the
// day kept in their own records, whatever the device clock or the zone does.
#include <fmt/format.h>

#include "data/records/day_gate.h"
#include "data/records/records_fixture.h"

using namespace Data;
using datatest::EventCounter;
using datatest::Local;
using datatest::RecordsTest;

namespace {

constexpr int64_t kHour = 3600 * 1000;

// The card counters as one readable line.
std::string Cards(int stock, int grants, int balls, int spins, const std::string& day) {
  return fmt::format("stock {} grants {} balls {} spins {} day {}", stock, grants, balls, spins, day);
}
// Right after a reset for `day`, and after a day of play (UseTheDay).
std::string Fresh(const std::string& day) { return Cards(6, 20, 10, 0, day); }
std::string Used(const std::string& day) { return Cards(1, 5, 2, 3, day); }

class DayStartTest : public RecordsTest {
 protected:
  BingoData& Bingo() { return *Mgr().Bingo; }
  std::string CardsNow() {
    const BingoData& b = Bingo();
    return Cards(b.bingoCard, static_cast<int>(b.freeAddBingoCardCount), static_cast<int>(b.addBallCount),
                 b.slotTime, b.cardResetDay.value_or("none"));
  }
  std::string TasksNow() {
    const TaskData& t = *Mgr().TaskData;
    return fmt::format("{} rounds {}", t.taskTime.value_or("none"), t.playRoundCount);
  }
  // A day of play: cards spent, video grants and extra balls used, slot
  // spins, two rounds finished.
  void UseTheDay() {
    Bingo().bingoCard = 1;
    Bingo().freeAddBingoCardCount = 5;
    Bingo().addBallCount = 2;
    Bingo().slotTime = 3;
    Mgr().UpdateTask();
    Mgr().UpdateTask();
  }
  // What the app's pause does with the records.
  void Pause() {
    Mgr().Game->lastSaveTime = GameDateMgr::GetSdkNtpTime();
    Cache().Save();
  }
  // The next run of the game with the device clock at t.
  void StartAt(int64_t t) {
    clock_.SetDeviceTime(t);
    Restart();
    Mgr().Load();
  }
  // The app comes back with the device clock at t (the day clock re-syncs).
  void ResumeAt(int64_t t) {
    clock_.SetDeviceTime(t);
    Clock().Check();
  }
  // A new install: nothing stored.
  void Uninstall() {
    Restart();
    prefs::PlayerPrefs::DeleteAll();
    prefs::PlayerPrefs::Save();
  }
};

TEST_F(DayStartTest, TheClockSetBackAcrossMidnightStartsNoDayTwice) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 59, 50));
  Mgr().Load();
  Tick(15);
  ASSERT_EQ(CardsNow(), Fresh("2024-03-02"));
  UseTheDay();
  Pause();
  EXPECT_NE(Stored<BingoData>().find("\"cardResetDay\":\"2024-03-02\""), std::string::npos)
      << "the day is stored with the cards it guards";

  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    // Back to a minute before the midnight just passed, and the game started.
    StartAt(Local(2024, 3, 1, 23, 59, 0));
    EXPECT_EQ(CardsNow(), Used("2024-03-02"));
    EXPECT_EQ(TasksNow(), "2024-03-02 rounds 2");
    EventCounter newDay(Constant::Event::OnNewDayComing);
    Tick(120);
    EXPECT_EQ(newDay.count(), 1) << "the clock still announces the midnight";
    EXPECT_EQ(CardsNow(), Used("2024-03-02"));
    EXPECT_EQ(TasksNow(), "2024-03-02 rounds 2");
    Pause();
  }

  // The next midnight is a new day.
  ResumeAt(Local(2024, 3, 2, 23, 59, 50));
  Tick(15);
  EXPECT_EQ(CardsNow(), Fresh("2024-03-03"));
  EXPECT_EQ(TasksNow(), "2024-03-03 rounds 0");
}

TEST_F(DayStartTest, AStartOnAnEarlierDate) {
  struct Case {
    int day;     // of March, the last run was on the 10th
    bool reset;  // at the start
  } cases[] = {
      {10, false},  // the same day
      {9, false},   // a day back: the cards of the 10th were had already
      {8, false},   // further back too: the 10th waits for the real date
      {1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    Uninstall();
    StartAt(Local(2024, 3, 10, 12));
    UseTheDay();
    Pause();
    StartAt(Local(2024, 3, c.day, 12));
    const std::string today = fmt::format("2024-03-{:02}", c.day);
    EXPECT_EQ(CardsNow(), c.reset ? Fresh(today) : Used("2024-03-10"));
    EXPECT_EQ(TasksNow(), c.reset ? today + " rounds 0" : "2024-03-10 rounds 2");
    EXPECT_EQ(Mgr().Game->lastSaveTime, Local(2024, 3, c.day, 12)) << "a day change found at load is still recorded";

    // The following midnight starts a day only if it is later than the
    // one the cards belong to.
    UseTheDay();
    ResumeAt(Local(2024, 3, c.day, 23, 59, 50));
    Tick(15);
    const std::string tomorrow = fmt::format("2024-03-{:02}", c.day + 1);
    const bool later = c.reset || c.day == 10;
    EXPECT_EQ(CardsNow(), later ? Fresh(tomorrow) : Used("2024-03-10"));
  }
}

TEST_F(DayStartTest, AZoneChangeWestward) {
  for (bool restarted : {true, false}) {
    SCOPED_TRACE(restarted ? "started again after the flight" : "running through the flight");
    Uninstall();
    clock_.SetTimeZone("Asia/Tokyo");
    StartAt(Local(2024, 3, 1, 23, 59, 50));
    Tick(15);
    ASSERT_EQ(CardsNow(), Fresh("2024-03-02"));
    UseTheDay();
    Pause();

    // Eight hours to Honolulu, 19 hours behind Tokyo: the day before there.
    clock_.MoveDeviceTime(8 * kHour);
    clock_.SetTimeZone("Pacific/Honolulu");
    if (restarted) {
      StartAt(engine::WallClock::NowUtcMs());
    } else {
      Clock().Check();
    }
    EXPECT_EQ(engine::WallClock::ToLocal(engine::WallClock::NowUtcMs()).day, 1);
    EXPECT_EQ(CardsNow(), Used("2024-03-02"));

    // Into the 2nd in Honolulu: its midnight, and the Tokyo midnight that
    // a clock running through the flight still has pending (05:00 here).
    EventCounter newDay(Constant::Event::OnNewDayComing);
    ResumeAt(Local(2024, 3, 1, 23, 59, 50));
    Tick(15);
    ResumeAt(Local(2024, 3, 2, 4, 59, 50));
    Tick(15);
    EXPECT_EQ(newDay.count(), 1);
    EXPECT_EQ(CardsNow(), Used("2024-03-02"));
    EXPECT_EQ(TasksNow(), "2024-03-02 rounds 2");

    ResumeAt(Local(2024, 3, 2, 23, 59, 50));
    Tick(15);
    EXPECT_EQ(CardsNow(), Fresh("2024-03-03"));
    EXPECT_EQ(TasksNow(), "2024-03-03 rounds 0");
  }
}

TEST_F(DayStartTest, TheClockSetForwardAndBack) {
  for (int ahead : {1, 7}) {
    SCOPED_TRACE(ahead);
    Uninstall();
    StartAt(Local(2024, 3, 1, 12));
    EXPECT_EQ(Bingo().cardResetDay, "2024-03-01") << "a first start's stock is the day's";
    UseTheDay();
    Pause();
    // Forward: that day's reset.
    StartAt(Local(2024, 3, 1 + ahead, 12));
    const std::string forwardDay = fmt::format("2024-03-{:02}", 1 + ahead);
    EXPECT_EQ(CardsNow(), Fresh(forwardDay));
    UseTheDay();
    Pause();

    // Back to the real day: the day reached ahead was had, and the cards
    // wait until the real date passes it.
    StartAt(Local(2024, 3, 1, 13));
    EXPECT_EQ(CardsNow(), Used(forwardDay)) << "that day's reset was had already";
    for (int day = 1; day <= 1 + ahead; ++day) {
      SCOPED_TRACE(day);
      ResumeAt(Local(2024, 3, day, 23, 59, 50));
      Tick(15);
      const std::string next = fmt::format("2024-03-{:02}", day + 1);
      if (day < 1 + ahead) {
        EXPECT_EQ(CardsNow(), Used(forwardDay));
      } else {
        EXPECT_EQ(CardsNow(), Fresh(next)) << "the first day after the one reached ahead";
      }
    }
  }
}

TEST_F(DayStartTest, AClockMovedBackAndForthStartsEachDayOnce) {
  // Restarts alternating between two dates, the stock drained before each:
  // the later date is a new day once, and neither comes again.
  StartAt(Local(2027, 1, 6, 12));
  ASSERT_EQ(Bingo().cardResetDay, "2027-01-06") << "a first start: the stock is the day's";
  for (int restart = 1; restart <= 8; ++restart) {
    SCOPED_TRACE(restart);
    UseTheDay();
    Pause();
    if (restart > 1) {
      EXPECT_NE(Stored<BingoData>().find("\"cardResetDay\":\"2027-01-08\""), std::string::npos)
          << "the later day stays stored";
    }
    const bool toThe8th = restart % 2 == 1;
    StartAt(Local(2027, 1, toThe8th ? 8 : 6, 12));
    if (restart == 1) {
      EXPECT_EQ(CardsNow(), Fresh("2027-01-08"));
      EXPECT_EQ(TasksNow(), "2027-01-08 rounds 0");
    } else {
      EXPECT_EQ(CardsNow(), Used("2027-01-08")) << "no card reset, no new video grants";
      EXPECT_EQ(TasksNow(), fmt::format("2027-01-08 rounds {}", 2 * (restart - 1))) << "no new tasks";
    }
  }
  // Set back to the 6th, the clock runs through the nights of the 6th and
  // the 7th: neither midnight is a new day. The one into the 9th is.
  UseTheDay();
  ResumeAt(Local(2027, 1, 6, 23, 59, 50));
  Tick(15);
  ResumeAt(Local(2027, 1, 7, 23, 59, 50));
  Tick(15);
  EXPECT_EQ(CardsNow(), Used("2027-01-08"));
  ResumeAt(Local(2027, 1, 8, 23, 59, 50));
  Tick(15);
  EXPECT_EQ(CardsNow(), Fresh("2027-01-09"));
  EXPECT_EQ(TasksNow(), "2027-01-09 rounds 0");
}

TEST_F(DayStartTest, TasksRemadeBehindTheLatestDayBelongToIt) {
  StartAt(Local(2027, 1, 8, 12));
  UseTheDay();
  Pause();
  // A damaged task list found while the clock is back on the 6th.
  Mgr().TaskData->taskList->resize(2);
  Mgr().TaskData->Save();
  StartAt(Local(2027, 1, 6, 12));
  EXPECT_EQ(Mgr().TaskData->taskList->size(), 4u);
  EXPECT_EQ(TasksNow(), "2027-01-08 rounds 0");
  UseTheDay();
  Pause();
  StartAt(Local(2027, 1, 8, 12));
  EXPECT_EQ(TasksNow(), "2027-01-08 rounds 2") << "no second set of the 8th's tasks";
}

TEST_F(DayStartTest, ATripEastStartsTheCardsDayAtStart) {
  // Last save at 23:20 in Berlin; twenty minutes later the game starts in
  // Tokyo, where it is 07:40 the next day and the last save already fell on
  // today's date.
  StartAt(Local(2024, 3, 1, 9));
  UseTheDay();
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 20));
  Pause();
  clock_.SetTimeZone("Asia/Tokyo");
  StartAt(Local(2024, 3, 2, 7, 40));
  ASSERT_EQ(DayGate::DayOf(Mgr().Game->lastSaveTime), "2024-03-02") << "the last save is on today's date here";
  EXPECT_EQ(CardsNow(), Fresh("2024-03-02"));
  EXPECT_EQ(TasksNow(), "2024-03-02 rounds 0");
  // Once: a later start that day keeps the day's cards.
  UseTheDay();
  Pause();
  StartAt(Local(2024, 3, 2, 12));
  EXPECT_EQ(CardsNow(), Used("2024-03-02"));
}

TEST_F(DayStartTest, ACardRecordWrittenWithoutItsDay) {
  // As a build that did not keep the card day wrote it.
  const std::string old =
      R"({"bingoCard":1,"bingoCardCdTime":0,"freeAddBingoCardCount":5,"isUseTripleItems":true,)"
      R"("isUseAddGoldItems":false,"isUseMustHitItems":false,"isUseAnyDaubItems":false,"allCardCdTime":0,)"
      R"("isFirstFourCardMode":false,"addBallCount":2,"slotTime":3})";
  struct Case {
    int64_t now;
    std::string cards;
  } cases[] = {
      {Local(2024, 3, 1, 20), Used("2024-03-01")},  // the day of the last save: no reset
      {Local(2024, 3, 2, 8), Fresh("2024-03-02")},  // the next day: its reset, once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    Uninstall();
    prefs::PlayerPrefs::SetString(Tavel::SaveGame<BingoData>::KEY(), old);
    prefs::PlayerPrefs::SetString(Tavel::SaveGame<GameData>::KEY(),
                                  fmt::format(R"({{"lastSaveTime":{}}})", Local(2024, 3, 1, 9)));
    prefs::PlayerPrefs::Save();
    EventCounter cards(Constant::Event::OnBingoCardChanged);
    StartAt(c.now);
    EXPECT_EQ(CardsNow(), c.cards);
    EXPECT_TRUE(Bingo().isUseTripleItems) << "the rest of the record is read as before";
    Cache().Save();
    EXPECT_NE(Stored<BingoData>().find("\"cardResetDay\":\"" + *Bingo().cardResetDay + "\""), std::string::npos);
  }
}

TEST_F(DayStartTest, ACrashLosesTheResetTogetherWithItsDay) {
  clock_.SetDeviceTime(Local(2024, 3, 1, 23, 59, 0));
  Mgr().Load();
  UseTheDay();
  Pause();
  Tick(90);  // midnight: the reset lives in memory only
  ASSERT_EQ(CardsNow(), Fresh("2024-03-02"));
  // Killed before any save; started again the same night.
  StartAt(Local(2024, 3, 2, 0, 5));
  EXPECT_EQ(CardsNow(), Fresh("2024-03-02")) << "the reset is made again, once";
  UseTheDay();
  Pause();
  StartAt(Local(2024, 3, 2, 0, 10));
  EXPECT_EQ(CardsNow(), Used("2024-03-02"));
}

TEST(DayGate, DaysAndWhenADayStarts) {
  using DayGate::DayNumber;
  EXPECT_EQ(DayNumber("1970-01-01"), 0);
  EXPECT_EQ(DayNumber("2024-03-01"), 19783);
  EXPECT_EQ(*DayNumber("2024-03-01") - *DayNumber("2024-02-29"), 1) << "a leap day";
  EXPECT_EQ(*DayNumber("2025-01-01") - *DayNumber("2024-12-31"), 1);
  for (const char* bad : {"", "2024-3-01", "2024-03-1", "2024/03/01", "2023-02-29", "2024-13-01", "2024-00-10",
                          "2024-04-31", "20a4-03-01", "2024-03-01 ", " 2024-03-01", "+024-03-01", "2024-03-0x"}) {
    EXPECT_FALSE(DayNumber(bad)) << '"' << bad << '"';
  }

  struct Case {
    std::optional<std::string> stored;
    const char* today;
    bool newDay;
  } cases[] = {
      {std::nullopt, "2024-03-01", true},  {"", "2024-03-01", true},
      {"garbage", "2024-03-01", true},     {"2024-02-29", "2024-03-01", true},
      {"2024-03-01", "2024-03-01", false}, {"2024-03-02", "2024-03-01", false},
      {"2024-03-03", "2024-03-01", false}, {"2024-12-31", "2025-01-01", true},
      {"2025-01-01", "2024-12-31", false}, {"2025-01-02", "2024-12-31", false},
      {"2099-01-01", "2027-01-06", false},
      {"2023-03-01", "2024-03-01", true},  {"2024-03-01", "not a day", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("null") + " on " + c.today);
    EXPECT_EQ(DayGate::IsNewDay(c.stored, c.today), c.newDay);
    std::optional<std::string> kept = c.stored;
    EXPECT_EQ(DayGate::TryStart(kept, c.today), c.newDay);
    EXPECT_EQ(kept, c.newDay ? std::optional<std::string>(c.today) : c.stored);
  }
}

TEST(DayGate, TheDayOfAnInstantIsLocal) {
  testsupport::VirtualClock clock;
  const int64_t noon = 1709294400000LL;  // 2024-03-01 12:00 UTC
  struct Case {
    const char* zone;
    int64_t at;
    const char* day;
  } cases[] = {
      {"UTC", noon, "2024-03-01"},
      {"UTC", noon + 12 * kHour, "2024-03-02"},
      {"UTC", noon + 12 * kHour - 1, "2024-03-01"},
      {"Pacific/Kiritimati", noon, "2024-03-02"},  // UTC+14
      {"Pacific/Pago_Pago", noon + 12 * kHour, "2024-03-01"},  // UTC-11
      {"Asia/Tokyo", noon + 12 * kHour, "2024-03-02"},
  };
  for (const Case& c : cases) {
    clock.SetTimeZone(c.zone);
    EXPECT_EQ(DayGate::DayOf(c.at), c.day) << c.zone << " " << c.at;
  }
}

}  // namespace
