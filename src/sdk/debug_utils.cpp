/*
 * Sends a message to the engine log if SdkMgr says logging is on; Write does not ask again, so its
 * callers must have checked.
 */
#include "sdk/debug_utils.h"

#include "platform/engine/log.h"
#include "sdk/sdk_mgr.h"

namespace Sdk {

bool DebugUtils::IsLog() { return SdkMgr::Instance().NeedLog(); }

void DebugUtils::Log(std::string_view message) {
  if (IsLog()) Write(false, message);
}

void DebugUtils::LogError(std::string_view message) {
  if (IsLog()) Write(true, message);
}

void DebugUtils::Write(bool error, std::string_view message) {
  if (error) {
    engine::Log::Error(message);
  } else {
    engine::Log::Info(message);
  }
}

}  // namespace Sdk
