#pragma once
// Withdraw coupons granted with a round's claims (the extra-ball offer).
// How many a claim grants and how they are credited belong to the coupon
// activity and the reward claim flow, which build on the game; they install
// both here at start-up. Until then a claim grants none.
#include <functional>

namespace UI::Game::Window::RoundCoupons {

// Coupons a claim grants now; 0 for none.
int GetFinalCouponAddCount();
// Credits count coupons to the records and the round's tally.
void AddCoupon(int count);

// Empty functions bring the defaults back (none granted; credited through
// the reward record and the tally).
void Install(std::function<int()> finalCouponAddCount, std::function<void(int)> addCoupon);

}  // namespace UI::Game::Window::RoundCoupons
