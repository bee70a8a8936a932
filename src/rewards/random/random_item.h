#pragma once
// One multiplier cell ("ui://random/randomItem"): "x3", "x?" (worth 1) ...
#include <string>

#include "platform/ui/component.h"

namespace gui {
class TextField;
}

namespace UI::RandomWin {

class RandomItem : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://random/randomItem";

  // "?" is worth 1 and shows "x?"; a whole number n shows "xn"; anything
  // else is worth 0.
  void SetValue(const std::string& value);
  int GetValue() const { return _value; }

 protected:
  void OnConstructed() override;

 private:
  gui::TextField* _textField = nullptr;  // "value"
  int _value = -1;
};

}  // namespace UI::RandomWin
