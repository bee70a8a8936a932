#pragma once
// Start-up of the cash-out screens: the classes bound to the items of the
// packages "withdraw" and "Coupon" (the main scene adds the packages), and
// the game's imports of the cash-out side: the withdraw window, coupons and
// the withdraw queue.
namespace UI::Cashout {

void Install();

}  // namespace UI::Cashout
