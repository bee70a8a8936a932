#pragma once
// A button: a component that is clicked. Its "title" child holds the title
// and its "icon" child (a loader) the icon. A check button toggles
// `selected` on each click. While pressed it shrinks (scale 0.9 around its
// centre). Clicks play the click sound unless it is switched off (see
// gui::Config).
#include <string>

#include "platform/ui/component.h"

namespace gui {

class Button : public Component {
 public:
  Button();
  ObjectKind kind() const override { return ObjectKind::Button; }

  std::string title() const { return text(); }
  void SetTitle(const std::string& t) { SetText(t); }

  ButtonMode mode() const { return mode_; }
  void SetMode(ButtonMode m) { mode_ = m; }
  bool selected() const { return selected_; }
  // Sets the check state; with a controller named "button" its page
  // "selected" or "up" is chosen. No change listener runs.
  void SetSelected(bool s);
  // Check buttons: after a click changed `selected`.
  EventListeners& onChanged() { return onChanged_; }

  // Per-button sound (empty: the global click sound); false: silent.
  const std::string& sound() const { return sound_; }
  void SetSound(const std::string& s) { sound_ = s; }
  bool soundEnabled() const { return soundEnabled_; }
  void SetSoundEnabled(bool on) { soundEnabled_ = on; }
  // Scale while pressed (1: no effect).
  float downScale() const { return downScale_; }
  void SetDownScale(float s) { downScale_ = s; }

  bool pressed() const { return pressed_; }

 private:
  friend class ObjectAccess;
  friend class InputDispatch;
  void SetPressed(bool p);
  void HandleClick();

  ButtonMode mode_ = ButtonMode::Common;
  bool selected_ = false;
  bool pressed_ = false;
  std::string sound_;
  bool soundEnabled_ = true;
  float downScale_ = 0.9f;
  EventListeners onChanged_;
};

}  // namespace gui
