#pragma once
// The coupon activity: whether it is open, and its window of MAX_ACT_DAY
// local calendar days of network time, fixed the first time it opens for
// the player and kept for good. The activity stays open after its window
// ends; only the cash-out screen asks whether the window has ended.
#include <cstdint>
#include <string>

#include "framework/singleton.h"

namespace Coupon {

class CouponUtil : public Tavel::Singleton<CouponUtil> {
 public:
  static constexpr const char* LOG_TAG = "Coupon ";
  static constexpr int MAX_ACT_DAY = 3;

  // Not stored: decided by each Init (start-up and every "fun_bingo"
  // delivery).
  bool isCouponOpen = false;

  // The entry gate, then CanFitOpen; on the first opening fixes the window
  // in GameData and saves it.
  void Init();
  // Network time known, "fun_bingo" "cash_coupon_switch" 1, audit mode off.
  bool CanFitOpen();
  // 0 while closed; else 1 on the start's calendar day, 2 and 3 on the next
  // two, 4 from the window's end on.
  int GetCurrentDayProgress();
  // Time left in the window, "Nd HH:MM:SS" ("0d 00:00:00" once it ended).
  std::string GetExpireDateText();
  // Network time at or after the window's end (also true before any window).
  bool IsOutDate();

  // The rules on explicit instants (ms since 1970 UTC), in the local zone:
  // local midnight starting the calendar day `days` after startMs's day.
  static int64_t DayBoundary(int64_t startMs, int days);
  // The activity day (1 to 4) of nowMs in a window started at startMs.
  static int DayOfWindow(int64_t startMs, int64_t nowMs);
  // The span between the two instants' local wall times, as
  // "Nd HH:MM:SS"; a day of the span is a calendar day, so a span across a
  // DST change counts the 23- or 25-hour day as one day.
  static std::string SpanText(int64_t nowMs, int64_t endMs);
};

}  // namespace Coupon
