#pragma once
// The main scene's world (support/game/main_scene_test.h) with every
// module installed as the app installs them, and an SDK that answers as
// the desktop's but counts the pages it is asked to open and records the
// statistics.
#include <string>
#include <vector>

#include "support/game/main_scene_test.h"

namespace testsupport {

class LinkSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline int privacyPages = 0, termsPages = 0, emailPages = 0, storePages = 0;
  // "event:ebk1:ebk2" of every statistic.
  static inline std::vector<std::string> statistics;
  // The SDK's debug-log switch (the desktop's is on).
  static inline bool logSwitch = true;
  bool IsUpdateUser() override { return false; }
  bool GetLogSwitch() override { return logSwitch; }
  void Jump2PrivacyCenter() override { ++privacyPages; }
  void Jump2TermsUseCenter() override { ++termsPages; }
  void Jump2Email() override { ++emailPages; }
  void Jump2GpMark() override { ++storePages; }
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const Sdk::StringPairs* x) override {
    statistics.push_back(e + ":" + a + ":" + b);
    SdkDefaultProxy::Statics512(e, a, b, x);
  }
  static void Clear();
  static int Pages() { return privacyPages + termsPages + emailPages + storePages; }
  static int Count(const std::string& statistic);
};

class WindowsTest : public MainSceneTest {
 protected:
  void SetUp() override;
  // The installed prize module goes with the run, not with the process.
  void StopEngine() override;
  // The SDK is a LinkSdk, on the device (Android) or off it, and every
  // module is installed; then the main scene starts.
  void StartWith(bool onDevice = false);

  // The window whose content is named so is on stage and not on its way out.
  static bool WindowShown(const std::string& contentName);
  // The selected page of the controller on the object at path (-1: none).
  static int Page(const std::string& path, const std::string& controller);
  // Saves the screen under the build folder's test-shots/settings.
  static void Shot(const std::string& name);
};

}  // namespace testsupport
