#pragma once
// The small-withdraw queue: whether it is open and which rank column of the
// queue table applies, the small withdraw's time, and the once-a-second
// cash-out reminder check.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/singleton.h"

namespace Coupon {

class QuickQueueUtil : public Tavel::Singleton<QuickQueueUtil> {
 public:
  static constexpr const char* LOG_TAG = "Queue ";
  // The first queue position, drawn once from [kRank0Min, kRank0End).
  static constexpr int kRank0Min = 9000;
  static constexpr int kRank0End = 9999;

  // Not stored: decided by each Init.
  bool isQueueOpen = false;
  bool queueRankQuick = false;

  // The entry gate, then CanFitOpen; on opening draws GameData.queueRank0
  // once (stored with GameData's next save).
  void Init();
  // "fun_bingo" "small_withdraw_queuing_switch" 1 or 3 (3: the quick rank
  // column) and audit mode off; sets queueRankQuick from the switch.
  bool CanFitOpen();
  // GameData.smallWithdrawTimestamp = network time now, and saves GameData.
  void SaveWithdrawDate();
  // The same in memory only, for a caller that commits GameData itself;
  // returns the stored time.
  int64_t MarkWithdrawDate();
  // Calls jumpCallback when the reminder should show, notJumpCallback when
  // not, nothing while !isJumpReady.
  void OnJumpAlertCheck(bool isJumpReady, const std::string& logTAG, const std::function<void()>& jumpCallback,
                        const std::function<void()>& notJumpCallback);
  // The reminder's rules on the loaded records.
  bool ShouldJump() const;
};

}  // namespace Coupon
