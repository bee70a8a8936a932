#pragma once
// The tween engine's own lists; used by the tween sources only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_base.h"

namespace tween::detail {

class Registry {
 public:
  static Registry& Get();

  // A new top-level tween; it first advances on the next update.
  void Add(std::shared_ptr<Tween> tween);
  void Update(double scaledDt, double unscaledDt);
  // Kills every live tween (top level or nested) that pred picks, without
  // looking inside a picked one. Returns how many.
  int KillWhere(const std::function<bool(const Tween&)>& pred, bool complete);
  bool AnyWhere(const std::function<bool(const Tween&)>& pred) const;
  int TopLevelCount() const;
  void Clear();

  // While busy (an update, a kill that completes), killed tweens keep their
  // callbacks until the outermost call ends: a callback may kill the tween
  // that is running it.
  class BusyScope {
   public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
  };
  void DeferRelease(std::shared_ptr<Tween> tween);

 private:
  void Enter() { ++busy_; }
  void Leave();
  void MergeFresh();
  void Compact();
  std::vector<std::shared_ptr<Tween>> Snapshot(const std::function<bool(const Tween&)>& pred) const;

  std::vector<std::shared_ptr<Tween>> running_;
  std::vector<std::shared_ptr<Tween>> fresh_;
  std::vector<std::shared_ptr<Tween>> dead_;
  int busy_ = 0;
  bool updating_ = false;
};

}  // namespace tween::detail
