#pragma once
// A timeline of tweens, nested sequences and callbacks. Each piece has a
// place: Append puts it at the current end, Join at the start of the piece
// added last, Insert at a given time. A sequence's delay, loops, time scale
// and ease work as a tween's; its ease reshapes the whole timeline.
//
// A tween put into a sequence leaves the top level and follows the
// sequence's clock (its own time scale, pause and clock choice no longer
// apply; its delay does). Pieces can be added until the sequence starts.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_base.h"

namespace tween {

class Sequence final : public Chain<Sequence> {
 public:
  struct Key {
   private:
    Key() = default;
    friend class Factory;
  };
  explicit Sequence(Key);

  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Join(const std::shared_ptr<Tween>& tween);
  Sequence& Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
  // The same for a chained expression: seq->Append(tween::Fade(...)->SetDelay(1)).
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(float atSeconds, Tween& tween) { return Insert(atSeconds, tween.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& JoinCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  // Number of pieces (tweens and callbacks; intervals not counted).
  int PieceCount() const;

 private:
  enum class Kind { Tween, Callback, Interval };
  enum class Place { Append, Join, Insert };
  struct Item {
    Kind kind;
    Place place;
    double at = 0;  // Insert time, or the interval's length
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    double start = 0;      // laid out
    double last = kNever;  // callbacks: the inner time last seen
  };

  double BodyDuration() const override;
  void Begin() override;
  void RenderBody(double local, bool silent) override;
  void RewindBody() override;
  void MarkChildrenKilled() override;
  void ReleaseBody() override;
  void VisitChildren(const std::function<void(const std::shared_ptr<Tween>&)>& fn) override;

  bool CanAdd(const char* what) const;
  bool AddTween(Place place, double at, const std::shared_ptr<Tween>& tween);
  void Layout() const;
  // Shows the timeline at inner seconds (0 .. duration).
  void RenderInner(double inner, bool silent);
  // Every piece back to its start, callbacks armed again.
  void RewindInner();
  double InnerAt(long long loop, double within) const;

  std::vector<Item> items_;
  mutable double duration_ = 0;
  bool frozen_ = false;
  double lastLocal_ = kNever;
  double lastInner_ = kNever;
};

}  // namespace tween
