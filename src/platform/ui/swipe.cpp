/*
 * Turns a host's touch events into a swipe: the press anchors the travel, moves update travel and
 * velocity, and the release reports the end and then, if far enough, the action. The listeners
 * capture this, so the destructor removes them by id while the host lives.
 */
#include "platform/ui/swipe.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"

namespace gui {

SwipeGesture::SwipeGesture(Object* host) {
  if (!host) return;
  host_ = host->handle();
  beginId_ = host->onTouchBegin().Add([this](EventContext& c) { Begin(c); });
  moveId_ = host->onTouchMove().Add([this](EventContext& c) { Move(c); });
  endId_ = host->onTouchEnd().Add([this](EventContext& c) { End(c); });
}

SwipeGesture::~SwipeGesture() {
  if (Object* h = host_.get()) {
    h->onTouchBegin().Remove(beginId_);
    h->onTouchMove().Remove(moveId_);
    h->onTouchEnd().Remove(endId_);
  }
}

void SwipeGesture::Begin(EventContext& ctx) {
  down_ = true;
  start_ = last_ = ctx.position;
  delta_ = velocity_ = {};
  lastTime_ = engine::Time::unscaledTimeAsDouble();
  EventContext c = ctx;
  onBegin_.Call(c);
}

void SwipeGesture::Move(EventContext& ctx) {
  if (!down_) return;
  double now = engine::Time::unscaledTimeAsDouble();
  // Several moves may arrive in one frame; count at least a frame for them.
  double dt = std::max(now - lastTime_, 1.0 / 60.0);
  Vec2 step = ctx.position - last_;
  // A step of 10 units within one frame counts as 1/60 s, so 600 units per second.
  velocity_ = {static_cast<float>(step.x / dt), static_cast<float>(step.y / dt)};
  last_ = ctx.position;
  lastTime_ = now;
  delta_ = last_ - start_;
  EventContext c = ctx;
  onMove_.Call(c);
}

void SwipeGesture::End(EventContext& ctx) {
  if (!down_) return;
  // A release away from the last move goes through Move first, so velocity and onMove cover that
  // final step.
  if (ctx.position.x != last_.x || ctx.position.y != last_.y) Move(ctx);
  down_ = false;
  delta_ = ctx.position - start_;
  EventContext c = ctx;
  onEnd_.Call(c);
  // The axes are tested separately: at 50, (40, 40) fires nothing while (0, -50) fires.
  if (std::fabs(delta_.x) >= actionDistance || std::fabs(delta_.y) >= actionDistance) {
    EventContext a = ctx;
    onAction_.Call(a);
  }
}

}  // namespace gui
