#include "app/modules.h"

#include <string>

#include "app/bingo_icons.h"
#include "framework/sound_manager.h"
#include "framework/utils/ienumerable_extensions.h"
#include "game/task/task_value_generator.h"
#include "game/util/sound_util.h"
#include "platform/engine/paths.h"
#include "platform/tween/install.h"
#include "platform/ui/config.h"
#include "platform/ui/gui.h"
#include "prize/prize_install.h"
#include "prize/ui/prize_ui_install.h"
#include "rewards/cashout/cashout_install.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/slot/slot_machine_install.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_install.h"
#include "sharing/fission_install.h"
#include "testmode/test_mode_install.h"

namespace app {

void InstallPlatform() {
  // The player's data lives in ~/.local/share/bingo unless --data-dir says
  // otherwise.
  engine::Paths::SetAppFolderName("bingo");
  gui::Install();
  tween::Install();
}

void InstallModules(const Options& options) {
  RegisterBingoIcons();
  // Button clicks sound through the audio manager; the switches decide
  // (DataMgr::LoadConfigData turns clicks off with the sound switch).
  gui::Config::SetSoundPlayer([](const std::string& sound) {
    if (!Util::SoundUtil::CheckSound()) Tavel::SoundManager::Instance()->Play(sound, 1.0f);
  });
  // The phone's SDK bridge; with --java-sdk the desktop uses it too.
  Sdk::InstallJavaSdk(!options.javaSdk.empty());
  // The framework's weighted pick logs under the SDK's log switch.
  Other::IEnumerableExtensions::SetLogSwitch([] { return Sdk::DebugUtils::IsLog(); });

  // The records' import: each new task day's rewards.
  UI::Task::TaskValueGenerator::Install();
  // The game's imports from the rewards: the rounds' slot machine, the
  // multiplier row, the task claim overlay and the coupon payment.
  UI::Slot::InstallSlotMachine();
  // The cash-out screen, coupons and the withdraw queue; the phone puzzle.
  UI::Cashout::Install();
  UI::Iphone::Install();
  // The prize activity's logic: set-up, tick, switch, listeners, and the
  // slot machine's show and hide for the lucky package.
  Real::Install();
  // Its windows, the flying lucky gift and the countdown font.
  Real::ui::InstallViews();
  // Sharing: the home page's entry and the SDK's sharing reports.
  AppSettings::Fission::Install();
  // Test mode.
  AppSettings::UI::Test::Install();
}

}  // namespace app
