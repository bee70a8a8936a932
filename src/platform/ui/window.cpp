/*
 * Runs a window's life from adoption through showing and hiding to disposal. Ownership moves
 * between two places: State().windows holds a window while it is off screen, and the root holds it
 * while shown. Show and HideImmediately make that move, and Hide reaches the latter through
 * DoHideAnimation. The flags showing_ and hiding_ guard against repeated calls, and the modal
 * layer is updated after each change of what is on screen.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/ui/input.h"
#include "platform/ui/internal.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"

namespace gui {

Window* AdoptWindow(std::unique_ptr<Window> window) {
  if (!window) return nullptr;
  Window* raw = window.get();
  State().windows.emplace_back(window.release());
  return raw;
}

Window::Window() = default;
Window::~Window() = default;

// The old pane's relation is removed before the pane itself. A null pane leaves the window without
// content.
void Window::SetContentPane(Owned<Component> pane) {
  if (Component* old = content_.get()) {
    RemoveRelation(old, RelationType::Size);
    RemoveChild(old, true);
  }
  content_ = {};
  if (!pane) return;
  if (name().empty()) SetName(pane->name());
  pane->SetXY(0, 0);
  auto* c = static_cast<Component*>(AddChild(Owned<Object>(pane.release())));
  content_ = c->handleAs<Component>();
  // Sizes are matched before the relation is added, so it starts from equal boxes.
  SetSize(c->width(), c->height());
  AddRelation(c, RelationType::Size);
  if (Object* close = c->FindChild("closeButton"))
    close->onClick().Add([this] { CloseEventHandler(); }, this);
}

void Window::SetModal(bool m) {
  modal_ = m;
  if (showing_) WindowAccess::UpdateModal();
}

void Window::MakeFullScreen() {
  Root* root = Root::Instance();
  // Only the pane is resized here; the window follows through its Size relation to the pane.
  if (Component* c = content_.get()) c->MakeFullScreen();
  else Object::MakeFullScreen();
  SetXY(0, 0);
  (void)root;
}

Object* Window::FindChild(const std::string& name) const {
  if (Object* o = Component::FindChild(name)) return o;
  if (Component* c = content_.get()) return c->FindChild(name);
  return nullptr;
}

void Window::Show() {
  if (IsDisposed()) return;
  if (showing_) {
    if (hiding_) {
      // Clearing the flag makes the completion callback of a running fade return without hiding
      // the window.
      hiding_ = false;
      SetAlpha(1);
    }
    BringToFront();
    return;
  }
  if (!inited_) {
    // Set before the hook, so a Show call made inside OnInit does not run it a second time.
    inited_ = true;
    OnInit();
    if (IsDisposed()) return;
  }
  // Move from the toolkit's keeping onto the root.
  auto& ws = State().windows;
  auto it = std::find_if(ws.begin(), ws.end(), [this](const Owned<Window>& w) { return w.get() == this; });
  if (it == ws.end()) {
    LogError("UI: window '" + name() + "' is not the toolkit's (make it with gui::MakeWindow)");
    return;
  }
  // Ownership is taken out first; erasing an entry that still held the window would destroy it.
  Owned<Window> self = std::move(*it);
  ws.erase(it);
  Root::Instance()->AddChild(std::move(self));
  showing_ = true;
  hiding_ = false;
  WindowAccess::UpdateModal();
  DoShowAnimation();
}

void Window::BringToFront() {
  if (!showing_) return;
  Root::Instance()->AddChild(static_cast<Object*>(this));
  WindowAccess::UpdateModal();
}

void Window::Hide() {
  if (!showing_ || hiding_) return;
  // Set before the animation starts, because the fade's callback hides the window only while this
  // flag is true.
  hiding_ = true;
  DoHideAnimation();
}

void Window::HideImmediately() {
  if (!showing_) return;
  // Cleared first, so a Hide or HideImmediately call from the steps below returns at once.
  showing_ = false;
  hiding_ = false;
  if (TextInput* f = Input::focusedInput())
    if (IsAncestorOf(f)) Input::SetFocus(nullptr);
  Owned<Object> self = Root::Instance()->RemoveChild(this);
  // The window goes back into the toolkit's list before OnHide, so it has an owner while the hook
  // runs.
  if (self) State().windows.emplace_back(static_cast<Window*>(self.release()));
  WindowAccess::UpdateModal();
  OnHide();
  if (disposeOnHide_ && !IsDisposed()) Dispose();
}

void Window::ShownNow() {
  if (!showing_ || IsDisposed()) return;
  OnShown();
}

void Window::DoShowAnimation() {
  if (!animated_) {
    ShownNow();
    return;
  }
  // Pop in from 0.8 around the centre with an out-back ease.
  SetPivot(0.5f, 0.5f);
  std::vector<TransitionItem> items(2);
  items[0].prop = TransitionProp::Scale;
  items[0].duration = 0.25f;
  items[0].hasFrom = true;
  items[0].from[0] = items[0].from[1] = 0.8f;
  items[0].to[0] = items[0].to[1] = 1;
  items[0].ease = Ease::OutBack;
  items[1].prop = TransitionProp::Alpha;
  items[1].duration = 0.1f;
  items[1].hasFrom = true;
  items[1].from[0] = 0;
  items[1].to[0] = 1;
  items[1].ease = Ease::Linear;
  // The transition is created at the first animated showing and found by name afterwards; the
  // items built above are then unused. OnShown runs before the pop-in starts, not when it ends.
  Transition* t = FindTransition("__show");
  if (!t) t = AddTransition("__show", items);
  Ref<Window> self = handleAs<Window>();
  ShownNow();
  t->Play();
  (void)self;
}

void Window::DoHideAnimation() {
  if (!animated_) {
    HideImmediately();
    return;
  }
  std::vector<TransitionItem> items(1);
  items[0].prop = TransitionProp::Alpha;
  items[0].duration = 0.15f;
  // With no start value given, the fade begins at the alpha the window has when Play captures it.
  items[0].to[0] = 0;
  items[0].ease = Ease::Linear;
  Transition* t = FindTransition("__hide");
  if (!t) t = AddTransition("__hide", items);
  Ref<Window> self = handleAs<Window>();
  // The callback holds a handle instead of this, since the window may be disposed before the fade
  // ends.
  t->Play([self] {
    if (Window* w = self.get()) {
      if (!w->hiding_) return;  // shown again meanwhile
      w->HideImmediately();
      w->SetAlpha(1);
    }
  });
}

void WindowAccess::BeforeDispose(Window* w) {
  if (!w->showing_) return;
  // A shown window leaves the screen first: its hidden hook runs.
  w->disposeOnHide_ = false;
  w->HideImmediately();
}

void WindowAccess::ReleaseFromRegistry(Window* w) {
  auto& ws = State().windows;
  auto it = std::find_if(ws.begin(), ws.end(), [w](const Owned<Window>& o) { return o.get() == w; });
  if (it == ws.end()) return;
  // The entry is emptied and erased before the window is destroyed at the end of the scope, so its
  // teardown meets a list that no longer contains it.
  Owned<Window> doomed = std::move(*it);
  ws.erase(it);
  // The deleter sees a disposed window and only buries it.
}

void WindowAccess::UpdateModal() { Root::Instance()->UpdateModalLayer(); }

}  // namespace gui
