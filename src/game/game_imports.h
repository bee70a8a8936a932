#pragma once
// Everything the game calls in the modules built on top of it (the slot
// machine, cash-out, the phone puzzle, prize, test mode, sharing), in one
// table, grouped by the module that fills them. The game never includes
// those modules: it calls these entries, and each module fills its own group
// in its Install(), which the app calls once at start-up. Until a module
// does, the entry's default answers the way the missing module's stand-in
// did: a log line, no coupons, the prize switch off, a slot machine that
// closes itself again. What the game offers itself is called directly.
#include <functional>
#include <memory>
#include <string>

#include "framework/import_entry.h"
#include "game/dialogs/add_ball_row.h"
#include "game/real_event_type.h"
#include "game/round/round_slot.h"
#include "game/task/task_reward_meta.h"
#include "platform/ui/component.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Game {

struct GameImports : Tavel::ImportTable {
  GameImports();

  // ---- the slot machine (rewards/slot: UI::Slot::InstallSlotMachine)
  Tavel::ImportGroup slot;
  // The round page's machine. Default: a stand-in that closes again with
  // "resume" 0.5 s after each spin.
  Tavel::ImportEntry<std::unique_ptr<RoundSlot>(const RoundSlotContext& context)> CreateRoundSlot;
  // The driver of the extra-ball dialog's row component; null when the
  // component is not the row it drives. Default: a stand-in that shows the
  // value on the middle cell and rests 0.4 s after the stop.
  Tavel::ImportEntry<std::unique_ptr<Window::AddBallRow>(gui::Component* row)> CreateAddBallRow;
  // The overlay that claims a multipliable task reward (SetMeta with the bar,
  // onHide once when done); null when it cannot. Default: null, so the
  // reward is paid directly.
  Tavel::ImportEntry<gui::Owned<gui::Component>(const UI::Task::TaskRewardMeta& meta, UI::Main::HeaderNavBar* navBar,
                                                std::function<void()> onHide)>
      CreateTaskClaimOverlay;
  // Credits granted coupons. Default: to the reward record and the round's
  // tally.
  Tavel::ImportEntry<void(int couponAddValue)> AddCoupon;

  // ---- coupons, the withdraw queue and the cash-out screen
  // (rewards/cashout: UI::Cashout::Install)
  Tavel::ImportGroup cashout;
  // Coupons a reward grants now; default 0 (none).
  Tavel::ImportEntry<int()> GetFinalCouponAddCount;
  // The cash-out reminder's once-a-second check: calls jump or notJump.
  // Default: neither (no reminder).
  Tavel::ImportEntry<void(bool isJumpReady, const std::string& logTag, std::function<void()> jump,
                          std::function<void()> notJump)>
      OnJumpAlertCheck;
  // The coupon and queue set-ups (start-up and each "fun_bingo" delivery).
  // Default: a log line each.
  Tavel::ImportEntry<void()> CouponUtilInit;
  Tavel::ImportEntry<void()> QuickQueueUtilInit;
  // The cash-out screen (the top bar's balances). Default: a log line.
  Tavel::ImportEntry<void()> OpenWithdrawWindow;

  // ---- the phone puzzle (rewards/iphone: UI::Iphone::Install)
  Tavel::ImportGroup phonePuzzle;
  // Its window (the home page's "iphone_btn"). Default: a log line.
  Tavel::ImportEntry<void()> OpenPhonePuzzleWindow;

  // ---- the prize activity's logic (prize: Real::Install)
  // Defaults: the module is not installed: set-up and listeners log, the
  // tick does nothing, the switch stays off.
  Tavel::ImportGroup prize;
  Tavel::ImportEntry<void()> PrizeCheckInit;
  Tavel::ImportEntry<void()> PrizeOnSecondTick;
  Tavel::ImportEntry<void(const void* objKey, Real::RealEventType eventKey, Real::RealCallBack callBack)>
      PrizeAddListener;
  Tavel::ImportEntry<void(const void* objKey)> PrizeRemoveListener;
  Tavel::ImportEntry<bool()> PrizeIsFunOpen;
  Tavel::ImportEntry<bool()> PrizeIsActivityStarted;
  // The round's slot machine shows / has slid out ("OnSlotFinish" raised):
  // the flying lucky package freezes and hides / goes on. Default: nothing.
  Tavel::ImportEntry<void()> PrizeOnSlotShow;
  Tavel::ImportEntry<void()> PrizeOnSlotHide;

  // ---- the prize windows (prize/ui: Real::ui::InstallViews)
  // Defaults: a log line each.
  Tavel::ImportGroup prizeViews;
  Tavel::ImportEntry<void(int openType)> OpenRealRewardMainWindow;
  Tavel::ImportEntry<void()> OpenRealRewardPreviewWindow;

  // ---- test mode (testmode: AppSettings::UI::Test::Install)
  Tavel::ImportGroup testMode;
  // The developer window (the round page's "testBtn"). Default: a log line.
  Tavel::ImportEntry<void()> OpenTestModeWindow;

  // ---- sharing (sharing: AppSettings::Fission::Install)
  Tavel::ImportGroup sharing;
  // The main scene's start of sharing, its reward effect and its entry
  // refresh keyed by owner. Defaults: a log line each (sharing not there).
  Tavel::ImportEntry<void()> FissionCheckInit;
  Tavel::ImportEntry<void()> FissionStartShareScene;
  Tavel::ImportEntry<void(std::function<void()> effect)> FissionAddRewardEffect;
  Tavel::ImportEntry<void(const void* owner, std::function<void()> refresh)> FissionAddSwitchListener;
  Tavel::ImportEntry<void(const void* owner)> FissionRemoveSwitchListener;
  // The entry's state: shown, red dot, title. Defaults: hidden, no dot, "".
  Tavel::ImportEntry<bool()> FissionShowEnter;
  Tavel::ImportEntry<bool()> FissionShowIconRed;
  Tavel::ImportEntry<std::string()> FissionShowTargetRewardVal;
  // The entry pressed, the entry turned visible. Defaults: a log line.
  Tavel::ImportEntry<void()> FissionClickEnterIcon;
  Tavel::ImportEntry<void()> FissionOnShowEnterIcon;
  // The main scene's once-a-second sharing tick, told whether a round is
  // being played. Default: nothing (sharing never started).
  Tavel::ImportEntry<void(bool isPlayGaming)> FissionSecondTick;
};

// The one table.
GameImports& Imports();
// Every entry back to its default (tests).
void ResetImports();

}  // namespace UI::Game
