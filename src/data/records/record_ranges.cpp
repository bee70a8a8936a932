// What each number of the player records can mean, checked once when a
// stored record is read (SaveGame::Load). A value outside is read as the
// member's default, with one warning naming record and member; members
// whose own rule names a value for the outside (the tutorial stage, the
// fixed fields of a task) take that value instead. Counters may hold any
// value their type holds: their increments stop at the limit.
#include <cstdint>
#include <limits>
#include <string>

#include "data/records/bingo_data.h"
#include "data/records/game_data.h"
#include "data/records/iphone_puzzle_data.h"
#include "data/records/rate_data.h"
#include "data/records/reward_data.h"
#include "data/records/task_data.h"
#include "data/records/withdraw_data.h"
#include "framework/record_check.h"
#include "platform/engine/log.h"

namespace Data {

namespace {

using namespace Tavel::RecordCheck;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// The tutorial's stages 0..2, and 3 for "done"; the stage reader takes any
// other value as done as well.
constexpr int32_t kGuideDone = 3;
// The first queue position is drawn from 9000..9998 (0: not drawn yet).
constexpr int32_t kQueueRankFirst = 9000;
constexpr int32_t kQueueRankLast = 9998;
// The coupon window's days.
constexpr int32_t kCouponDays = 3;

}  // namespace

void GameData::CheckRanges() {
  constexpr const char* R = "GameData";
  InRange<int64_t>(R, "totalPlayTime", totalPlayTime, 0, kMaxLong, 0);
  InRange<int64_t>(R, "totalStartTime", totalStartTime, 0, kMaxLong, 0);
  Instant(R, "lastSaveTime", lastSaveTime);
  InRange<int64_t>(R, "totalCostBingoCard", totalCostBingoCard, 0, kMaxLong, 0);
  InRange<int32_t>(R, "guideStage", guideStage, 0, kGuideDone, kGuideDone);
  InRange<int32_t>(R, "slotPlayedCount", slotPlayedCount, 1, kMaxInt, 1);
  OneOf<int32_t>(R, "lastSelectCardCount", lastSelectCardCount, {1, 2, 4}, 1);
  OneOf<int32_t>(R, "withdrawLimit", withdrawLimit, {0, 1, 2, 3}, 0);
  InRange<float>(R, "dollarExpect", dollarExpect, 0, kMaxFloat, 0);
  InRange<float>(R, "coinExpect", coinExpect, 0, kMaxFloat, 0);
  InRange<int32_t>(R, "couponActDay", couponActDay, 0, kCouponDays, 0);
  Instant(R, "couponStartTimestamp", couponStartTimestamp);
  Instant(R, "couponEndTimestamp", couponEndTimestamp);
  Instant(R, "smallWithdrawTimestamp", smallWithdrawTimestamp);
  if (queueRank0 != 0) InRange<int32_t>(R, "queueRank0", queueRank0, kQueueRankFirst, kQueueRankLast, 0);
  InRange<int32_t>(R, "queueNumCache", queueNumCache, 0, kMaxInt, 0);
}

void BingoData::CheckRanges() {
  constexpr const char* R = "BingoData";
  InRange<int32_t>(R, "bingoCard", bingoCard, -1, kMaxInt, -1);
  Instant(R, "bingoCardCdTime", bingoCardCdTime);
  // Both count down from their daily grant.
  InRange<int64_t>(R, "freeAddBingoCardCount", freeAddBingoCardCount, 0, DefaultFreeAddBingoCardCount,
                   DefaultFreeAddBingoCardCount);
  Instant(R, "allCardCdTime", allCardCdTime);
  InRange<int64_t>(R, "addBallCount", addBallCount, 0, DefaultAddBallCount, DefaultAddBallCount);
  InRange<int32_t>(R, "slotTime", slotTime, 0, kMaxInt, 0);
}

void RewardData::CheckRanges() {
  constexpr const char* R = "RewardData";
  InRange<int64_t>(R, "gold", gold, 0, kMaxLong, 0);
  InRange<int64_t>(R, "dollar", dollar, 0, kMaxLong, 0);
  InRange<int32_t>(R, "amazonCard", amazonCard, 0, kMaxInt, 0);
  InRange<int32_t>(R, "couponCount", couponCount, 0, kMaxInt, 0);
  InRange<int32_t>(R, "couponCalCount", couponCalCount, 0, kMaxInt, 0);
}

void TaskData::CheckRanges() {
  constexpr const char* R = "TaskData";
  InRange<int32_t>(R, "playRoundCount", playRoundCount, 0, kMaxInt, 0);
  if (!taskList) return;
  if (taskList->size() > static_cast<size_t>(kTaskCount)) {
    engine::Log::Warning("SaveGame: stored TaskData.taskList holds {} tasks; the {} after the first {} are dropped",
                         taskList->size(), taskList->size() - kTaskCount, kTaskCount);
    taskList->resize(kTaskCount);
  }
  // Shorter lists are renewed by Check(). Task i's place, id and target are
  // fixed by its place in the list.
  static constexpr int32_t kIds[kTaskCount] = {TASK1, TASK2, TASK3, TASK4};
  static constexpr int32_t kMax[kTaskCount] = {TASK1_MAX, TASK2_MAX, TASK3_MAX, TASK4_MAX};
  for (size_t i = 0; i < taskList->size(); ++i) {
    TaskDetail& task = (*taskList)[i];
    const std::string at = "taskList[" + std::to_string(i) + "].";
    const auto member = [&](const char* name) { return at + name; };
    const auto n = static_cast<int32_t>(i);
    InRange<int32_t>(R, member("index"), task.index, n, n, n);
    InRange<int32_t>(R, member("ctlStatus"), task.ctlStatus, kIds[i], kIds[i], kIds[i]);
    InRange<int32_t>(R, member("max"), task.max, kMax[i], kMax[i], kMax[i]);
    InRange<int32_t>(R, member("currentProgress"), task.currentProgress, 0, kMaxInt, 0);
    OneOf<int32_t>(R, member("taskStatus"), task.taskStatus, {NOT_FINISH, CLAIM, DONE}, NOT_FINISH);
    InRange<int32_t>(R, member("taskVisData.showValue"), task.taskVisData.showValue, 0, kMaxInt, 0);
    auto type = static_cast<int32_t>(task.taskVisData.rewardType);
    const auto last = static_cast<int32_t>(Constant::RewardType::RewardTypeFissionReward);
    if (!InRange<int32_t>(R, member("taskVisData.rewardType"), type, 0, last, 0))
      task.taskVisData.rewardType = Constant::RewardType::RewardTypeNone;
  }
}

void WithdrawData::CheckRanges() {
  if (!datas) return;
  for (size_t i = 0; i < datas->size(); ++i) {
    InRange<int32_t>("WithdrawData", "datas[" + std::to_string(i) + "].type", (*datas)[i].type,
                     WithdrawDetail::WITHDRAW_COIN, WithdrawDetail::WITHDRAW_SMALL, 0);
  }
}

void RateData::CheckRanges() {
  Instant("RateData", "lastShowTime", lastShowTime);
  InRange<int32_t>("RateData", "showCount", showCount, 0, kMaxInt, 0);
}

void IphonePuzzleData::CheckRanges() {
  for (auto [side, name] : {std::pair{&frontPuzzle, "frontPuzzle"}, std::pair{&backPuzzle, "backPuzzle"}}) {
    if (!*side) continue;
    std::vector<int32_t>& entries = **side;
    if (entries.size() > static_cast<size_t>(kSideCount)) {
      engine::Log::Warning(
          "SaveGame: stored IphonePuzzleData.{} holds {} entries; the {} after the first {} are dropped", name,
          entries.size(), entries.size() - kSideCount, kSideCount);
      entries.resize(kSideCount);
    }
    for (size_t i = 0; i < entries.size(); ++i)
      OneOf<int32_t>("IphonePuzzleData", std::string(name) + "[" + std::to_string(i) + "]", entries[i], {0, 1}, 0);
  }
}

}  // namespace Data
