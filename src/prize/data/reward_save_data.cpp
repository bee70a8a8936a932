// What each number of the prize record can mean, checked once when the
// stored record is read (SaveGame::Load); see framework/record_check.h.
#include "prize/data/reward_save_data.h"

#include <limits>
#include <string>

#include "data/settings/cash_prize_tables.h"
#include "framework/record_check.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_bubble_mgr.h"
#include "prize/real_mgr.h"

namespace Real::data {

namespace {

using namespace Tavel::RecordCheck;

constexpr const char* R = "RewardSaveData";
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int64_t kDaySeconds = 86400;
// Far more chips than any prize needs (at most 100), and low enough that a
// float still tells hundredths of a chip apart.
constexpr float kMaxChips = 100000.0f;
// A spin set always has six slots.
constexpr size_t kSpinSlots = 6;

bool IsPrize(int id) { return AppSettings::RewardSettings::Get(id) != nullptr; }

// A slot's prize: a prize of the table, or a random one.
void CheckSlotPrize(const std::string& member, int& prizeId) {
  if (prizeId == RealMgr::PrizeId_Random || IsPrize(prizeId)) return;
  Report(R, member, std::to_string(prizeId), "the Reward table's ids or -1", "-1");
  prizeId = RealMgr::PrizeId_Random;
}

}  // namespace

void RewardSaveData::CheckRanges() {
  OneOf(R, "saveCondition", saveCondition, {-1, 1, 2, 3}, -1);
  InRange(R, "roundCount", roundCount, 0, kMaxInt, 0);
  InstantSeconds(R, "startTime", startTime);
  // A round ends 999 local days after its start (a DST change moves that
  // by an hour): an end elsewhere is read as the rule gives it.
  const int64_t roundEnd = startTime + RealMgr::ActivityDays * kDaySeconds;
  InRange<int64_t>(R, "endTime", endTime, startTime, roundEnd + kDaySeconds, roundEnd);
  if (specialPrizeId != -1 && !IsPrize(specialPrizeId)) {
    Report(R, "specialPrizeId", std::to_string(specialPrizeId), "the Reward table's ids or -1", "-1");
    specialPrizeId = -1;
  }
  for (auto it = rewardDatas.begin(); it != rewardDatas.end();) {
    const std::string member = "rewardDatas[" + std::to_string(it->first) + "]";
    if (!IsPrize(it->first)) {
      Report(R, member, fmt::format("{}", it->second), "the Reward table's ids", "no entry");
      it = rewardDatas.erase(it);
      continue;
    }
    if (!InRange(R, member, it->second, 0.0f, kMaxChips, 0.0f)) {
      it = rewardDatas.erase(it);  // no entry: no chips
      continue;
    }
    ++it;
  }
  for (auto it = bubbleDatas.begin(); it != bubbleDatas.end();) {
    const std::string member = "bubbleDatas[" + std::to_string(it->first) + "]";
    if (it->first < 1 || it->first > RealBubbleMgr::BubbleCount) {
      Report(R, member, "a slot", fmt::format("bubbles 1..{}", RealBubbleMgr::BubbleCount), "no entry");
      it = bubbleDatas.erase(it);
      continue;
    }
    CheckSlotPrize(member + ".prizeId", it->second.prizeId);
    ++it;
  }
  if (!spinList.empty() && spinList.size() != kSpinSlots) {
    // Dealt anew when the spin window next looks at it.
    Report(R, "spinList", fmt::format("{} slots", spinList.size()), fmt::format("{} slots", kSpinSlots), "none");
    spinList.clear();
  }
  for (size_t i = 0; i < spinList.size(); ++i)
    CheckSlotPrize("spinList[" + std::to_string(i) + "].prizeId", spinList[i].prizeId);
  InRange(R, "spinRoundCount", spinRoundCount, 0, kMaxInt, 0);
  InstantSeconds(R, "spinRefreshTime", spinRefreshTime);
  InRange<int64_t>(R, "luckyPackageCd", luckyPackageCd, 0, LuckyPackageMgr::LuckyPackage_CD, 0);
  InRange(R, "luckyPackageRewardCount", luckyPackageRewardCount, 0, kMaxInt, 0);
  Instant(R, "LastRecordTimeStamp", LastRecordTimeStamp);
}

}  // namespace Real::data
