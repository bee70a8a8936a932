#pragma once
// Pointer callbacks on a canvas object: each handler calls its callback
// with the listener's object when one is set.
#include <functional>

#include "platform/engine/canvas.h"

namespace Tavel {

class EventTriggerListener : public engine::EventTrigger {
 public:
  using VoidDelegate = std::function<void(engine::GameObject*)>;
  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onUp;

  // The object's listener, added when it has none.
  static EventTriggerListener* Get(engine::GameObject* obj);

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
};

}  // namespace Tavel
