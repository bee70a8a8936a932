#pragma once
// The start-up tests' world: the ladder's world (support/game/game_world.h)
// with the shipped UI packages and theme, the generated sounds on a silent
// audio device, the real preferences in a temporary folder, the virtual
// clock, and the SDK as a phone SDK double whose readiness the test
// decides, not yet started. Restart() is the next launch on the same data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_statics_bean.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace startuptest {

// The desktop proxy's answers, but the loading readiness comes late (or
// never), and the calls the start-up cares about are recorded.
class LateSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline bool ready = true;
  static inline bool updateUser = false;
  static inline std::vector<std::string> calls;

  bool IsLoadingReady() override { return ready; }
  bool IsUpdateUser() override { return updateUser; }
  void LoadAd(int position) override { calls.push_back("LoadAd(" + std::to_string(position) + ")"); }
  void LoadRewardAd(int position) override { calls.push_back("LoadRewardAd(" + std::to_string(position) + ")"); }
  bool ShowAd(int position, const Sdk::SdkStaticsBean* bean, Sdk::Action cb) override {
    calls.push_back("ShowAd(" + std::to_string(position) + "," + (bean ? bean->Convert2String() : "null") +
                    (cb ? ",action)" : ")"));
    return true;
  }
  void Jump2PrivacyCenter() override { calls.push_back("Jump2PrivacyCenter"); }
  void Jump2TermsUseCenter() override { calls.push_back("Jump2TermsUseCenter"); }
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const Sdk::StringPairs* x) override {
    calls.push_back("Statics512(" + e + ")");
    SdkDefaultProxy::Statics512(e, a, b, x);
  }
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new run of the game on the stored data (the SDK double again).
  void Restart();
  // Starts the run: the loading scene, as the app's first scene.
  void LaunchLoadingScene();
  // The scene the loading scene switches to, a stand-in that only marks
  // itself (the main scene has its own tests).
  bool MainSceneLoaded() const;
  int Count(const std::string& call) const;
  // Saves the screen under the build folder's test-shots/startup.
  void Shot(const std::string& name) const;

  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;

 private:
  void StartEngine();
  void StopEngine();
};

}  // namespace startuptest
