// The prize module's day change comes once for each local day, on the day
// kept in its own record: a clock set back across midnight brings no
// second one, and a record stored before that day was kept reads right.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/day_gate.h"
#include "framework/save_game.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "prize/real_module_mgr.h"
#include "prize/real_spin_mgr.h"
#include "prize_fixture.h"

namespace prizetest {
namespace {

namespace wc = engine::WallClock;

// Counts the day changes that reach the module managers.
class DayCounter : public Real::RealModuleMgr {
 public:
  void OnNewDay() override { ++days; }
  int days = 0;
};

class PrizeDayTest : public PrizeTest {
 protected:
  DayCounter& Counter() {
    if (!counter_) counter_ = static_cast<DayCounter*>(mgr().AddModuleMgr(std::make_unique<DayCounter>()));
    return *counter_;
  }
  // Day changes the spin module was told of since the last call.
  int SpinDays() {
    const std::string log = TakeLog();
    const std::string line = "OnNewDay, isSpinNewDay = true";
    int n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  }
  // The spin slots as a line of text.
  static std::string SpinSet() {
    std::string text;
    for (const Real::data::PrizeData& slot : save().spinList)
      text += std::to_string(slot.prizeId) + ":" + slot.type.value_or("-") + (slot.isClaimed ? "*" : "") + " ";
    return text;
  }
  // The next run of the game on the stored data; `stored`, when given,
  // replaces the prize record's text first.
  void Restart(const std::string& stored = {}) {
    Tavel::SaveGameManager::Instance()->Save();
    if (!stored.empty()) {
      prefs::PlayerPrefs::SetString(Tavel::SaveGame<Real::data::RewardSaveData>::KEY(), stored);
      prefs::PlayerPrefs::Save();
    }
    counter_ = nullptr;
    TearDown();
    SetUp();
  }

 private:
  DayCounter* counter_ = nullptr;
};

TEST_F(PrizeDayTest, AMidnightAndASetBackAcrossItChangeTheDayOnce) {
  StartActivity();
  Counter();
  Tick(3);
  SpinDays();
  const int64_t midnight = wc::NextLocalMidnight(wc::NowUtcMs());
  const std::string day = Data::DayGate::DayOf(midnight);

  clock_.SetDeviceTime(midnight - 2500);
  Tick(5);
  EXPECT_EQ(Counter().days, 1) << "the real midnight";
  EXPECT_EQ(SpinDays(), 1);
  EXPECT_EQ(save().lastNewDay, day);
  mgr().SpinMgr->CheckRefreshSpinData();  // the spin view deals the day's set
  const std::string dealt = SpinSet();

  // Set back a minute across the midnight, then on over it again; and
  // once more after a restart.
  save().hasObtainedSpinReward = true;
  clock_.SetDeviceTime(midnight - 60000);
  Tick(120);
  EXPECT_EQ(Counter().days, 1) << "neither the step back nor the second pass is a new day";
  EXPECT_EQ(SpinDays(), 0);
  EXPECT_FALSE(save().isSpinNewDay);
  mgr().SpinMgr->CheckRefreshSpinData();
  EXPECT_TRUE(save().hasObtainedSpinReward) << "the day's spin set is kept";
  EXPECT_EQ(SpinSet(), dealt) << "no second deal";
  Restart();
  SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
  Counter();
  clock_.SetDeviceTime(midnight - 30000);
  Tick(60);
  EXPECT_EQ(Counter().days, 0);
  EXPECT_EQ(save().lastNewDay, day) << "the day is stored with the record";

  // The next real midnight is the next day change.
  const int64_t next = wc::NextLocalMidnight(midnight);
  clock_.SetDeviceTime(next - 2500);
  Tick(5);
  EXPECT_EQ(Counter().days, 1);
  EXPECT_EQ(save().lastNewDay, Data::DayGate::DayOf(next));
}

TEST_F(PrizeDayTest, ARecordStoredWithoutItsDayReadsAsTheDayOfItsLastTick) {
  StartActivity();
  const int64_t now = wc::NowUtcMs();
  const int64_t midnight = wc::NextLocalMidnight(now);
  struct Case {
    const char* what;
    int64_t lastTick;
    int days;  // day changes at the first tick
  } cases[] = {
      {"earlier today", now - 60000, 0},
      {"yesterday", wc::NextLocalMidnight(now - 24LL * 3600 * 1000) - 60000, 1},
      {"tomorrow (the clock was set back since)", midnight + 60000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clock_.SetDeviceTime(now);
    Restart(R"({"fun_switch":1,"saveCondition":1,"roundCount":1,"isInActivity":true,"LastRecordTimeStamp":)" +
            std::to_string(c.lastTick) + "}");
    SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
    ASSERT_FALSE(save().lastNewDay) << "an old record has no day";
    Counter();
    Tick();
    EXPECT_EQ(Counter().days, c.days);
    EXPECT_EQ(save().lastNewDay, Data::DayGate::DayOf(std::max(c.lastTick, wc::NowUtcMs())));
    EXPECT_TRUE(save().isInActivity) << "the rest of the record is read as before";
  }
}

}  // namespace
}  // namespace prizetest
