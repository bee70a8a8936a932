#pragma once
// What the SDK's reports ask of the modules built on top of it (sharing), in
// one table. The SDK never includes those modules: sharing fills its group
// in its own Install(); until then the defaults only log the report.
#include "framework/import_entry.h"

namespace Sdk {

struct SdkImports : Tavel::ImportTable {
  SdkImports();

  // ---- sharing (sharing: AppSettings::Fission::Install)
  Tavel::ImportGroup sharing;
  // A share reward the SDK granted (main thread).
  Tavel::ImportEntry<void(int rewardType, double rewardVal)> ShowShareReward;
  // The sharing switches changed (main thread).
  Tavel::ImportEntry<void(bool fissionSwitchOpen, bool crossSwitchOpen, int rewardType, double targetRewardVal)>
      OnShareSwitchStateChange;
};

// The one table.
SdkImports& Imports();
// Every entry back to its default (tests).
void ResetImports();

}  // namespace Sdk
