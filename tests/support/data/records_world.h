#pragma once
// The records' world below the game, for the records tests and as the
// first rungs of the game's (support/game/game_world.h): fresh data
// managers, the SDK of a run, fixed task rewards. Free of GoogleTest, so
// the fuzz targets can use it too.
#include "sdk/sdk_mgr.h"

namespace testsupport {

// No listener on the event bus and fresh data managers (nothing loaded).
// The import tables are left as they are: a test's next run on the same
// data keeps what it installed.
void ResetRecords();

// The SDK of a new run, started as the loading scene starts it
// (OnGameInit): the desktop's, or with phone the Android platform and the
// SDK phone makes. The A/B content is left as it is.
void StartSdk(Sdk::SdkMgr::Factory phone = nullptr);

// The A/B content of a player on a phone: audit mode on or off.
void SetAuditMode(bool on);

// Every daily task pays a fixed number of coins (1000, 2000, 5000, 10000).
void UseFixedTaskRewards();

}  // namespace testsupport
