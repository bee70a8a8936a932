#pragma once
// The parts every cash-out card shares: the progress child "bar" (its "c1"
// page 1 shows the dollar text "dollar_title") and the coupon counter (text
// "progress" with "value" and "max", controller "color" page 1 once enough
// coupons are held).
#include <string>

namespace gui {
class Component;
}

namespace UI::Cashout::CardView {

// Page 0: the bar's own value/max title; dollarTitle is not written.
void SetBar(gui::Component* card, double max, double value);
// Page 1 with dollarTitle.
void SetDollarBar(gui::Component* card, double max, double value, const std::string& dollarTitle);
// The dollar text of a card: GetDollarStr() + "/" + the dollars needed.
std::string DollarTitle(float dollarsNeeded);
// The held dollars as a float (the bars' value).
double HeldDollars();
// The counter shows value/max; green when value >= max.
void SetCouponCounter(gui::Component* coupon, int value, int max);

}  // namespace UI::Cashout::CardView
