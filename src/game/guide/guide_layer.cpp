/*
 * Lays a tutorial layer out around one child, "window", whose box is the source for the rest of
 * the geometry. PointAt and PointAtRoot set that box and then run Layout, which derives the dim
 * pieces, the corner pieces, the arrow and the bubble from it. Construction and a size change of
 * the layer run the same pass, so the pieces follow the layer as well as the target. Disposal
 * cancels the layer's timers and takes the attached companions along.
 */
#include "game/guide/guide_layer.h"

#include <algorithm>
#include <cmath>

#include "framework/timer_manager.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"

namespace UI::Game::Guide {

namespace {
constexpr const char* kPackage = "game";
constexpr float kMargin = 24;    // nothing important within this of an edge
constexpr float kArrowGap = 6;   // window to arrow
constexpr float kBubbleGap = 4;  // arrow to bubble
// The arrow item is a play triangle, which points right.
constexpr float kArrowUp = -90;
constexpr float kArrowDown = 90;

// A direct child wins over one inside "btn". Layout uses the same numbers for either parent, so
// "btn" has to share the layer's origin and scale.
gui::Object* FindMask(const gui::Component* layer, const char* name) {
  if (gui::Object* mask = layer->FindChild(name)) return mask;
  if (auto* btn = dynamic_cast<gui::Component*>(layer->FindChild("btn"))) return btn->FindChild(name);
  return nullptr;
}

// Negative sizes become 0, because a window reaching past an edge gives them: with the window at y
// = -10 the top piece would be -10 high. A missing piece is skipped.
void Place(gui::Object* obj, float x, float y, float w, float h) {
  if (!obj) return;
  obj->SetXY(x, y);
  obj->SetSize(std::max(0.0f, w), std::max(0.0f, h));
}
}  // namespace

// Maps two opposite corners and sorts them, so a mirrored ancestor still gives a positive size:
// corners at (300, 80) and (100, 200) give x 100, y 80, 200 wide, 120 high. Null gives an empty
// rectangle.
gui::Rect RootRectOf(const gui::Object* obj) {
  if (!obj) return {};
  const gui::Vec2 a = obj->LocalToRoot({0, 0});
  const gui::Vec2 b = obj->LocalToRoot({obj->width(), obj->height()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

gui::Owned<GuideLayer> GuideLayer::Create(const std::string& item, gui::Object* sizeTarget) {
  gui::Owned<GuideLayer> layer = gui::Package::CreateObjectAs<GuideLayer>(kPackage, item);
  if (!layer) {
    engine::Log::Error("GuideLayer: no {}/{}", kPackage, item);
    return nullptr;
  }
  layer->SetName(item);
  // Without a sizeTarget the layer keeps the size it was built with and follows nothing.
  if (sizeTarget) {
    layer->SetSize(sizeTarget->width(), sizeTarget->height());
    layer->AddRelation(sizeTarget, gui::RelationType::Size);
  }
  return layer;
}

void GuideLayer::OnConstructed() {
  // Stays null when the item has no such component; Layout then returns at once and WindowRect
  // answers an empty rectangle.
  _window = dynamic_cast<gui::Component*>(FindChild("window"));
  // A button that holds the dim catches taps only on the dim itself.
  if (auto* btn = dynamic_cast<gui::Component*>(FindChild("btn"))) btn->SetOpaque(false);
  Layout();
}

void GuideLayer::OnSizeChanged() { Layout(); }

void GuideLayer::OnDispose() {
  // Asks first, so that disposal does not reach for a timer manager that does not exist.
  if (Tavel::TimerManager::HasInstance()) Tavel::TimerManager::Instance()->CancelOwnerTimers(this);
  // A companion may have been disposed earlier by someone else; its reference then yields null and
  // is passed over.
  for (const gui::Ref<gui::Object>& companion : _companions)
    if (gui::Object* obj = companion.get()) obj->Dispose();
  _companions.clear();
  gui::Component::OnDispose();
}

void GuideLayer::Attach(gui::Object* obj) {
  if (obj) _companions.push_back(obj->handle());
}

gui::Rect GuideLayer::WindowRect() const {
  if (!_window) return {};
  return {_window->x(), _window->y(), _window->width(), _window->height()};
}

void GuideLayer::PointAt(gui::Rect rect) {
  if (!_window) {
    engine::Log::Warning("GuideLayer {}: no window to point with", name());
    return;
  }
  // Only the size is cut, the position keeps its fraction: 100.7 by 50.9 becomes 100 by 50.
  _window->SetSize(std::trunc(rect.width), std::trunc(rect.height));
  _window->SetXY(rect.x, rect.y);
  Layout();
}

void GuideLayer::PointAtRoot(gui::Rect rootRect) {
  // Only the corner is converted; width and height pass through unchanged, which fits a layer
  // drawn at the root's scale.
  const gui::Vec2 local = RootToLocal({rootRect.x, rootRect.y});
  PointAt({local.x, local.y, rootRect.width, rootRect.height});
}

void GuideLayer::Layout() {
  // The flag stops a nested pass if moving a child brings a size change back to this layer.
  if (_inLayout || !_window) return;
  _inLayout = true;
  const float w = width(), h = height();
  const gui::Rect r = WindowRect();
  // Top and bottom span the full width and the sides fill just the window's height, so no two
  // pieces overlap and dim twice. In a 720 by 1280 layer with the window at (100, 300), 200 by
  // 150, the bottom starts at 450 and is 830 high, and the right starts at 300 and is 420 wide.
  Place(FindMask(this, "mask_top"), 0, 0, w, r.y);
  Place(FindMask(this, "mask_bottom"), 0, r.y + r.height, w, h - (r.y + r.height));
  Place(FindMask(this, "mask_left"), 0, r.y, r.x, r.height);
  Place(FindMask(this, "mask_right"), r.x + r.width, r.y, w - (r.x + r.width), r.height);
  // Corner pieces, where the window has them, dim what a rounded target
  // leaves bare of the window's corners.
  if (gui::Object* c = _window->FindChild("corner_tl")) c->SetXY(0, 0);
  if (gui::Object* c = _window->FindChild("corner_tr")) c->SetXY(r.width - c->width(), 0);
  if (gui::Object* c = _window->FindChild("corner_bl")) c->SetXY(0, r.height - c->height());
  if (gui::Object* c = _window->FindChild("corner_br")) c->SetXY(r.width - c->width(), r.height - c->height());

  // Arrow and bubble go below the window when they fit there (what lies
  // above, such as a list of winnings, stays in view), else above.
  gui::Object* pointerObj = FindChild("pointer");
  gui::Object* bubbleObj = FindChild("tip");
  if (!bubbleObj) bubbleObj = FindChild("title");
  // A 60 high arrow and a 100 high bubble need 6 + 60 + 4 + 100 + 24 = 194 below the window.
  const float need = kArrowGap + (pointerObj ? pointerObj->height() + kBubbleGap : 0) +
                     (bubbleObj ? bubbleObj->height() : 0) + kMargin;
  // When the space below is too small it is still taken if it is at least as large as the space
  // above, so a target that leaves too little room on both sides gets the larger one.
  const bool below = h - (r.y + r.height) >= need || h - (r.y + r.height) >= r.y;
  const float centerX = r.x + r.width / 2;
  // A running edge: the arrow is set against it, then it moves past the arrow by the bubble gap,
  // downwards or upwards. Without an arrow the bubble takes the arrow's place.
  float edge = below ? r.y + r.height + kArrowGap : r.y - kArrowGap;
  if (gui::Object* pointer = pointerObj) {
    pointer->SetPivot(0.5f, 0.5f);
    pointer->SetRotation(below ? kArrowUp : kArrowDown);
    const float py = below ? edge : edge - pointer->height();
    pointer->SetXY(centerX - pointer->width() / 2, py);
    edge = below ? py + pointer->height() + kBubbleGap : py - kBubbleGap;
  }
  if (gui::Object* bubble = bubbleObj) {
    // The upper bound is raised to at least kMargin because std::clamp needs low <= high; a bubble
    // wider than the layer then starts at the left margin. In a 720 wide layer, a 400 wide bubble
    // centred on 100 would start at -100 and is moved to 24.
    const float bx =
        std::clamp(centerX - bubble->width() / 2, kMargin, std::max(kMargin, w - kMargin - bubble->width()));
    const float by = below ? edge : edge - bubble->height();
    bubble->SetXY(bx, std::clamp(by, kMargin, std::max(kMargin, h - kMargin - bubble->height())));
  }
  _inLayout = false;
}

}  // namespace UI::Game::Guide
