// The sound and vibration switches through the game binary: turned off in
// one run, they open off in the next run on the same data folder, with the
// choice stored; turned on again, that is stored too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/app/binary_run.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Answer;
using testsupport::RunBinary;

constexpr const char* kSoundSwitch = "tree settingsWindow/sound/sound_switch";
constexpr const char* kVibrateSwitch = "tree settingsWindow/vibrations/vibrate_switch";
constexpr const char* kStored = "PlayerPrefs_Persist_Data_GameConfigData";

// The switch page the tree printed for one switch ("" when not found).
std::string SwitchPage(const std::string& out, const std::string& command) {
  const std::string tree = Answer(out, command);
  const size_t at = tree.find("switch=");
  return at == std::string::npos ? "" : tree.substr(at + 7, 1);
}

// The stored settings record the prefs command printed.
std::string StoredConfig(const std::string& out) {
  const std::string prefs = Answer(out, "prefs");
  const size_t at = prefs.find(kStored);
  return at == std::string::npos ? "" : prefs.substr(at, prefs.find('\n', at) - at);
}

class SettingsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(tmp_.path());
    fs::create_directories(dir_ / "data");
  }
  testsupport::BinaryRun Run(const std::string& name, const std::string& clicks) {
    return RunBinary(dir_, name,
                     "wait 4\n"
                     "click setting_icon\n"
                     "wait 1\n" +
                         std::string(kSoundSwitch) + "\n" + kVibrateSwitch + "\n" + clicks +
                         "wait 1\n"
                         "prefs\n"
                         "quit\n");
  }
  testsupport::TempDataDir tmp_;
  fs::path dir_;
};

TEST_F(SettingsRunTest, TheSwitchesSurviveARestart) {
  const testsupport::BinaryRun first =
      Run("off", "click settingsWindow/sound\nclick settingsWindow/vibrations\nshot switches_off.png\n");
  EXPECT_EQ(first.status, 0) << first.out.substr(0, 6000);
  EXPECT_EQ(first.out.find("error:"), std::string::npos) << first.out.substr(0, 6000);
  EXPECT_EQ(SwitchPage(first.out, kSoundSwitch), "0") << "a new player starts with sound on";
  EXPECT_EQ(SwitchPage(first.out, kVibrateSwitch), "0");
  EXPECT_NE(StoredConfig(first.out).find("\"isOpenSound\":false"), std::string::npos) << StoredConfig(first.out);
  EXPECT_NE(StoredConfig(first.out).find("\"isOpenVibrate\":false"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "switches_off.png"));

  // The next run opens them off, and turns them on again.
  const testsupport::BinaryRun second =
      Run("on", "click settingsWindow/sound\nclick settingsWindow/vibrations\n");
  EXPECT_EQ(second.status, 0) << second.out.substr(0, 6000);
  EXPECT_EQ(SwitchPage(second.out, kSoundSwitch), "1") << second.out.substr(0, 4000);
  EXPECT_EQ(SwitchPage(second.out, kVibrateSwitch), "1");
  EXPECT_NE(StoredConfig(second.out).find("\"isOpenSound\":true"), std::string::npos) << StoredConfig(second.out);
  EXPECT_NE(StoredConfig(second.out).find("\"isClickSoundSwitch\":true"), std::string::npos);

  // A third run keeps the player's "on" (and would even if the default changed).
  const testsupport::BinaryRun third = Run("again", "");
  EXPECT_EQ(third.status, 0) << third.out.substr(0, 6000);
  EXPECT_EQ(SwitchPage(third.out, kSoundSwitch), "0");
  EXPECT_EQ(SwitchPage(third.out, kVibrateSwitch), "0");
}

}  // namespace
