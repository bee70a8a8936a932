/*
 * Builds a toast, centres it on its parent, plays the sound and selects the page for the status.
 * Ownership passes to the parent, so the returned pointer only lets the caller move the toast and
 * dispose of it later.
 */
#include "rewards/cashout/cashout_alert.h"

#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"

namespace UI::Cashout {

gui::Object* CashoutAlert::Show(gui::Component* parent, int status) {
  if (!parent) return nullptr;
  gui::Owned<gui::Component> alert = gui::Package::CreateObjectAs<gui::Component>("base", "alertCom");
  if (!alert) {
    engine::Log::Error("CashoutAlert: no base/alertCom");
    return nullptr;
  }
  alert->SetTouchable(false);
  alert->SetXY((parent->width() - alert->width()) / 2, (parent->height() - alert->height()) / 2);
  gui::Component* shown = parent->AddChild(std::move(alert));
  Util::SoundUtil::Toast();
  if (gui::Controller* c = shown->GetController("alertStatus")) {
    // An out-of-range status is only logged: the toast stays up on the page it already had.
    if (status >= 0 && status < c->pageCount()) {
      c->SetSelectedIndex(status);
    } else {
      engine::Log::Warning("CashoutAlert: no toast page {}", status);
    }
  }
  return shown;
}

}  // namespace UI::Cashout
