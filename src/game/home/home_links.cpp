/*
 * Forwards each request to the function a module has installed, or gives a neutral answer when
 * there is none. The test before each call matters because calling an empty std::function throws.
 */
#include "game/home/home_links.h"

#include "sdk/debug_utils.h"

namespace UI::Home {

void HomeLinks::ShowPhonePuzzle() {
  if (OpenPhonePuzzle)
    OpenPhonePuzzle();
  else
    Sdk::DebugUtils::Log("HomePage: the phone puzzle is not installed");
}

void HomeLinks::ShowGameHelp() {
  if (OpenGameHelp)
    OpenGameHelp();
  else
    Sdk::DebugUtils::Log("HomePage: the help pages are not installed");
}

int HomeLinks::GetCouponAddCount() { return CouponAddCount ? CouponAddCount() : 0; }

void HomeLinks::PayCoupon(int couponAddValue) {
  if (AddCoupon)
    AddCoupon(couponAddValue);
  else
    Sdk::DebugUtils::Log("HomePage: no coupon payment installed, {} coupons dropped", couponAddValue);
}

void HomeLinks::CheckJumpAlert(bool isJumpReady, const std::string& tag, std::function<void()> show,
                               std::function<void()> hide) {
  // With nothing installed neither callback runs, so the reminder keeps the visibility it had.
  if (OnJumpAlertCheck) OnJumpAlertCheck(isJumpReady, tag, std::move(show), std::move(hide));
}

void HomeLinks::Reset() {
  // Assigning nullptr empties the function, which brings the fallback answers back.
  OpenPhonePuzzle = nullptr;
  OpenGameHelp = nullptr;
  CouponAddCount = nullptr;
  AddCoupon = nullptr;
  OnJumpAlertCheck = nullptr;
}

}  // namespace UI::Home
