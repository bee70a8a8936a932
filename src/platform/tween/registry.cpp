/*
 * Owns the tweens and drives them. A new tween waits in fresh_, moves to running_ when an update
 * starts, and is dropped from there once it is killed or has a parent. Tweens passed to
 * DeferRelease wait in dead_ until the busy count falls to zero, so their callbacks outlive the
 * calls that may be running them.
 */
#include "platform/tween/registry.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

namespace tween::detail {

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

Registry::BusyScope::BusyScope() { Registry::Get().Enter(); }
Registry::BusyScope::~BusyScope() { Registry::Get().Leave(); }

void Registry::Add(std::shared_ptr<Tween> tween) { fresh_.push_back(std::move(tween)); }

// With nothing busy, Leave is called directly and the release happens at once.
void Registry::DeferRelease(std::shared_ptr<Tween> tween) {
  dead_.push_back(std::move(tween));
  if (busy_ == 0) Leave();
}

void Registry::Leave() {
  // The count is already zero when DeferRelease calls this.
  if (busy_ > 0) --busy_;
  if (busy_ > 0) return;
  // Dropping callbacks can destroy what they captured, and destructors may
  // call back into the tween engine: stay busy meanwhile and go round until
  // nothing is left.
  ++busy_;
  while (!dead_.empty()) {
    // Release may append to dead_, which would upset a loop over it, so each round works on a
    // swapped-out batch.
    std::vector<std::shared_ptr<Tween>> batch;
    batch.swap(dead_);
    for (auto& t : batch) t->Release();
  }
  --busy_;
}

void Registry::MergeFresh() {
  // A tween that joined a sequence after Add has a parent by now and is moved by that parent, so
  // it must not run here as well.
  for (auto& t : fresh_)
    if (!t->killed_ && t->parent_ == nullptr) running_.push_back(std::move(t));
  fresh_.clear();
}

void Registry::Compact() {
  std::erase_if(running_, [](const auto& t) { return t->killed_ || t->parent_ != nullptr; });
}

void Registry::Update(double scaledDt, double unscaledDt) {
  if (updating_) {
    engine::Log::Error("tween: update called from inside a tween update; ignored");
    return;
  }
  // A NaN, infinite or negative step counts as zero; the update still runs.
  if (!std::isfinite(scaledDt) || scaledDt < 0) scaledDt = 0;
  if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
  // Destroyed last, so the deferred releases run after Compact and with updating_ already false.
  BusyScope busy;
  updating_ = true;
  // Tweens made from here on wait in fresh_ for the next update.
  MergeFresh();
  const size_t n = running_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = running_[i].get();  // running_ stays as it is until Compact
    t->Advance(t->unscaled_ ? unscaledDt : scaledDt);
  }
  Compact();
  updating_ = false;
}

// Returns owning copies, so the lists may change while the caller kills what was picked. A picked
// tween's children are not visited: with a predicate that accepts everything, a sequence of three
// tweens counts as one.
std::vector<std::shared_ptr<Tween>> Registry::Snapshot(const std::function<bool(const Tween&)>& pred) const {
  std::vector<std::shared_ptr<Tween>> picked;
  std::function<void(const std::shared_ptr<Tween>&)> visit = [&](const std::shared_ptr<Tween>& t) {
    if (t->killed_) return;
    if (pred(*t)) {
      picked.push_back(t);
      return;
    }
    t->VisitChildren(visit);
  };
  // Nested tweens can still sit in these lists, but they are reached through their parent;
  // skipping them here avoids picking them twice.
  for (const auto& t : running_)
    if (t->parent_ == nullptr) visit(t);
  for (const auto& t : fresh_)
    if (t->parent_ == nullptr) visit(t);
  return picked;
}

int Registry::KillWhere(const std::function<bool(const Tween&)>& pred, bool complete) {
  BusyScope busy;
  int count = 0;
  for (const auto& t : Snapshot(pred)) {
    if (t->killed_) continue;  // went with an earlier one
    t->Kill(complete);
    ++count;
  }
  return count;
}

bool Registry::AnyWhere(const std::function<bool(const Tween&)>& pred) const { return !Snapshot(pred).empty(); }

int Registry::TopLevelCount() const {
  const auto live = [](const auto& t) { return !t->killed_ && t->parent_ == nullptr; };
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), live) +
                          std::count_if(fresh_.begin(), fresh_.end(), live));
}

void Registry::Clear() {
  BusyScope busy;
  for (const auto& t : running_) t->MarkKilled();
  for (const auto& t : fresh_) t->MarkKilled();
  // During an update the loop is still walking running_, so the tweens are only marked; Compact
  // and the next merge remove them.
  if (!updating_) {
    running_.clear();
    fresh_.clear();
  }
}

}  // namespace tween::detail
