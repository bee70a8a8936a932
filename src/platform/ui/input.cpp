#include "platform/ui/input.h"

#include <cmath>
#include <deque>

#include "platform/ui/button.h"
#include "platform/ui/config.h"
#include "platform/ui/damage.h"
#include "platform/ui/internal.h"
#include "platform/ui/list.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"

namespace gui {

class InputDispatch {
 public:
  enum class Type { Down, Move, Up, Text, Backspace, Submit };
  struct Event {
    Type type;
    Vec2 p;
    std::string text;
  };

  static InputDispatch& Get() {
    static InputDispatch d;
    return d;
  }

  std::deque<Event> queue;
  bool pressing = false;
  bool dragging = false;
  Vec2 pressPos, lastPos;
  Ref<Object> target;                 // the object pressed
  std::vector<Ref<Object>> chain;     // target and its ancestors at the press
  Ref<Button> pressedButton;
  Ref<List> dragList;
  Ref<TextInput> focus;

  // An input draws differently while focused (scrolled to its end, the
  // caret): both inputs of a change are redrawn.
  void Focus(TextInput* next) {
    TextInput* old = focus.get();
    if (old == next) return;
    if (old) damage::Mark(old);
    if (next) damage::Mark(next);
    focus = next ? next->handleAs<TextInput>() : Ref<TextInput>();
  }

  static bool OnScreen(Vec2 p) {
    Root* r = Root::Instance();
    return p.x >= 0 && p.y >= 0 && p.x < r->width() && p.y < r->height();
  }

  void Bubble(EventListeners& (Object::*which)(), Vec2 p) {
    Object* initiator = target.get();
    auto snapshot = chain;
    for (auto& ref : snapshot) {
      Object* o = ref.get();
      if (!o) continue;
      EventContext ctx;
      ctx.sender = o;
      ctx.initiator = initiator;
      ctx.position = p;
      (o->*which)().Call(ctx);
      if (ctx.stopped) break;
    }
  }

  void Down(Vec2 p) {
    if (!OnScreen(p)) return;
    if (pressing) Cancel();
    Root* root = Root::Instance();
    Object* hit = root->HitTest(p);
    // A press outside the popups closes them.
    if (root->HasAnyPopup() && !(hit && root->popupLayer()->IsAncestorOf(hit))) root->HidePopup();
    pressing = true;
    dragging = false;
    pressPos = lastPos = p;
    target = hit ? hit->handle() : Ref<Object>();
    chain.clear();
    pressedButton = {};
    dragList = {};
    TextInput* input = nullptr;
    bool blocked = false;
    for (Object* o = hit; o; o = o->parent()) {
      chain.push_back(o->handle());
      if (!o->enabled()) blocked = true;
      if (!blocked && !pressedButton)
        if (auto* b = o->asButton()) pressedButton = b->handleAs<Button>();
      if (!dragList)
        if (auto* l = o->asList(); l && l->overflow() == Overflow::Scroll) dragList = l->handleAs<List>();
      if (!input) input = o->asTextInput();
    }
    if (blocked) pressedButton = {};
    Focus(input && input->editable() && !blocked ? input : nullptr);
    if (Button* b = pressedButton.get()) b->SetPressed(true);
    if (hit) Bubble(&Object::onTouchBegin, p);
  }

  void Move(Vec2 p) {
    if (!pressing) return;
    Vec2 delta = p - lastPos;
    lastPos = p;
    if (!dragging) {
      Vec2 total = p - pressPos;
      if (std::hypot(total.x, total.y) >= Config::dragThreshold() && dragList) {
        dragging = true;
        if (Button* b = pressedButton.get()) b->SetPressed(false);
        delta = total;
      }
    }
    if (dragging)
      if (List* l = dragList.get()) ObjectAccess::DragList(l, delta);
    Bubble(&Object::onTouchMove, p);
  }

  void Up(Vec2 p) {
    if (!pressing) return;
    pressing = false;
    if (Button* b = pressedButton.get()) b->SetPressed(false);
    Bubble(&Object::onTouchEnd, p);
    if (dragging || !OnScreen(p)) {
      Reset();
      return;
    }
    Object* up = Root::Instance()->HitTest(p);
    // The click goes to the pressed object and its ancestors that also hold
    // the release point; a disabled object on the way blocks it.
    bool blocked = false;
    for (auto& r : chain)
      if (Object* o = r.get(); o && !o->enabled()) blocked = true;
    if (!blocked && up) DispatchClick(up, p);
    Reset();
  }

  void DispatchClick(Object* up, Vec2 p) {
    auto snapshot = chain;
    Object* initiator = target.get();
    Object* previous = nullptr;
    for (auto& ref : snapshot) {
      Object* o = ref.get();
      if (!o) break;
      bool holds = o == up || (o->asComponent() && o->asComponent()->IsAncestorOf(up));
      if (!holds) {
        previous = o;
        continue;
      }
      if (auto* b = o->asButton()) b->HandleClick();
      if (!ref) break;
      EventContext ctx;
      ctx.sender = o;
      ctx.initiator = initiator;
      ctx.position = p;
      o->onClick().Call(ctx);
      if (ctx.stopped || !ref) break;
      if (auto* l = o->asList(); l && previous && previous->parent() == l) {
        EventContext ic;
        ic.sender = l;
        ic.initiator = initiator;
        ic.position = p;
        ic.item = previous;
        l->onClickItem().Call(ic);
        if (ic.stopped) break;
      }
      previous = o;
    }
  }

  void Cancel() {
    if (Button* b = pressedButton.get()) b->SetPressed(false);
    Reset();
  }

  void Reset() {
    pressing = dragging = false;
    target = {};
    chain.clear();
    pressedButton = {};
    dragList = {};
  }

  void Flush() {
    // Events queued by handlers run in this same flush.
    while (!queue.empty()) {
      Event e = std::move(queue.front());
      queue.pop_front();
      switch (e.type) {
        case Type::Down: Down(e.p); break;
        case Type::Move: Move(e.p); break;
        case Type::Up: Up(e.p); break;
        case Type::Text: if (TextInput* f = focus.get()) f->TypeText(e.text); break;
        case Type::Backspace: if (TextInput* f = focus.get()) f->Backspace(); break;
        case Type::Submit: if (TextInput* f = focus.get()) f->Submit(); break;
      }
    }
  }
};

namespace Input {
void PointerDown(float x, float y) { InputDispatch::Get().queue.push_back({InputDispatch::Type::Down, {x, y}, {}}); }
void PointerMove(float x, float y) { InputDispatch::Get().queue.push_back({InputDispatch::Type::Move, {x, y}, {}}); }
void PointerUp(float x, float y) { InputDispatch::Get().queue.push_back({InputDispatch::Type::Up, {x, y}, {}}); }
void TextEntered(const std::string& utf8) { InputDispatch::Get().queue.push_back({InputDispatch::Type::Text, {}, utf8}); }
void Backspace() { InputDispatch::Get().queue.push_back({InputDispatch::Type::Backspace, {}, {}}); }
void Submit() { InputDispatch::Get().queue.push_back({InputDispatch::Type::Submit, {}, {}}); }
TextInput* focusedInput() { return InputDispatch::Get().focus.get(); }
void SetFocus(TextInput* input) {
  InputDispatch::Get().Focus(input);
}
void Flush() { InputDispatch::Get().Flush(); }
void Clear() {
  auto& d = InputDispatch::Get();
  d.queue.clear();
  d.Reset();
  d.Focus(nullptr);
}
}  // namespace Input

}  // namespace gui
