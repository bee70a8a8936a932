#include "rewards/slot/slot_machine_install.h"

#include "game/dialogs/add_ball_row.h"
#include "game/dialogs/round_coupons.h"
#include "game/task/task_reward_claim.h"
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
#include "rewards/slot/stand_ins/coupon_generator.h"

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

  // The game module cannot link the rewards module (it is built on it), so
  // the round dialogs and the task claims reach the multiplier row and
  // window through these seams.
  UI::Game::Window::AddBallRows::SetFactory(
      UI::Game::Window::AddBallRows::DriverFor<UI::RandomWin::RandomRow>());
  UI::Game::Window::RoundCoupons::Install([] { return Coupon::CouponGenerator::GetFinalCouponAddCount(); },
                                          [](int n) { UI::RandomWin::RandomWindowWrapper::AddCoupon(n); });
  UI::Task::TaskRewardClaim::SetOverlayFactory(
      [](const UI::Task::TaskRewardMeta& m, UI::Main::HeaderNavBar* bar, std::function<void()> onHide) {
        auto w = gui::Package::CreateObjectAs<UI::RandomWin::RandomWindowWrapper>("random", "randomWindowWrapper");
        if (!w) return gui::Owned<gui::Component>();
        w->SetMeta(UI::Slot::SlotMeta(m.id, m.type, m.weight, m.num, m.value), bar);
        w->OnWrapperHide = [onHide](bool) {
          if (onHide) onHide();
        };
        return gui::Owned<gui::Component>(w.release());
      });
}

}  // namespace UI::Slot
