#pragma once
// The root of the UI tree: the logical screen (engine::Screen's size,
// 720x1280 on the desktop). Its children, bottom to top: scene panels and
// whatever game code adds, and shown windows (each raised when shown); the
// modal layer sits right under the topmost shown modal window; then the
// popup layer and the top layer, always above every window.
#include "platform/ui/component.h"
#include "platform/ui/graph.h"

namespace gui {

class Root : public Component {
 public:
  // Made on first use; gui::Reset() makes a fresh one.
  static Root* Instance();

  ObjectKind kind() const override { return ObjectKind::Root; }

  // The layer above every window (fly-ins, toasts, tutorial pointers).
  Component* topLayer() const { return topLayer_; }
  // Popups: above windows, under the top layer; a press outside every popup
  // closes them.
  Component* popupLayer() const { return popupLayer_; }
  void ShowPopup(Owned<Object> popup);
  void ShowPopup(Object* popupInTree);
  void HidePopup(Object* popup = nullptr);  // null: all
  bool HasAnyPopup() const;

  // The dimming under the topmost modal window. The game sets black at 0.7.
  Graph* modalLayer() const { return modalLayer_; }
  void SetModalLayerColor(Rgba color);
  bool HasAnyModalWindow() const;
  bool HasAnyWindow() const;
  Window* TopWindow() const;  // the topmost shown window, or null

  // The safe area's top inset in root units (from engine::Screen::safeArea).
  float safeAreaTop() const;

  // The object a pointer at p (root coordinates) lands on: topmost first,
  // visible and touchable only, clipped by lists; the modal layer swallows.
  Object* HitTest(Vec2 p) const;

  // Keeps the size equal to the screen's (checked every frame).
  void SyncScreenSize();

 private:
  friend class ObjectAccess;
  friend class WindowAccess;
  Root();
  void UpdateModalLayer();

  Component* topLayer_ = nullptr;
  Component* popupLayer_ = nullptr;
  Graph* modalLayer_ = nullptr;
};

}  // namespace gui
