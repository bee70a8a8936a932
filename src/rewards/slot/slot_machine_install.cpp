#include "rewards/slot/slot_machine_install.h"

#include "platform/ui/package.h"
#include "rewards/random/random_item.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_col.h"
#include "rewards/slot/slot_item.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_window.h"
#include "rewards/slot/slot_round_slot.h"

namespace UI::Slot {

void BindSlotClasses() {
  using gui::Package::Bind;
  Bind<SlotItem>(SlotItem::kURL);
  Bind<SlotCol>(SlotCol::kURL);
  Bind<SlotMain>(SlotMain::kURL);
  Bind<UI::RandomWin::RandomItem>(UI::RandomWin::RandomItem::kURL);
  Bind<UI::RandomWin::RandomRow>(UI::RandomWin::RandomRow::kURL);
  Bind<UI::RandomWin::RandomRewardsWindow>(UI::RandomWin::RandomRewardsWindow::kURL);
  Bind<UI::RandomWin::RandomWindowWrapper>(UI::RandomWin::RandomWindowWrapper::kURL);
  Bind<SlotRewardWindow>(SlotRewardWindow::kURL);
}

void InstallSlotMachine() {
  BindSlotClasses();
  UI::Game::RoundSlots::SetFactory(
      [](const UI::Game::RoundSlotContext& context) { return std::make_unique<SlotRoundSlot>(context); });
}

}  // namespace UI::Slot
