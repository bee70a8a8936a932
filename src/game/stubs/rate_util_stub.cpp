/*
 * Counts the rating requests and remembers where the latest came from, in state shared by the
 * whole process.
 */
#include "game/stubs/rate_util_stub.h"

#include "sdk/debug_utils.h"

namespace Util {

namespace {
int gRequests = 0;
// A function-local static is built on first use, so even a call during static initialisation finds
// a constructed string.
std::string& LastWhere() {
  static std::string where;
  return where;
}
}  // namespace

void RateUtil::ShowRate(const std::string& where) {
  ++gRequests;
  LastWhere() = where;
  Sdk::DebugUtils::Log("RateUtil stand-in: ShowRate({}) - rating prompt not built yet", where);
}

int RateUtil::requestCount() { return gRequests; }

const std::string& RateUtil::lastWhere() { return LastWhere(); }

}  // namespace Util
