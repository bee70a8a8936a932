#pragma once
// A row of the coupon guide ("ui://withdraw/noFitItem"): its icon, text
// and bar are set by the package.
#include "platform/ui/component.h"

namespace gui {
class Controller;
class ProgressBar;
}

namespace UI::Cashout {

class NoFitItem : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://withdraw/noFitItem";

 protected:
  void OnConstructed() override;

 private:
  gui::Controller* _iconCtrl = nullptr;
  gui::Controller* _textCtrl = nullptr;
  gui::ProgressBar* _bar = nullptr;
};

}  // namespace UI::Cashout
