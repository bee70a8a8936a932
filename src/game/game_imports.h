#pragma once
// Everything the game calls in the modules built on top of it (rewards with
// cash-out and the phone puzzle, prize, test mode, sharing), in one table.
// The game never includes those modules: it calls these entries, and each
// module fills its own in its Install(), which the app calls once at
// start-up. An entry no module filled (a test world without that module)
// answers with its default: a log line, no coupons, the prize switch off, a
// slot machine that closes itself again.
#include <functional>
#include <memory>
#include <string>

#include "framework/import_entry.h"
#include "game/dialogs/add_ball_row.h"
#include "game/real_event_type.h"
#include "game/round/round_slot.h"
#include "game/rule_index.h"
#include "game/task/task_reward_meta.h"
#include "platform/ui/component.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Game {

struct GameImports {
  GameImports();

  // Every entry below, in this order.
  Tavel::ImportList entries;

  // ---- the slot machine (rewards)
  // The round page's machine. Default: a stand-in that closes again with
  // "resume" 0.5 s after each spin.
  Tavel::ImportEntry<std::unique_ptr<RoundSlot>(const RoundSlotContext& context)> CreateRoundSlot;

  // ---- the multiplier row (rewards)
  // The driver of the extra-ball dialog's row component; null when the
  // component is not the row it drives. Default: a stand-in that shows the
  // value on the middle cell and rests 0.4 s after the stop.
  Tavel::ImportEntry<std::unique_ptr<Window::AddBallRow>(gui::Component* row)> CreateAddBallRow;

  // ---- the task claim overlay (rewards)
  // The overlay that claims a multipliable task reward (SetMeta with the bar,
  // onHide once when done); null when it cannot. Default: null, so the
  // reward is paid directly.
  Tavel::ImportEntry<gui::Owned<gui::Component>(const UI::Task::TaskRewardMeta& meta, UI::Main::HeaderNavBar* navBar,
                                                std::function<void()> onHide)>
      CreateTaskClaimOverlay;

  // ---- coupons and the withdraw queue (cash-out)
  // Coupons a reward grants now; default 0 (none).
  Tavel::ImportEntry<int()> GetFinalCouponAddCount;
  // Credits granted coupons. Default: to the reward record and the round's
  // tally.
  Tavel::ImportEntry<void(int couponAddValue)> AddCoupon;
  // The cash-out reminder's once-a-second check: calls jump or notJump.
  // Default: neither (no reminder).
  Tavel::ImportEntry<void(bool isJumpReady, const std::string& logTag, std::function<void()> jump,
                          std::function<void()> notJump)>
      OnJumpAlertCheck;
  // The coupon and queue set-ups (start-up and each "fun_bingo" delivery).
  // Default: a log line each.
  Tavel::ImportEntry<void()> CouponUtilInit;
  Tavel::ImportEntry<void()> QuickQueueUtilInit;

  // ---- the prize module
  // Defaults: the module is not installed: set-up and listeners log, the
  // tick does nothing, the switch stays off, the windows log.
  Tavel::ImportEntry<void()> PrizeCheckInit;
  Tavel::ImportEntry<void()> PrizeOnSecondTick;
  Tavel::ImportEntry<void(const void* objKey, Real::RealEventType eventKey, Real::RealCallBack callBack)>
      PrizeAddListener;
  Tavel::ImportEntry<void(const void* objKey)> PrizeRemoveListener;
  Tavel::ImportEntry<bool()> PrizeIsFunOpen;
  Tavel::ImportEntry<bool()> PrizeIsActivityStarted;
  Tavel::ImportEntry<void(int openType)> OpenRealRewardMainWindow;
  Tavel::ImportEntry<void()> OpenRealRewardPreviewWindow;
  // The round's slot machine shows / has slid out ("OnSlotFinish" raised):
  // the flying lucky package freezes and hides / goes on. Default: nothing.
  Tavel::ImportEntry<void()> PrizeOnSlotShow;
  Tavel::ImportEntry<void()> PrizeOnSlotHide;

  // ---- windows of other modules; each default logs and shows nothing
  // The cash-out screen (the top bar's balances).
  Tavel::ImportEntry<void()> OpenWithdrawWindow;
  // The phone-puzzle window (the home page's "iphone_btn").
  Tavel::ImportEntry<void()> OpenPhonePuzzleWindow;
  // The settings (the top bar's "setting_icon").
  Tavel::ImportEntry<void()> OpenSettingsWindow;
  // The help window scrolled to a section.
  Tavel::ImportEntry<void(Window::RuleIndex ruleIndex)> OpenGamInstructionsWindow;
  // The developer window (the round page's "testBtn").
  Tavel::ImportEntry<void()> OpenTestModeWindow;

  // ---- the rating prompt
  // Shows the prompt when it is due; `where` is "game" or "task". Default:
  // a log line.
  Tavel::ImportEntry<void(const std::string& where)> ShowRate;

  // ---- sharing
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
