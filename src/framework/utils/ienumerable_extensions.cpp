#include "framework/utils/ienumerable_extensions.h"

#include <climits>
#include <mutex>

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace Other::IEnumerableExtensions {

namespace {
struct LogSwitch {
  std::mutex mu;
  std::function<bool()> isLog;
};
LogSwitch& L() {
  static LogSwitch s;
  return s;
}
}  // namespace

double SharedNextDouble() {
  // The engine's process-wide generator: seeded once at start, reseeded by
  // the seed switch. Picks in the same millisecond still differ.
  return static_cast<double>(engine::Random::Range(0, INT_MAX)) * (1.0 / static_cast<double>(INT_MAX));
}

void SetLogSwitch(std::function<bool()> isLog) {
  std::lock_guard lock(L().mu);
  L().isLog = std::move(isLog);
}

bool LogEnabled() {
  std::function<bool()> f;
  {
    std::lock_guard lock(L().mu);
    f = L().isLog;
  }
  return f && f();
}

void LogPick(bool returnDefault, float total, double fraction, double mark, float sum) {
  engine::Log::Info("RandomWeight: {}totalWeight={} random={} randomWeightIndex={} currentWeightIndex={}",
                    returnDefault ? "[Return default] " : "", total, fraction, mark, sum);
}

}  // namespace Other::IEnumerableExtensions
