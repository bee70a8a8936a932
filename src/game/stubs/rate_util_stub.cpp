#include "game/stubs/rate_util_stub.h"

#include "sdk/debug_utils.h"

namespace Util {

namespace {
int gRequests = 0;
}

void RateUtil::ShowRate(const std::string& where) {
  ++gRequests;
  Sdk::DebugUtils::Log("RateUtil stand-in: ShowRate({}) - rating prompt not built yet", where);
}

int RateUtil::requestCount() { return gRequests; }

}  // namespace Util
