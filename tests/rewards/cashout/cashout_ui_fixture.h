#pragma once
// The cash-out screens' world: a clean engine with the UI toolkit, the
// shipped packages and theme, the real preferences in a temporary folder
// with the records loaded, a phone SDK whose network, network time and
// notch the test sets (statistics kept), a fixed seed and the virtual
// clock. The cash-out classes are bound as at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace UI::Cashout {
class WithdrawWindow;
}

namespace cashoutui {

class CashoutSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline bool networkOk = true;
  static inline bool ntpReady = true;
  static inline int notch = 0;
  static inline int emailPages = 0;
  static inline std::vector<std::string> statistics;
  bool IsNetworkOk() override { return networkOk; }
  bool HadInitNtpTime() override { return ntpReady; }
  bool IsUpdateUser() override { return false; }
  int GetNotchScreen() override { return notch; }
  void Jump2Email() override { ++emailPages; }
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const Sdk::StringPairs* x) override;
  static void Clear();
};

struct Switches {
  bool coupons = true;
  bool queue = true;
  int queueSwitch = 1;  // 1, or 3 for the quick rank column
};

class CashoutUiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The A/B content of "fun_bingo" and both helpers' Init, as at start-up.
  void SetSwitches(const Switches& s);
  // Saves every record, closes the store, and loads all again from the same
  // file: the game started anew on the same data folder.
  void Restart();

  // A new cash-out screen, shown and run until it stands.
  UI::Cashout::WithdrawWindow* OpenScreen();
  static Data::RewardData& Reward() { return *Data::DataMgr::Instance().Reward; }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }
  static std::vector<Data::WithdrawDetail> Requests();

  void Run(double seconds) { clock_.Advance(seconds); }
  static bool Click(const std::string& path);
  // Scrolls the screen's card list so that its card at path shows.
  static void ShowCard(const std::string& path);
  static bool Type(const std::string& path, const std::string& text);
  static bool Exists(const std::string& path);
  static std::string Text(const std::string& path);
  // The selected page of controller on the object at path (-1 when missing).
  static int Page(const std::string& path, const std::string& controller);
  // The toasts on stage, with their "alertStatus" pages.
  static std::vector<int> Toasts();
  // Saves the screen under the build folder's test-shots/cashout.
  // Saves the screen under test-shots/cashout; returns the file.
  static std::filesystem::path Shot(const std::string& name);
  static bool WindowShown(const std::string& contentName);

  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  testsupport::SeedSwitch seed_{20240511};
  std::filesystem::path prefsFile_;
};

}  // namespace cashoutui
