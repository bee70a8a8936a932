#pragma once
// The home page's tests' world: the main scene's (real records in a
// temporary folder, the virtual device clock, the shipped packages), plus
// an SDK whose rewarded videos can be held back and granted later, and
// helpers for the card stock.
#include <memory>
#include <string>
#include <vector>

#include "data/records/bingo_data.h"
#include "game/home/home_page.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/main_scene_test.h"

namespace hometest {

// The desktop proxy with rewarded videos that can be held: a held video's
// reward arrives only when the test grants it.
class VideoSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline VideoSdk* current = nullptr;
  VideoSdk() { current = this; }
  ~VideoSdk() override {
    if (current == this) current = nullptr;
  }
  void Load2ShowRewardAd(int position, const Sdk::SdkStaticsBean* bean, Sdk::Action done) override;
  bool IsUpdateUser() override { return false; }

  bool holdVideos = false;
  int videoRequests = 0;
  std::vector<Sdk::Action> heldRewards;
};

class HomeTest : public testsupport::MainSceneTest {
 public:
  static constexpr int64_t kMinute = 60 * 1000;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the SDK with a VideoSdk on the phone platform (before StartMain).
  void UseVideoSdk();
  // Audit mode off, as on a phone whose A/B server says so.
  static void AuditModeOff();
  // The tutorial is over: the selector offers 1, 2 and 4 (after StartMain).
  void SkipTutorial();
  // Local midnight of the virtual clock's start day, plus ms, in `zone`.
  void StartAtLocal(const std::string& zone, int hour, int minute, int second);

  static Data::BingoData& Bingo();
  UI::Home::HomePage& Home() const;
  static int64_t Now();
  // The countdown text as shown, or "" when hidden.
  static std::string CountdownText();
  // Its seconds ("+1 in 599s" gives 599), or -1 when not shown.
  static int CountdownSeconds();
  // The app goes to the background, time passes without frames, it comes back.
  void AwayFor(int64_t ms);
  // Saves a named screenshot under the build folder's test-shots/home.
  void HomeShot(const std::string& name) const;
};

}  // namespace hometest
