#pragma once
// Start-up of the cash-out screens: the packages "withdraw" and "Coupon"
// and the classes bound to their items.
namespace UI::Cashout {

void Install();

}  // namespace UI::Cashout
