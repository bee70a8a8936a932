#pragma once
// A swipe gesture on an object: tracks a press-drag-release and reports its
// travel and release velocity. onAction fires at release when the travel
// along either axis reached actionDistance.
#include "platform/ui/event.h"
#include "platform/ui/object.h"

namespace gui {

class SwipeGesture {
 public:
  explicit SwipeGesture(Object* host);
  ~SwipeGesture();  // removes its listeners from a host still alive
  SwipeGesture(const SwipeGesture&) = delete;
  SwipeGesture& operator=(const SwipeGesture&) = delete;

  float actionDistance = 50;
  Vec2 delta() const { return delta_; }        // travel since the press
  Vec2 velocity() const { return velocity_; }  // units per second at release

  EventListeners& onBegin() { return onBegin_; }
  EventListeners& onMove() { return onMove_; }
  EventListeners& onEnd() { return onEnd_; }
  EventListeners& onAction() { return onAction_; }

 private:
  void Begin(EventContext& ctx);
  void Move(EventContext& ctx);
  void End(EventContext& ctx);

  Ref<Object> host_;
  uint64_t beginId_ = 0, moveId_ = 0, endId_ = 0;
  bool down_ = false;
  Vec2 start_, last_, delta_, velocity_;
  double lastTime_ = 0;
  EventListeners onBegin_, onMove_, onEnd_, onAction_;
};

}  // namespace gui
