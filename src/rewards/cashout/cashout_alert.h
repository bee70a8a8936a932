#pragma once
// The cash-out toast ("base"/"alertCom") on a parent: the toast sound and
// the page of its "alertStatus". Callers decide when it goes (the screens'
// own timers, or a one-shot timer for a row that has no window).
#include "platform/ui/object.h"

namespace gui {
class Component;
}

namespace UI::Cashout {

class CashoutAlert {
 public:
  static constexpr float kSeconds = 1.5f;

  // The toast, centred on parent; null (logged) when the package item is
  // missing.
  static gui::Object* Show(gui::Component* parent, int status);
};

}  // namespace UI::Cashout
