/*
 * Turns presses and clicks into pages of an optional "button" controller, a press scale and, for
 * check buttons, a flipped selection announced to change listeners.
 */
#include "platform/ui/button.h"

#include "platform/ui/config.h"
#include "platform/ui/internal.h"

namespace gui {

Button::Button() { SetOpaque(true); }

void Button::SetSelected(bool s) {
  selected_ = s;
  if (Controller* c = FindController("button")) {
    const char* page = s ? "selected" : "up";
    if (c->HasPage(page)) c->SetSelectedPage(page);
  }
}

void Button::SetPressed(bool p) {
  if (pressed_ == p) return;
  pressed_ = p;
  ObjectAccess::SetPressScale(this, p ? downScale_ : 1.0f);
  if (Controller* c = FindController("button")) {
    // A selected button goes back to "selected" on release, not to "up"; a controller without the
    // wanted page stays as it is.
    const char* page = p ? "down" : (selected_ ? "selected" : "up");
    if (c->HasPage(page)) c->SetSelectedPage(page);
  }
}

void Button::HandleClick() {
  if (soundEnabled_) Config::PlayClickSound(sound_);
  if (mode_ == ButtonMode::Check) {
    SetSelected(!selected_);
    EventContext ctx;
    ctx.sender = ctx.initiator = this;
    onChanged_.Call(ctx);
  }
}

}  // namespace gui
