// The prize record's numbers as outside input: a stored round end whose
// milliseconds leave 64 bits, chip counts of 1e30, unknown prizes and
// slots, negative counters and instants at the 64-bit limits are read as
// their defaults (the round's end as its rule gives it), each with a
// warning, and the module runs on them: ticks, the round's time left and
// the prize list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/prefs/prefs.h"
#include "prize/data/reward_save_data.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_util.h"
#include "prize_fixture.h"

namespace prizetest {
namespace {

using Real::data::RewardSaveData;
using PrizeRecordTest = PrizeTest;

constexpr int64_t kDay = 86400;

// Loads text as the stored prize record into the module's record.
std::string LoadStored(const std::string& text) {
  prefs::PlayerPrefs::SetString(RewardSaveData::KEY(), text);
  engine::Log::Capture(true);
  *Real::RealMgr::Instance().SaveData() = *RewardSaveData::Load();
  std::string log = engine::Log::Captured();
  return log;
}

TEST_F(PrizeRecordTest, ARoundEndBeyondSixtyFourBitMillisecondsIsReadAsTheRoundsOwnEnd) {
  StartActivity();
  const int64_t start = save().startTime;
  ASSERT_GT(start, 0);
  const std::string log = LoadStored(R"({"fun_switch":1,"saveCondition":1,"roundCount":1,"isInActivity":true,
      "startTime":)" + std::to_string(start) + R"(,"endTime":9300000000000000})");
  EXPECT_NE(log.find("RewardSaveData.endTime = 9300000000000000 is outside"), std::string::npos) << log;
  EXPECT_EQ(save().endTime, start + 999 * kDay);
  EXPECT_EQ(mgr().GetActivityRunTimeStr().substr(0, 5), "998d:");
  Tick(3);
  EXPECT_TRUE(save().isInActivity) << "the round goes on";
  EXPECT_EQ(save().roundCount, 1);
}

TEST_F(PrizeRecordTest, AnEndLongAfterOrBeforeTheStartTakesTheRoundsEnd) {
  StartActivity();
  const int64_t start = save().startTime;
  for (int64_t end : {start + 2000 * kDay, start - 1}) {
    SCOPED_TRACE(end);
    const std::string log = LoadStored(R"({"fun_switch":1,"saveCondition":1,"isInActivity":true,"startTime":)" +
                                       std::to_string(start) + R"(,"endTime":)" + std::to_string(end) + "}");
    EXPECT_EQ(save().endTime, start + 999 * kDay) << log;
  }
  // The end as the round wrote it (a local midnight, an hour off the day
  // count across DST) is kept.
  LoadStored(R"({"isInActivity":true,"startTime":)" + std::to_string(start) + R"(,"endTime":)" +
             std::to_string(start + 999 * kDay + 3600) + "}");
  EXPECT_EQ(save().endTime, start + 999 * kDay + 3600);
}

TEST_F(PrizeRecordTest, ChipsSlotsAndCountersOutsideTheirRangesAreReadAsDefaults) {
  StartActivity();
  const std::string log = LoadStored(R"({"fun_switch":1,"saveCondition":7,"roundCount":-2,"isInActivity":true,
      "startTime":-5,"endTime":9223372036854775807,"specialPrizeId":42,
      "rewardDatas":{"11":1e30,"3":2.5,"99":1.0,"4":-1.0,"5":100000.0},
      "bubbleDatas":{"0":{"prizeId":1},"2":{"prizeId":77},"3":{"prizeId":-1},"6":{"prizeId":11}},
      "spinList":[{"prizeId":1,"type":"dice"},{"prizeId":2,"type":"random"}],
      "spinRoundCount":-1,"spinRefreshTime":-9223372036854775808,"luckyPackageCd":999999,
      "luckyPackageRewardCount":-3,"LastRecordTimeStamp":-9223372036854775808})");
  const RewardSaveData& s = save();
  for (const char* member :
       {"saveCondition = 7", "roundCount = -2", "startTime = -5", "endTime = 9223372036854775807",
        "specialPrizeId = 42", "rewardDatas[11] = 1e+30", "rewardDatas[99] = 1", "rewardDatas[4] = -1",
        "bubbleDatas[0] = a slot", "bubbleDatas[2].prizeId = 77", "spinList = 2 slots", "spinRoundCount = -1",
        "spinRefreshTime = -9223372036854775808", "luckyPackageCd = 999999", "luckyPackageRewardCount = -3",
        "LastRecordTimeStamp = -9223372036854775808"}) {
    EXPECT_NE(log.find(std::string("RewardSaveData.") + member), std::string::npos) << member << "\n" << log;
  }
  EXPECT_EQ(s.saveCondition, -1);
  EXPECT_EQ(s.roundCount, 0);
  EXPECT_EQ(s.startTime, 0);
  EXPECT_EQ(s.endTime, 999 * kDay) << "999 days after a start read as 0";
  EXPECT_EQ(s.specialPrizeId, -1);
  EXPECT_EQ(s.rewardDatas, (std::map<int, float>{{3, 2.5f}, {5, 100000.0f}}));
  ASSERT_EQ(s.bubbleDatas.size(), 3u);
  EXPECT_EQ(s.bubbleDatas.at(2).prizeId, Real::RealMgr::PrizeId_Random);
  EXPECT_EQ(s.bubbleDatas.at(3).prizeId, Real::RealMgr::PrizeId_Random);
  EXPECT_EQ(s.bubbleDatas.at(6).prizeId, Real::RealMgr::PrizeId_Ball);
  EXPECT_TRUE(s.spinList.empty()) << "dealt anew";
  EXPECT_EQ(s.spinRoundCount, 0);
  EXPECT_EQ(s.spinRefreshTime, 0);
  EXPECT_EQ(s.luckyPackageCd, 0);
  EXPECT_EQ(s.luckyPackageRewardCount, 0);
  EXPECT_EQ(s.LastRecordTimeStamp, 0);

  // The prize list shows what was kept.
  EXPECT_EQ(mgr().GetPrizeInfoById(3)->curCountStr, "2.5");
  EXPECT_EQ(mgr().GetPrizeInfoById(11)->curCountStr, "0");
  EXPECT_EQ(mgr().GetPrizeInfoById(5)->curProgressStr, "100000/40");
  // An end read as 999 days after 1970 is long past: the next tick starts
  // a new round.
  Tick(2);
  EXPECT_EQ(save().roundCount, 1);
  EXPECT_GT(save().endTime, save().startTime);
}

TEST_F(PrizeRecordTest, CountersAtTheirLimitStopThere) {
  StartActivity();
  LoadStored(R"({"fun_switch":1,"saveCondition":1,"roundCount":2147483647,"isInActivity":true,"startTime":0,
      "endTime":0,"luckyPackageRewardCount":2147483647})");
  Tick(2);  // the round is over at once: the next starts
  EXPECT_EQ(save().roundCount, INT32_MAX);
  mgr().LuckyPackageMgr->AddClaimCount();
  EXPECT_EQ(save().luckyPackageRewardCount, INT32_MAX);
}

}  // namespace
}  // namespace prizetest
