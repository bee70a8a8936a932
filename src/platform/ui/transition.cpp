/*
 * Animates a component and its children by computing values from a play position rather than by
 * adding up steps. Start captures the start values, resets the counters and registers the
 * transition with TransitionRunner, whose AdvanceAll feeds frame time to Advance. Advance spends
 * that time on the delay first and then on elapsed_, calling ApplyAt before FireLabels so that
 * hooks find the objects already at the new position. Hooks may stop or destroy the transition, so
 * weak copies of alive_ are checked before members are touched again.
 */
#include "platform/ui/transition.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/ui/component.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"
#include "platform/ui/internal.h"

namespace gui {
namespace {
// Slack in seconds for comparing float item times with the double play position, so a rounding
// error does not make an item or label miss its moment.
constexpr double kEps = 1e-5;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Each channel is rounded to the nearest integer, not cut off: 0 to 255 at t = 0.5 gives 127.5,
// stored as 128.
Rgba LerpColor(Rgba a, Rgba b, float t) {
  auto ch = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(Lerp(x, y, t)));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// An object of none of these kinds yields an empty ColorValue, which resolves to opaque white.
ColorValue ColorOf(Object* o) {
  if (auto* g = o->asGraph()) return g->fillColor();
  if (auto* im = o->asImage()) return im->color();
  if (auto* t = o->asTextField()) return t->color();
  if (auto* l = o->asLoader()) return l->color();
  return {};
}
void SetColorOf(Object* o, Rgba c) {
  if (auto* g = o->asGraph()) g->SetFillColor(c);
  else if (auto* im = o->asImage()) im->SetColor(c);
  else if (auto* t = o->asTextField()) t->SetColor(c);
  else if (auto* l = o->asLoader()) l->SetColor(c);
}

// Single-number properties fill only the first slot, and visibility becomes 1 or 0, so one array
// type can hold the start value of whatever is not a colour.
std::array<float, 2> Read(Object* o, TransitionProp p) {
  switch (p) {
    case TransitionProp::XY: return {o->x(), o->y()};
    case TransitionProp::X: return {o->x(), 0};
    case TransitionProp::Y: return {o->y(), 0};
    case TransitionProp::Size: return {o->width(), o->height()};
    case TransitionProp::Scale: return {o->scaleX(), o->scaleY()};
    case TransitionProp::Alpha: return {o->alpha(), 0};
    case TransitionProp::Rotation: return {o->rotation(), 0};
    case TransitionProp::Visible: return {o->visible() ? 1.0f : 0.0f, 0};
    default: return {0, 0};
  }
}

void Write(Object* o, TransitionProp p, const std::array<float, 2>& v) {
  switch (p) {
    case TransitionProp::XY: o->SetXY(v[0], v[1]); break;
    case TransitionProp::X: o->SetX(v[0]); break;
    case TransitionProp::Y: o->SetY(v[0]); break;
    case TransitionProp::Size: o->SetSize(v[0], v[1]); break;
    case TransitionProp::Scale: o->SetScale(v[0], v[1]); break;
    case TransitionProp::Alpha: o->SetAlpha(v[0]); break;
    case TransitionProp::Rotation: o->SetRotation(v[0]); break;
    case TransitionProp::Visible: o->SetVisible(v[0] > 0.5f); break;
    default: break;
  }
}
}  // namespace

Transition::Transition(Component* owner, std::string name, std::vector<TransitionItem> items)
    : owner_(owner), name_(std::move(name)), items_(std::move(items)), alive_(std::make_shared<int>(0)) {
  // ApplyAt relies on this order to find the previous and later items of a track. Being stable,
  // the sort lets the item listed last win when two share a start time.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const TransitionItem& a, const TransitionItem& b) { return a.time < b.time; });
  // A negative duration counts as zero. Labels count too: a label at 2 s after a last change
  // ending at 1.5 s makes the play last 2 s.
  for (const auto& it : items_) total_ = std::max(total_, it.time + std::max(0.0f, it.duration));
  startValues_.resize(items_.size());
  startColors_.resize(items_.size());
}

Transition::~Transition() = default;

// The path is looked up at each use instead of being cached, so callers must accept null for a
// child that is not there at the moment.
Object* Transition::TargetOf(const TransitionItem& item) const {
  if (!owner_ || owner_->IsDisposed()) return nullptr;
  if (item.target.empty()) return owner_;
  return owner_->FindChildByPath(item.target);
}

// An item whose target is not found keeps whatever its slot held before. Indices match items_, so
// items_ must not be reordered after construction.
void Transition::CaptureStarts() {
  for (size_t i = 0; i < items_.size(); ++i) {
    Object* o = TargetOf(items_[i]);
    if (!o) continue;
    if (items_[i].prop == TransitionProp::Color) startColors_[i] = ColorOf(o).rgba();
    else startValues_[i] = Read(o, items_[i].prop);
  }
  captured_ = true;
}

void Transition::ApplyAt(double t) {
  // Items on the same target and property form a track; the last one that
  // has started decides the value. Before a track's first item, its start
  // value holds.
  for (size_t i = 0; i < items_.size(); ++i) {
    const TransitionItem& it = items_[i];
    if (it.prop == TransitionProp::Label) continue;
    // Is a later item of the same track already started? Then it decides.
    bool superseded = false;
    // Stays at items_.size() when no earlier item shares the track; otherwise it ends as the
    // nearest one before i, since j runs upwards.
    size_t prev = items_.size();
    for (size_t j = 0; j < items_.size(); ++j) {
      if (j == i || items_[j].target != it.target || items_[j].prop != it.prop) continue;
      if (j < i) prev = j;
      if (j > i && items_[j].time <= t + kEps) superseded = true;
    }
    if (superseded) continue;
    bool first = prev == items_.size();
    if (!first && it.time > t + kEps) continue;  // the previous item decides
    Object* o = TargetOf(it);
    if (!o) continue;

    // Progress through the item: start 0.5, duration 0.25 and t = 0.6 give 0.4. Negative means not
    // begun, and values above 1 are capped below so the end value holds. Items without a duration
    // jump straight from -1 to 1, which also avoids dividing by zero.
    double local = it.duration > 0 ? (t - it.time) / it.duration : (t + kEps >= it.time ? 1.0 : -1.0);
    if (it.prop == TransitionProp::Visible) {
      bool v = local >= 0 ? it.visible : startValues_[i][0] > 0.5f;
      o->SetVisible(v);
      continue;
    }
    if (it.prop == TransitionProp::Color) {
      // An item without its own start colour continues from the end colour of the item before it,
      // or from the captured colour if it opens the track.
      Rgba from = it.hasFrom ? it.fromColor.rgba()
                             : (first ? startColors_[i] : items_[prev].toColor.rgba());
      Rgba to = it.toColor.rgba();
      float k = local < 0 ? 0.0f : EaseValue(it.ease, static_cast<float>(std::min(local, 1.0)));
      SetColorOf(o, LerpColor(from, to, k));
      continue;
    }
    std::array<float, 2> from = it.hasFrom ? std::array<float, 2>{it.from[0], it.from[1]}
                                           : (first ? startValues_[i]
                                                    : std::array<float, 2>{items_[prev].to[0], items_[prev].to[1]});
    std::array<float, 2> to{it.to[0], it.to[1]};
    if (local < 0) {
      if (it.hasFrom || first) Write(o, it.prop, from);
      continue;
    }
    float k = EaseValue(it.ease, static_cast<float>(std::min(local, 1.0)));
    Write(o, it.prop, {Lerp(from[0], to[0], k), Lerp(from[1], to[1], k)});
  }
}

void Transition::FireLabels(double from, double to) {
  // Forward: labels in (from, to]; reverse: [to, from). A play that starts
  // at 0 passes from -1 so a label at 0 fires.
  std::vector<std::string> passed;
  // Names are copied out before any hook runs, because a hook may destroy this transition and
  // items_ with it.
  for (const auto& it : items_) {
    if (it.prop != TransitionProp::Label) continue;
    // One end of the range is open so that a label on a frame boundary fires once: with steps 0 to
    // 0.5 and 0.5 to 1, a label at 0.5 belongs to the first step only.
    bool hit = from <= to ? (it.time > from + kEps && it.time <= to + kEps)
                          : (it.time >= to - kEps && it.time < from - kEps);
    if (hit) passed.push_back(it.label);
  }
  for (const auto& label : passed) {
    // Indexing survives a hook that calls SetHook and makes hooks_ reallocate. The function is
    // copied for the same reason: replacing or clearing it must not destroy it while it runs.
    for (size_t h = 0; h < hooks_.size(); ++h) {
      if (hooks_[h].label != label) continue;
      auto fn = hooks_[h].fn;
      std::weak_ptr<int> alive = alive_;
      if (fn) fn();
      if (alive.expired()) return;
    }
  }
}

// A label holds one hook; setting it again replaces the function. An empty function is stored but
// skipped when the label passes.
void Transition::SetHook(const std::string& label, std::function<void()> fn) {
  for (auto& h : hooks_)
    if (h.label == label) {
      h.fn = std::move(fn);
      return;
    }
  hooks_.push_back({label, std::move(fn)});
}

void Transition::ClearHooks() { hooks_.clear(); }

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
  Start(false, std::move(onComplete), times, delay);
}

void Transition::PlayReverse(std::function<void()> onComplete, int times, float delay) {
  Start(true, std::move(onComplete), times, delay);
}

void Transition::Start(bool reverse, std::function<void()> onComplete, int times, float delay) {
  if (!owner_ || owner_->IsDisposed()) return;
  if (playing_) playing_ = false;  // restart: the old completion is dropped
  reversed_ = reverse;
  onComplete_ = std::move(onComplete);
  // Zero is treated as one play. A negative count is never decremented by Advance, so it never
  // reaches zero and loops until stopped.
  timesLeft_ = times == 0 ? 1 : times;
  delayLeft_ = std::max(0.0f, delay);
  // Start values come from the objects as they are before a forward play;
  // a reverse play keeps those of the last forward play.
  if (!reverse || !captured_) CaptureStarts();
  elapsed_ = reverse ? total_ : 0;
  playing_ = true;
  TransitionRunner::Register(this);
  // Without a delay the first values are applied right here, so the objects do not show their old
  // state until the next frame. With a delay, Advance does this once the delay has run out.
  if (delayLeft_ <= 0) {
    ApplyAt(elapsed_);
    std::weak_ptr<int> alive = alive_;
    if (!reverse) FireLabels(-1, 0);
    else FireLabels(total_ + 1, total_);
    if (alive.expired()) return;
  }
}

void Transition::Advance(double dt) {
  if (!playing_) return;
  if (!owner_ || owner_->IsDisposed()) {
    playing_ = false;
    return;
  }
  // The transition's own speed stretches the delay as well as the play.
  double scaled = dt * timeScale_;
  std::weak_ptr<int> alive = alive_;
  if (delayLeft_ > 0) {
    delayLeft_ -= scaled;
    if (delayLeft_ > kEps) return;
    // Time left over from the delay goes into the play: a delay of 0.1 and a step of 0.15 leave
    // 0.05 to advance by.
    scaled = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
    ApplyAt(elapsed_);
    if (!reversed_) FireLabels(-1, 0);
    else FireLabels(total_ + 1, total_);
    if (alive.expired() || !playing_) return;
  }
  // One long frame may finish several loops. With a total of 1, elapsed_ at 0.9 and a step of 0.3,
  // the first pass uses 0.1 to reach the end and the next starts over and moves to 0.2.
  while (playing_) {
    double before = elapsed_;
    bool done;
    if (!reversed_) {
      elapsed_ = std::min<double>(total_, elapsed_ + scaled);
      done = elapsed_ >= total_ - kEps;
      if (done) scaled -= total_ - before, elapsed_ = total_;
    } else {
      elapsed_ = std::max<double>(0, elapsed_ - scaled);
      done = elapsed_ <= kEps;
      if (done) scaled -= before, elapsed_ = 0;
    }
    ApplyAt(elapsed_);
    FireLabels(before, elapsed_);
    if (alive.expired() || !playing_) return;
    if (!done) return;
    if (timesLeft_ > 0) --timesLeft_;
    if (timesLeft_ == 0) {
      playing_ = false;
      // The callback is moved out and playing_ cleared beforehand, so it can start a new play with
      // its own completion or destroy this object; nothing is touched after the call.
      auto cb = std::move(onComplete_);
      onComplete_ = nullptr;
      if (cb) cb();
      return;
    }
    // Next loop.
    elapsed_ = reversed_ ? total_ : 0;
    ApplyAt(elapsed_);
    // A transition with no length would consume no time and loop here for ever, so it gets one
    // round per call.
    if (total_ <= kEps || scaled <= kEps) return;
  }
}

// Does nothing when idle, even if the callback is asked for. Jumping to the end fires no labels,
// and the runner drops the entry in its next AdvanceAll.
void Transition::Stop(bool setToComplete, bool processCallback) {
  if (!playing_) return;
  playing_ = false;
  if (setToComplete && owner_ && !owner_->IsDisposed()) ApplyAt(reversed_ ? 0 : total_);
  auto cb = std::move(onComplete_);
  onComplete_ = nullptr;
  if (processCallback && cb) cb();
}

void Transition::SetAutoPlay(bool on, int times, float delay) {
  autoPlay_ = on;
  autoPlayTimes_ = times;
  autoPlayDelay_ = delay;
}

void TransitionRunner::Register(Transition* t) {
  auto& list = State().playing;
  // A restarted transition may still be listed; a second entry would advance it twice per frame.
  for (auto& r : list)
    if (r.get() == t) return;
  list.push_back(engine::Ref<Transition>(t, t->alive_));
}

void TransitionRunner::StartAutoPlay(Transition* t) {
  if (t->autoPlay_) t->Play({}, t->autoPlayTimes_, t->autoPlayDelay_);
}

void TransitionRunner::AdvanceAll() {
  // A transition first registered during this pass is not in the copy and advances from the next
  // call on.
  auto list = State().playing;  // plays may start or stop others
  double scaled = engine::Time::deltaTime();
  double unscaled = engine::Time::unscaledDeltaTime();
  for (auto& r : list) {
    Transition* t = r.get();
    if (!t || !t->playing_) continue;
    t->Advance(t->ignoreEngineTimeScale_ ? unscaled : scaled);
  }
  std::erase_if(State().playing, [](const engine::Ref<Transition>& r) { return !r || !r->playing(); });
}

}  // namespace gui
