/*
 * Builds the table on first use with defaults that only log; ResetImports uninstalls within the
 * same object.
 */
#include "sdk/sdk_imports.h"

#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace Sdk {

// Both entries take sharing by reference, so it must stay declared before them.
SdkImports::SdkImports()
    : sharing(*this, "sharing"),
      ShowShareReward(sharing, "ShowShareReward",
                      [](int, double) { DebugUtils::Log("{}--ShowShareReward: no share receiver yet", SdkMgr::LOG_TAG); }),
      OnShareSwitchStateChange(sharing, "OnShareSwitchStateChange", [](bool, bool, int, double) {
        DebugUtils::Log("{}--OnShareSwitchStateChange: no share receiver yet", SdkMgr::LOG_TAG);
      }) {}

SdkImports& Imports() {
  static SdkImports imports;
  return imports;
}

void ResetImports() { Imports().Uninstall(); }

}  // namespace Sdk
