#pragma once
// The ladder's main-scene rung: the world (game_world.h) with the shipped
// UI packages, theme and settings tables, the generated sounds on a silent
// audio device, the real preferences in a temporary folder, the virtual
// clock, and the SDK (the desktop proxy, or on the phone a double that
// records the statistics). StartMain() loads the scene "Main" as the
// loading scene would and runs its first frame; the scene loads the
// player's records itself.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/event_manager.h"
#include "game/main/game_script.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace testsupport {

// The phone's SDK for these tests: the desktop proxy's answers, an install
// that is not an update, and the statistics recorded.
class PhoneSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline std::vector<std::string> statistics;
  bool IsUpdateUser() override { return false; }
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const Sdk::StringPairs* x) override {
    statistics.push_back(e + ":" + a);
    SdkDefaultProxy::Statics512(e, a, b, x);
  }
};

class MainSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The engine, toolkit, preferences and SDK of a new run (onPhone: the
  // Android platform with PhoneSdk), without a scene.
  void StartEngine(bool onPhone = false);
  // The end of the run; a fixture that installs a module above the game
  // resets it here too.
  virtual void StopEngine();
  // Loads "Main" and runs the frame that builds it and the one that starts it.
  void StartMain();
  // The next run of the game on the same data.
  void Restart(bool onPhone = false);

  UI::Main::GameScript* script() const;
  // The UI object at a path from the root ("main/home/play_btn").
  static gui::Object* Find(const std::string& path);
  static bool Click(const std::string& path);
  // Presses play and runs frames until the home page's play effect has
  // handed the round to the main scene (its "out" transition starts).
  bool PressPlay();
  // Ends the tutorial, so the card count can be chosen.
  void SkipTutorial();
  // Runs frames until `seconds` of game time passed.
  void Run(double seconds) { clock_.Advance(seconds); }
  // Saves the screen under the build folder's test-shots/main.
  void Shot(const std::string& name) const;
  // The engine log since the last call.
  static std::string TakeLog();

  TempDataDir dir_;
  VirtualClock clock_;
};

}  // namespace testsupport
