#pragma once
// A tutorial layer of the "game" package ("oneStageGuide", "twoStageGuide",
// "threeStageGuide", "gameOverGuide", "slotGuideLayer"): the screen dimmed
// around a lit "window" over what the hint is about, an arrow pointing at
// it and a hint bubble ("tip", or "title" for the game-over pointer) below
// the window when they fit there, else above it.
//
// The dim is four pieces ("mask_top", "mask_bottom", "mask_left",
// "mask_right", directly in the layer or in its child "btn") laid around
// the window whenever the window or the layer changes, so a tap can reach
// what lies under the window while the rest of the screen is covered. A
// window may hold corner pieces ("corner_tl", "corner_tr", "corner_bl",
// "corner_br"), kept in its corners, that round the cut-out off.
//
// Lifetime: the layer belongs to its parent. Timers tagged with the layer
// and the companions given to Attach (the tap catcher on the UI root) end
// with it, so a layer that goes with its round page leaves nothing behind.
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace UI::Game::Guide {

class GuideLayer : public gui::Component {
 public:
  // The item built as a GuideLayer, sized to sizeTarget and kept at its
  // size; null (logged) when the item is missing.
  static gui::Owned<GuideLayer> Create(const std::string& item, gui::Object* sizeTarget);

  // The window over rect (this layer's coordinates): its size cut to whole
  // numbers, then the dim, the arrow and the bubble around it.
  void PointAt(gui::Rect rect);
  // The same for a rectangle in UI-root coordinates.
  void PointAtRoot(gui::Rect rootRect);
  gui::Component* window() const { return _window; }
  // The window's box in this layer's coordinates.
  gui::Rect WindowRect() const;

  // obj goes (is disposed) when this layer goes.
  void Attach(gui::Object* obj);

 protected:
  void OnConstructed() override;
  void OnSizeChanged() override;
  void OnDispose() override;

 private:
  void Layout();

  gui::Component* _window = nullptr;
  std::vector<gui::Ref<gui::Object>> _companions;
  bool _inLayout = false;
};

// The root rectangle of obj's box (position and scale of every ancestor).
gui::Rect RootRectOf(const gui::Object* obj);

}  // namespace UI::Game::Guide
