#include "app/modules.h"

#include "game/rate/rate_util.h"
#include "game/settings/settings_install.h"
#include "game/task/task_value_generator.h"
#include "prize/prize_install.h"
#include "prize/ui/prize_ui_install.h"
#include "rewards/cashout/cashout_install.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/slot/slot_machine_install.h"
#include "sharing/fission_install.h"
#include "testmode/test_mode_install.h"

namespace app {

void InstallModules() {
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
  // The settings and instructions windows, the rating prompt, test mode.
  UI::Game::Window::InstallSettings();
  Util::RateUtil::Install();
  AppSettings::UI::Test::Install();
}

}  // namespace app
