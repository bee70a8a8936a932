/*
 * Picks random pointer actions from one seeded generator and feeds them to the game's input. Act
 * rolls once to choose the kind of action, Targets lists what can be tapped, and Tap is the single
 * place where pointer events are sent. Each draw moves rng_ on, so adding, dropping or reordering
 * one changes the rest of a seed's run.
 */
#include "game/monkey/monkey.h"

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/input.h"
#include "platform/ui/list.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"

namespace monkey {

namespace {
constexpr size_t kHistory = 40;
constexpr float kScreenWidth = 720, kScreenHeight = 1280;

// Of a hundred actions: taps on a target, taps anywhere, double taps,
// trips to the background.
constexpr int kTargetTaps = 80;
constexpr int kAnywhereTaps = 10;
// The three shares add up to 98, so rolls 98 and 99 are left for the background.
constexpr int kDoubleTaps = 8;

// A list item may have no click handler of its own: its parent list's item handler makes it a
// target too.
bool TakesTaps(gui::Object* obj) {
  if (!obj->touchable() || !obj->enabled()) return false;
  if (obj->asButton() || !obj->onClick().empty()) return true;
  const gui::Component* parent = obj->parent();
  auto* list = parent ? const_cast<gui::Component*>(parent)->asList() : nullptr;
  return list && !list->onClickItem().empty();
}

// Walks depth first, parents before children, and drops a hidden object with its whole subtree.
// The root itself is skipped as a target, but its children are still visited.
void Collect(gui::Object* obj, std::vector<gui::Object*>& out) {
  if (!obj->IsShown()) return;
  if (obj != gui::Root::Instance() && TakesTaps(obj)) out.push_back(obj);
  if (gui::Component* c = obj->asComponent())
    for (int i = 0; i < c->numChildren(); ++i) Collect(c->GetChildAt(i), out);
}

// The root point lands on obj (or on a part of it) now.
bool Lands(const gui::Object* obj, gui::Vec2 p) {
  gui::Object* hit = gui::Root::Instance()->HitTest(p);
  if (!hit) return false;
  if (hit == obj) return true;
  const gui::Component* c = const_cast<gui::Object*>(obj)->asComponent();
  return c && c->IsAncestorOf(hit);
}

gui::Vec2 CentreOf(const gui::Object* obj) { return obj->LocalToRoot({obj->width() / 2, obj->height() / 2}); }
}  // namespace

Monkey::Monkey(uint64_t seed) : rng_(seed) {}

void Monkey::Forbid(std::string windowName, std::string buttonName) {
  forbidden_.emplace_back(std::move(windowName), std::move(buttonName));
}

// The path must start with the window and end in the button as a whole name, at any depth between.
// For "LeaveTipsWindow/left_button" (27 characters, button 11), index 15 must be the slash; a
// button named "top_left_button" has '_' before the match and stays allowed.
bool Monkey::Forbidden(const gui::Object* obj) const {
  if (forbidden_.empty()) return false;
  const std::string path = gui::TestDriver::PathOf(obj);
  for (const auto& [window, button] : forbidden_) {
    const bool inWindow = path.rfind(window + "/", 0) == 0;
    const bool named = path.size() > button.size() && path.compare(path.size() - button.size(), button.size(), button) == 0 &&
                       path[path.size() - button.size() - 1] == '/';
    if (inWindow && named) return true;
  }
  return false;
}

// Keeps the tree order, which matters because Act picks by index. An object whose centre is
// covered is left out even if its edges are free.
std::vector<gui::Object*> Monkey::Targets() const {
  std::vector<gui::Object*> all;
  Collect(gui::Root::Instance(), all);
  std::vector<gui::Object*> out;
  for (gui::Object* obj : all)
    if (!Forbidden(obj) && Lands(obj, CentreOf(obj))) out.push_back(obj);
  return out;
}

void Monkey::Note(std::string line) {
  history_.push_back(std::move(line));
  while (history_.size() > kHistory) history_.pop_front();
}

std::string Monkey::History() const {
  std::string text;
  for (const std::string& line : history_) text += "  " + line + "\n";
  return text;
}

void Monkey::Tap(gui::Vec2 p, const std::string& what) {
  gui::Input::PointerDown(p.x, p.y);
  gui::Input::PointerUp(p.x, p.y);
  ++taps_;
  Note(fmt::format("{:.2f} tap ({:.0f},{:.0f}) {}", engine::Time::unscaledTimeAsDouble(), p.x, p.y, what));
}

bool Monkey::TapObject(gui::Object* obj) {
  if (!obj) return false;
  // A random point of it that it takes, else its centre.
  std::uniform_real_distribution<float> u(0.1f, 0.9f);
  // The margins keep the point off the edges: on a width of 100, x falls between 10 and 90. Braces
  // evaluate left to right, so x takes the first draw and y the second.
  gui::Vec2 p = obj->LocalToRoot({obj->width() * u(rng_), obj->height() * u(rng_)});
  if (!Lands(obj, p)) p = CentreOf(obj);
  Tap(p, gui::TestDriver::PathOf(obj));
  return true;
}

bool Monkey::Act() {
  std::uniform_int_distribution<int> hundred(0, 99);
  const int roll = hundred(rng_);
  if (roll < kTargetTaps + kDoubleTaps) {
    const std::vector<gui::Object*> targets = Targets();
    // With nothing to tap, the roll falls through to the next branch, whose bound also covers it,
    // and becomes a tap anywhere.
    if (!targets.empty()) {
      gui::Object* obj = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)];
      TapObject(obj);
      // Rolls 80 to 87. The second tap draws its own point, so the two may land on different parts
      // of the object.
      if (roll >= kTargetTaps) TapObject(obj);
      return true;
    }
  }
  if (roll < kTargetTaps + kDoubleTaps + kAnywhereTaps) {
    std::uniform_real_distribution<float> x(0, kScreenWidth), y(0, kScreenHeight);
    const gui::Vec2 p{x(rng_), y(rng_)};
    gui::Object* hit = gui::Root::Instance()->HitTest(p);
    // The hit may be a label or icon inside a forbidden button, so its ancestors are checked too.
    // A refused point still counts as an action, but leaves no tap and no history line.
    for (const gui::Object* o = hit; o; o = o->parent())
      if (Forbidden(o)) return true;  // not this one
    Tap(p, hit ? "on " + gui::TestDriver::PathOf(hit) : "on nothing");
    return true;
  }
  engine::Application::NotifyPause(true);
  paused_ = true;
  ++pauses_;
  Note(fmt::format("{:.2f} to the background", engine::Time::unscaledTimeAsDouble()));
  return false;
}

void Monkey::Resume() {
  if (!paused_) return;
  paused_ = false;
  engine::Application::NotifyPause(false);
  Note(fmt::format("{:.2f} back", engine::Time::unscaledTimeAsDouble()));
}

}  // namespace monkey
