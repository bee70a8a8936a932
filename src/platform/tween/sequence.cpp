/*
 * Plays tweens, callbacks and gaps on one shared timeline. The adding methods fill items_, and
 * Begin gives each piece its start time and freezes the list. RenderBody then splits a move into
 * loops, InnerAt turns a place in a loop into an eased timeline position, and RenderInner brings
 * the pieces there. A callback may kill the sequence while it is being rendered, so killed_ is
 * tested again after the steps that can run one.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

namespace tween {

namespace {
// Past this many whole loops in one step (a tiny loop, a long frame) the
// middle ones are skipped rather than replayed.
constexpr long long kMaxLoopsPerStep = 64;
}  // namespace

Sequence::Sequence(Key) { ease_ = Ease::Linear; }

// Additions to a killed sequence are dropped silently; additions to a started one are logged,
// since the start times are already fixed.
bool Sequence::CanAdd(const char* what) const {
  if (killed_) return false;
  if (frozen_ || HasStarted()) {
    engine::Log::Error("tween: {} on a sequence that has started; ignored", what);
    return false;
  }
  return true;
}

bool Sequence::AddTween(Place place, double at, const std::shared_ptr<Tween>& tween) {
  if (!CanAdd("adding a tween")) return false;
  if (!tween) {
    engine::Log::Error("tween: null tween added to a sequence; ignored");
    return false;
  }
  // Walks up through the parents as well: if A holds B, adding A to B is refused. Otherwise the
  // shared pointers would form a ring that keeps itself alive.
  for (const Tween* p = this; p != nullptr; p = p->parent_) {
    if (p == tween.get()) {
      engine::Log::Error("tween: a sequence cannot hold itself; ignored");
      return false;
    }
  }
  if (tween->parent_ != nullptr || tween->HasStarted() || !tween->IsActive()) {
    engine::Log::Error("tween: a tween that is nested, started or killed cannot join a sequence; ignored");
    return false;
  }
  // An endless tween has no finite length, and Layout needs one to place what follows.
  if (tween->loops_ < 0) {
    engine::Log::Warning("tween: endless loops inside a sequence run once");
    tween->loops_ = 1;
  }
  // The child's link to its parent is a raw pointer, while the item owns the child. Setting it
  // also tells the registry to stop running the child as a top-level tween.
  tween->parent_ = this;
  Item item{Kind::Tween, place, std::max(at, 0.0), tween, nullptr};
  items_.push_back(std::move(item));
  return true;
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  AddTween(Place::Append, 0, tween);
  return *this;
}
Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
  AddTween(Place::Join, 0, tween);
  return *this;
}
Sequence& Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) {
  AddTween(Place::Insert, std::isfinite(atSeconds) ? atSeconds : 0.0, tween);
  return *this;
}

// The length is stored in the item's at field, which Layout reads as a duration for this kind.
// Zero, negative and non-finite lengths add nothing.
Sequence& Sequence::AppendInterval(float seconds) {
  if (!CanAdd("an interval")) return *this;
  if (std::isfinite(seconds) && seconds > 0)
    items_.push_back(Item{Kind::Interval, Place::Append, static_cast<double>(seconds), nullptr, nullptr});
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (CanAdd("a callback")) items_.push_back(Item{Kind::Callback, Place::Append, 0, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::JoinCallback(std::function<void()> fn) {
  if (CanAdd("a callback")) items_.push_back(Item{Kind::Callback, Place::Join, 0, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (CanAdd("a callback")) {
    const double at = std::isfinite(atSeconds) && atSeconds > 0 ? atSeconds : 0.0;
    items_.push_back(Item{Kind::Callback, Place::Insert, at, nullptr, std::move(fn)});
  }
  return *this;
}

int Sequence::PieceCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                        [](const Item& i) { return i.kind != Kind::Interval; }));
}

// Append starts at the furthest end so far, Join with the piece before it. Appending 1 s, joining
// 2 s and appending 0.5 s gives starts of 0, 0 and 2 and a duration of 2.5. An interval moves the
// end but not lastStart, so a Join after it still lines up with the last real piece.
void Sequence::Layout() const {
  double end = 0;
  double lastStart = 0;
  for (const Item& c : items_) {
    Item& item = const_cast<Item&>(c);
    if (item.kind == Kind::Interval) {
      end += item.at;
      continue;
    }
    switch (item.place) {
      case Place::Append: item.start = end; break;
      case Place::Join: item.start = lastStart; break;
      case Place::Insert: item.start = item.at; break;
    }
    lastStart = item.start;
    double length = 0;
    if (item.kind == Kind::Tween) {
      if (item.tween->loops_ < 0) item.tween->loops_ = 1;  // made endless after it joined
      length = item.tween->Span();
    }
    end = std::max(end, item.start + length);
  }
  duration_ = end;
}

double Sequence::BodyDuration() const {
  // Until the start, children may still change their length, so the layout is worked out afresh on
  // each call.
  if (!frozen_) Layout();
  return duration_;
}

void Sequence::Begin() {
  Layout();
  frozen_ = true;
  if (duration_ <= kEpsilon && loops_ != 1) loops_ = 1;  // nothing to repeat
}

// Needs a duration above zero, because it divides by it; RenderBody handles shorter sequences
// itself. In a yoyo's odd loops the position is mirrored: with d = 2, 0.5 s into loop 1 becomes
// 1.5.
double Sequence::InnerAt(long long loop, double within) const {
  const double d = duration_;
  double x = (loopType_ == LoopType::Yoyo && (loop % 2) == 1) ? d - within : within;
  x = std::clamp(x, 0.0, d);
  // The ease reshapes the timeline; overshoot is cut so no piece runs past
  // the ends of the sequence.
  return std::clamp(d * Evaluate(ease_, x / d), 0.0, d);
}

void Sequence::RenderBody(double local, bool silent) {
  const double d = duration_;
  if (d <= kEpsilon) {
    RenderInner(0.0, silent);
    lastLocal_ = local;
    return;
  }
  const double prev = lastLocal_ == kNever ? 0.0 : lastLocal_;
  lastLocal_ = local;
  const long long lastLoop = loops_ > 0 ? loops_ - 1 : std::numeric_limits<long long>::max();
  // The index is held at the last loop, so the very end belongs to it: with d = 2 and three loops,
  // 6 s gives loop 2 at its full length, not the start of a fourth.
  const auto loopOf = [&](double g) {
    const double k = std::floor(g / d);
    if (k <= 0) return 0LL;
    if (k >= static_cast<double>(lastLoop)) return lastLoop;
    return static_cast<long long>(k);
  };
  long long from = loopOf(prev);
  const long long to = loopOf(local);
  const bool restart = loopType_ == LoopType::Restart;

  if (local >= prev) {
    // A jump from loop 0 to loop 100 plays the end of loop 99 and then loop 100; callbacks due in
    // the loops between do not run.
    if (to - from > kMaxLoopsPerStep) from = to - 1;
    for (long long k = from;; ++k) {
      // Each loop passed is finished before the next begins. With d = 2, going from 1.5 to 4.5
      // renders the ends of loops 0 and 1, then 0.5 s into loop 2.
      const double segEnd = k == to ? local : static_cast<double>(k + 1) * d;
      RenderInner(InnerAt(k, segEnd - static_cast<double>(k) * d), silent);
      if (killed_ || k == to) return;
      if (restart) {
        RewindInner();
        if (killed_) return;
      } else if ((k + 1) % 2 == 0) {
        // A forward pass begins again: its callbacks may fire again.
        for (Item& item : items_)
          if (item.kind == Kind::Callback) item.last = kNever;
        lastInner_ = kNever;
      }
    }
  }
  // Backwards (a parent's ease or yoyo runs this sequence in reverse).
  if (from - to > kMaxLoopsPerStep) from = to + 1;
  for (long long k = from;; --k) {
    // In reverse, a loop is left through its start, so the segment ends at k * d.
    const double segEnd = k == to ? local : static_cast<double>(k) * d;
    RenderInner(InnerAt(k, segEnd - static_cast<double>(k) * d), silent);
    if (killed_ || k == to) return;
    if (restart) {
      RenderInner(d, true);  // the previous loop ended at its end
      if (killed_) return;
    }
  }
}

void Sequence::RenderInner(double inner, bool silent) {
  const bool forward = lastInner_ == kNever || inner >= lastInner_;
  lastInner_ = inner;
  const size_t n = items_.size();
  for (size_t step = 0; step < n; ++step) {
    // Backwards, later pieces go first so earlier ones write last.
    Item& item = items_[forward ? step : n - 1 - step];
    if (item.kind == Kind::Tween) {
      // The position is relative to the piece's own start, so it is negative until the timeline
      // gets there. A child killed on its own is skipped and the rest play on.
      if (item.tween->IsActive()) item.tween->Goto(inner - item.start, silent);
    } else if (item.kind == Kind::Callback) {
      const double prev = item.last;
      // Recorded even when silent, and before the callback runs. With a start of 1, a step from
      // 0.8 to 1.2 fires it and a step to 1.4 does not; going back to 0.5 arms it again.
      item.last = inner;
      const bool reachedBefore = prev + kEpsilon >= item.start;
      const bool reachedNow = inner + kEpsilon >= item.start;
      if (!silent && !reachedBefore && reachedNow && item.callback) item.callback();
    }
    if (killed_) return;
  }
}

// Goes from last to first, so where several pieces drive the same value the earliest one writes
// its start value last.
void Sequence::RewindInner() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->kind == Kind::Tween) {
      it->tween->Rewind();
      if (killed_) return;
    } else if (it->kind == Kind::Callback) {
      it->last = kNever;
    }
  }
  lastInner_ = kNever;
}

void Sequence::RewindBody() {
  RewindInner();
  // Makes the next RenderBody measure from 0 again; the rewind between loops must keep this
  // position, so it calls RewindInner alone.
  lastLocal_ = kNever;
}

void Sequence::MarkChildrenKilled() {
  for (Item& item : items_)
    if (item.kind == Kind::Tween) item.tween->MarkKilled();
}

void Sequence::ReleaseBody() {
  // A child may be held elsewhere and outlive this sequence, so its raw parent pointer is cleared
  // before the items go.
  for (Item& item : items_)
    if (item.tween) item.tween->parent_ = nullptr;
  items_.clear();
}

// Passes on direct children only; the registry's visitor calls this again on each child to go
// deeper.
void Sequence::VisitChildren(const std::function<void(const std::shared_ptr<Tween>&)>& fn) {
  for (const Item& item : items_)
    if (item.kind == Kind::Tween) fn(item.tween);
}

}  // namespace tween
