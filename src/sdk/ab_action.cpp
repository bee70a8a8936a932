/*
 * Numbers actions atomically from 1, leaving 0 for no id.
 */
#include "sdk/ab_action.h"

#include <atomic>

namespace Sdk {

uint64_t AbAction::NextId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Sdk
