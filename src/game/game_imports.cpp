/*
 * Fills the game's table of replaceable functions with defaults, so the game can call into
 * rewards, prizes and sharing before those modules have put in their own. Entries belong to named
 * groups, and callers reach them through the single table that Imports returns. The defaults
 * either do a reduced job, log the call, or give a neutral answer such as false, 0 or an empty
 * string. A caller therefore needs no check for an installed module, but must cope with an action
 * that does nothing.
 */
#include "game/game_imports.h"

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

namespace {

// The slot and the row below are real objects, so callers get something to work with even before
// the rewards group is installed.
std::unique_ptr<RoundSlot> StandInRoundSlot(const RoundSlotContext& context) {
  return std::make_unique<StandInSlot>(context);
}

std::unique_ptr<Window::AddBallRow> StandInAddBallRow(gui::Component* row) {
  return std::make_unique<Window::StandInRow>(row);
}

// An empty result means there is no overlay. The callback is dropped without being run, so a
// caller that waits for it has to test the result first.
gui::Owned<gui::Component> NoTaskClaimOverlay(const UI::Task::TaskRewardMeta&, UI::Main::HeaderNavBar*,
                                              std::function<void()>) {
  return {};
}

// Two separate bookings: the reward record holds the player's coupons, the tally lists the round's
// winnings. Crediting 5 coupons adds 5 to each.
void CreditCoupons(int couponAddValue) {
  if (Data::RewardData* reward = Data::DataMgr::Instance().Reward) {
    reward->AddCoupon(Data::RewardFrom::SlotMachine, couponAddValue);
  } else {
    engine::Log::Error("GameImports: no reward record, {} coupons not added", couponAddValue);
  }
  Data::GameRewardMgr::AddReward(Constant::RewardType::RewardTypeCoupon, couponAddValue);
}

void LogNoPrize(const char* call) { Sdk::DebugUtils::Log("The prize module is not installed: {} does nothing", call); }

void LogNoSharing(const char* call) { Sdk::DebugUtils::Log("Sharing is not installed: {} does nothing", call); }

void LogOpen(const char* window) { Sdk::DebugUtils::Log("{} stand-in: not built yet", window); }

void LogNotInstalled(const char* window) { Sdk::DebugUtils::Log("{} is not installed", window); }

}  // namespace

// Each entry takes its group, its name and its default. Members are initialised in the order the
// class declares them, not in the order written here, so a group has to be declared ahead of its
// entries. Defaults that receive callbacks, such as OnJumpAlertCheck, PrizeAddListener and
// FissionAddRewardEffect, never run them; no caller may depend on the callback to go on.
// PrizeOnSecondTick and FissionSecondTick stay silent, unlike most actions here, as a log line
// there would repeat with each tick.
GameImports::GameImports()
    : slot(*this, "rewards/slot"),
      CreateRoundSlot(slot, "CreateRoundSlot", StandInRoundSlot),
      CreateAddBallRow(slot, "CreateAddBallRow", StandInAddBallRow),
      CreateTaskClaimOverlay(slot, "CreateTaskClaimOverlay", NoTaskClaimOverlay),
      AddCoupon(slot, "AddCoupon", CreditCoupons),
      cashout(*this, "rewards/cashout"),
      GetFinalCouponAddCount(cashout, "GetFinalCouponAddCount", [] { return 0; }),
      OnJumpAlertCheck(cashout, "OnJumpAlertCheck",
                       [](bool, const std::string&, std::function<void()>, std::function<void()>) {}),
      CouponUtilInit(cashout, "CouponUtilInit",
                     [] { Sdk::DebugUtils::Log("CouponUtil stand-in: Init (coupons not built yet)"); }),
      QuickQueueUtilInit(cashout, "QuickQueueUtilInit",
                         [] { Sdk::DebugUtils::Log("QuickQueueUtil stand-in: Init (withdraw queue not built yet)"); }),
      OpenWithdrawWindow(cashout, "OpenWithdrawWindow", [] { LogOpen("WithdrawWindow"); }),
      phonePuzzle(*this, "rewards/iphone"),
      OpenPhonePuzzleWindow(phonePuzzle, "OpenPhonePuzzleWindow",
                            [] { Sdk::DebugUtils::Log("HomePage: the phone puzzle is not installed"); }),
      prize(*this, "prize"),
      PrizeCheckInit(prize, "PrizeCheckInit", [] { LogNoPrize("CheckInit"); }),
      PrizeOnSecondTick(prize, "PrizeOnSecondTick", [] {}),
      PrizeAddListener(prize, "PrizeAddListener",
                       [](const void*, Real::RealEventType, Real::RealCallBack) { LogNoPrize("AddListener"); }),
      PrizeRemoveListener(prize, "PrizeRemoveListener", [](const void*) {}),
      PrizeIsFunOpen(prize, "PrizeIsFunOpen", [] { return false; }),
      PrizeIsActivityStarted(prize, "PrizeIsActivityStarted", [] { return false; }),
      PrizeOnSlotShow(prize, "PrizeOnSlotShow", [] {}),
      PrizeOnSlotHide(prize, "PrizeOnSlotHide", [] {}),
      prizeViews(*this, "prize/ui"),
      OpenRealRewardMainWindow(prizeViews, "OpenRealRewardMainWindow",
                               [](int openType) {
                                 Sdk::DebugUtils::Log("The prize module is not installed: no main prize window (open type {})",
                                                      openType);
                               }),
      OpenRealRewardPreviewWindow(prizeViews, "OpenRealRewardPreviewWindow",
                                  [] { LogNoPrize("OpenRealRewardPreviewWindow"); }),
      testMode(*this, "testmode"),
      OpenTestModeWindow(testMode, "OpenTestModeWindow", [] { LogNotInstalled("TestModeWindow"); }),
      sharing(*this, "sharing"),
      FissionCheckInit(sharing, "FissionCheckInit", [] { LogNoSharing("CheckInit"); }),
      FissionStartShareScene(sharing, "FissionStartShareScene", [] { LogNoSharing("StartShareScene"); }),
      FissionAddRewardEffect(sharing, "FissionAddRewardEffect",
                             [](std::function<void()>) { LogNoSharing("AddFissionRewardEffect"); }),
      FissionAddSwitchListener(sharing, "FissionAddSwitchListener",
                               [](const void*, std::function<void()>) { LogNoSharing("AddSwitchListener"); }),
      FissionRemoveSwitchListener(sharing, "FissionRemoveSwitchListener", [](const void*) {}),
      FissionShowEnter(sharing, "FissionShowEnter", [] { return false; }),
      FissionShowIconRed(sharing, "FissionShowIconRed", [] { return false; }),
      FissionShowTargetRewardVal(sharing, "FissionShowTargetRewardVal", [] { return std::string(); }),
      FissionClickEnterIcon(sharing, "FissionClickEnterIcon", [] { LogNoSharing("ClickEnterIcon"); }),
      FissionOnShowEnterIcon(sharing, "FissionOnShowEnterIcon", [] { LogNoSharing("OnShowEnterIcon"); }),
      FissionSecondTick(sharing, "FissionSecondTick", [](bool) {}) {}

// The table is built at the first call, which C++ makes happen once even with several threads, and
// lives until the program ends. All callers share it, so a function installed by one is seen by
// the others.
GameImports& Imports() {
  static GameImports imports;
  return imports;
}

// Works on the same table and does not replace the object, so references already taken from
// Imports stay valid.
void ResetImports() { Imports().Uninstall(); }

}  // namespace UI::Game
