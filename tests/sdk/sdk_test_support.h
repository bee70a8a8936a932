#pragma once
// Fixtures of the SDK tests: a preferences database in a fresh temporary
// folder, the engine reset, the SDK facade reset, and the engine log
// captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Sdk::test {

// Fills the SDK's sharing entries (sdk/sdk_imports.h) as sharing would; an
// empty function leaves that entry's default.
struct ShareReceiver {
  std::function<void(int rewardType, double rewardVal)> ShowShareReward;
  std::function<void(bool fissionSwitchOpen, bool crossSwitchOpen, int rewardType, double targetRewardVal)>
      OnShareSwitchStateChange;
};
void SetShareReceiver(ShareReceiver receiver);

class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Texts of the log lines captured since the last call, without their
  // level prefix.
  std::vector<std::string> TakeLines();
  // Only the SDK layer's debug lines among them.
  std::vector<std::string> TakeDebugLines();
  // Re-open the preferences from disk: the next run of the game.
  void ReopenPrefs();

  std::filesystem::path dir_;
};

}  // namespace Sdk::test
