/*
 * Connects the rewards code to the package system and to the game's import table.
 * InstallSlotMachine binds the component classes first and then fills the table's entries. The
 * machine and the claim overlay are created only when the game calls those entries, and by then
 * the bindings must exist for the typed CreateObjectAs calls.
 */
#include "rewards/slot/slot_machine_install.h"

#include "game/game_imports.h"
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
  UI::Game::GameImports& imports = UI::Game::Imports();
  imports.CreateRoundSlot.Install(
      [](const UI::Game::RoundSlotContext& context) { return std::make_unique<SlotRoundSlot>(context); });
  imports.CreateAddBallRow.Install(UI::Game::Window::AddBallRows::DriverFor<UI::RandomWin::RandomRow>());
  // The claim flow credits every granted coupon; how many a reward grants
  // stays the game's default (none) until the coupon activity fills it in.
  imports.AddCoupon.Install([](int couponAddValue) { UI::RandomWin::RandomWindowWrapper::AddCoupon(couponAddValue); });
  imports.CreateTaskClaimOverlay.Install(
      [](const UI::Task::TaskRewardMeta& m, UI::Main::HeaderNavBar* bar, std::function<void()> onHide) {
        auto w = gui::Package::CreateObjectAs<UI::RandomWin::RandomWindowWrapper>("random", "randomWindowWrapper");
        // An empty handle tells the caller that there is no overlay. onHide is not called in that
        // case.
        if (!w) return gui::Owned<gui::Component>();
        w->SetMeta(UI::Slot::SlotMeta(m.id, m.type, m.weight, m.num, m.value), bar);
        // onHide is captured by value so that it lasts as long as the overlay. The wrapper's
        // resume flag is dropped because onHide takes no argument.
        w->OnWrapperHide = [onHide](bool) {
          if (onHide) onHide();
        };
        // release() moves ownership from the typed handle to the base one, so there is a single
        // owner throughout.
        return gui::Owned<gui::Component>(w.release());
      });
}

}  // namespace UI::Slot
