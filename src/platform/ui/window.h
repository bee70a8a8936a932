#pragma once
// A window: a content pane built from a package item, shown on the root,
// modal or not. Hooks: OnInit at the first show (build the content there),
// OnShown each time it is shown, OnHide when it leaves the screen, and
// OnUpdate (from Component) each frame while shown.
//
// Ownership: windows are made with gui::MakeWindow<T>(...) and belong to the
// toolkit. By default a window is disposed once it hides (the game opens a
// new window for every showing); SetDisposeOnHide(false) keeps it for
// showing again, and then the owner disposes it.
#include <memory>

#include "platform/ui/component.h"

namespace gui {

class Window : public Component {
 public:
  Window();
  ~Window() override;
  ObjectKind kind() const override { return ObjectKind::Window; }

  // Shows (first show: OnInit, then the content is placed), raises it to
  // the top of the windows, runs the show animation and OnShown.
  void Show();
  // Runs the hide animation, which ends in HideImmediately.
  void Hide();
  void HideImmediately();
  bool isShowing() const { return showing_; }
  bool inited() const { return inited_; }
  void BringToFront();

  // The content: the window takes its size and follows its size changes.
  void SetContentPane(Owned<Component> pane);
  Component* contentPane() const { return content_.get(); }  // null before set
  bool modal() const { return modal_; }
  void SetModal(bool m);
  // Full-screen: the window and its content take the root's size and follow it.
  void MakeFullScreen();

  bool disposeOnHide() const { return disposeOnHide_; }
  void SetDisposeOnHide(bool on) { disposeOnHide_ = on; }
  // Pop-in (scale 0.8 to 1, out-back, 0.25 s) and fade-out (0.15 s) as the
  // house style asks; off by default.
  void SetAnimated(bool on) { animated_ = on; }

  // Children are looked up in the content pane as well, so paths from the
  // root read "window/child" rather than "window/content/child".
  Object* FindChild(const std::string& name) const override;

 protected:
  virtual void OnInit() {}
  virtual void OnShown() {}
  virtual void OnHide() {}
  // Default: OnShown() at once (or the pop-in when animated).
  virtual void DoShowAnimation();
  // Default: HideImmediately() at once (or after the fade when animated).
  virtual void DoHideAnimation();
  // The close button ("closeButton" in the content, if any) calls it.
  virtual void CloseEventHandler() { Hide(); }

 private:
  friend class ObjectAccess;
  friend class WindowAccess;
  void ShownNow();

  Ref<Component> content_;
  bool modal_ = false;
  bool showing_ = false;
  bool inited_ = false;
  bool disposeOnHide_ = true;
  bool animated_ = false;
  bool hiding_ = false;
};

// Adopts a window into the toolkit; returns it (not yet shown).
Window* AdoptWindow(std::unique_ptr<Window> window);
template <typename T, typename... A>
T* MakeWindow(A&&... args) {
  return static_cast<T*>(AdoptWindow(std::make_unique<T>(std::forward<A>(args)...)));
}

}  // namespace gui
