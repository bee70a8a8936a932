#pragma once
// The time-limited coupon card ("ui://withdraw/withdrawLimit"): 100 dollars
// and 100 coupons while the coupon window runs, with the time left counted
// down each frame.
#include "platform/ui/component.h"

namespace gui {
class ProgressBar;
class TextField;
}

namespace UI::Cashout {

class WithdrawLimitItem : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://withdraw/withdrawLimit";

  // Bar, coupon counter and time left from the loaded records.
  void UpdateValue();

  gui::Component* coupon() const { return _coupon; }

 protected:
  void OnConstructed() override;
  void OnUpdate() override;

 private:
  void WriteDate();

  gui::ProgressBar* bar = nullptr;
  gui::TextField* progressText = nullptr;
  gui::TextField* dateText = nullptr;
  gui::Component* _coupon = nullptr;
};

}  // namespace UI::Cashout
