/*
 * Wires up the cash-out screens at start-up: it binds the item classes to their package URLs, then
 * fills the hooks through which the game and the other reward screens reach cash-out. The hooks
 * are lambdas without captures, so windows and singletons are fetched when a hook runs, not during
 * Install.
 */
#include "rewards/cashout/cashout_install.h"

#include "game/game_imports.h"
#include "platform/ui/package.h"
#include "platform/ui/window.h"
#include "rewards/cashout/cashout_links.h"
#include "rewards/coupon/coupon_generator.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/quick_queue_util.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/iphone/phone_puzzle_window.h"
#include "rewards/cashout/instruction_window.h"
#include "rewards/cashout/withdraw_window.h"
#include "rewards/cashout/no_fit_item.h"
#include "rewards/cashout/withdraw_detail_com.h"
#include "rewards/cashout/withdraw_detail_item.h"
#include "rewards/cashout/withdraw_limit_item.h"

namespace UI::Cashout {

void Install() {
  using gui::Package::Bind;
  // Binding comes before use: an item created earlier could not come out as its bound class.
  Bind<WithdrawDetailItem>(WithdrawDetailItem::kURL);
  Bind<WithdrawDetailCom>(WithdrawDetailCom::kURL);
  Bind<NoFitItem>(NoFitItem::kURL);
  Bind<WithdrawLimitItem>(WithdrawLimitItem::kURL);

  // The game calls through these slots, so it can reach the withdraw window, coupons and queue
  // without including their headers.
  UI::Game::GameImports& game = UI::Game::Imports();
  game.OpenWithdrawWindow.Install([] { gui::MakeWindow<WithdrawWindow>()->WrapperShow(); });
  game.GetFinalCouponAddCount.Install([] { return Coupon::CouponGenerator::GetFinalCouponAddCount(); });
  game.OnJumpAlertCheck.Install([](bool isJumpReady, const std::string& logTag, std::function<void()> jump,
                                   std::function<void()> notJump) {
    Coupon::QuickQueueUtil::Instance().OnJumpAlertCheck(isJumpReady, logTag, jump, notJump);
  });
  // Install only stores the two Init calls; the coupon and queue singletons are initialised when
  // the game invokes them.
  game.CouponUtilInit.Install([] { Coupon::CouponUtil::Instance().Init(); });
  game.QuickQueueUtilInit.Install([] { Coupon::QuickQueueUtil::Instance().Init(); });
  // The phone card opens the collection (same floor: a direct call).
  CashoutLinks::OpenPhonePuzzle = [] { UI::Iphone::OpenPhonePuzzle(); };
  // The puzzle's help is the withdraw help.
  UI::Iphone::PhonePuzzleWindow::OpenInstruction = [] { InstructionWindow::Open(); };
}

}  // namespace UI::Cashout
