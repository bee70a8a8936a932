#include "game/game_imports.h"

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

namespace {

std::unique_ptr<RoundSlot> StandInRoundSlot(const RoundSlotContext& context) {
  return std::make_unique<StandInSlot>(context);
}

std::unique_ptr<Window::AddBallRow> StandInAddBallRow(gui::Component* row) {
  return std::make_unique<Window::StandInRow>(row);
}

gui::Owned<gui::Component> NoTaskClaimOverlay(const UI::Task::TaskRewardMeta&, UI::Main::HeaderNavBar*,
                                              std::function<void()>) {
  return {};
}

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

}  // namespace

GameImports::GameImports()
    : CreateRoundSlot(entries, "CreateRoundSlot", StandInRoundSlot),
      CreateAddBallRow(entries, "CreateAddBallRow", StandInAddBallRow),
      CreateTaskClaimOverlay(entries, "CreateTaskClaimOverlay", NoTaskClaimOverlay),
      GetFinalCouponAddCount(entries, "GetFinalCouponAddCount", [] { return 0; }),
      AddCoupon(entries, "AddCoupon", CreditCoupons),
      OnJumpAlertCheck(entries, "OnJumpAlertCheck",
                       [](bool, const std::string&, std::function<void()>, std::function<void()>) {}),
      CouponUtilInit(entries, "CouponUtilInit",
                     [] { Sdk::DebugUtils::Log("CouponUtil stand-in: Init (coupons not built yet)"); }),
      QuickQueueUtilInit(entries, "QuickQueueUtilInit",
                         [] { Sdk::DebugUtils::Log("QuickQueueUtil stand-in: Init (withdraw queue not built yet)"); }),
      PrizeCheckInit(entries, "PrizeCheckInit", [] { LogNoPrize("CheckInit"); }),
      PrizeOnSecondTick(entries, "PrizeOnSecondTick", [] {}),
      PrizeAddListener(entries, "PrizeAddListener",
                       [](const void*, Real::RealEventType, Real::RealCallBack) { LogNoPrize("AddListener"); }),
      PrizeRemoveListener(entries, "PrizeRemoveListener", [](const void*) {}),
      PrizeIsFunOpen(entries, "PrizeIsFunOpen", [] { return false; }),
      PrizeIsActivityStarted(entries, "PrizeIsActivityStarted", [] { return false; }),
      OpenRealRewardMainWindow(entries, "OpenRealRewardMainWindow",
                               [](int openType) {
                                 Sdk::DebugUtils::Log("The prize module is not installed: no main prize window (open type {})",
                                                      openType);
                               }),
      OpenRealRewardPreviewWindow(entries, "OpenRealRewardPreviewWindow",
                                  [] { LogNoPrize("OpenRealRewardPreviewWindow"); }),
      PrizeOnSlotShow(entries, "PrizeOnSlotShow", [] {}),
      PrizeOnSlotHide(entries, "PrizeOnSlotHide", [] {}),
      OpenWithdrawWindow(entries, "OpenWithdrawWindow", [] { LogOpen("WithdrawWindow"); }),
      OpenPhonePuzzleWindow(entries, "OpenPhonePuzzleWindow", [] { Sdk::DebugUtils::Log("HomePage: the phone puzzle is not installed"); }),
      OpenSettingsWindow(entries, "OpenSettingsWindow", [] { LogOpen("SettingsWindow"); }),
      OpenGamInstructionsWindow(entries, "OpenGamInstructionsWindow",
                                [](Window::RuleIndex ruleIndex) {
                                  Sdk::DebugUtils::Log("GamInstructionsWindow stand-in: not built yet (section {})",
                                                       static_cast<int>(ruleIndex));
                                }),
      OpenTestModeWindow(entries, "OpenTestModeWindow",
                         [] { Sdk::DebugUtils::Log("GamePage: test mode window not available"); }),
      ShowRate(entries, "ShowRate",
               [](const std::string& where) {
                 Sdk::DebugUtils::Log("RateUtil stand-in: ShowRate({}) - rating prompt not built yet", where);
               }),
      FissionCheckInit(entries, "FissionCheckInit", [] { LogNoSharing("CheckInit"); }),
      FissionStartShareScene(entries, "FissionStartShareScene", [] { LogNoSharing("StartShareScene"); }),
      FissionAddRewardEffect(entries, "FissionAddRewardEffect",
                             [](std::function<void()>) { LogNoSharing("AddFissionRewardEffect"); }),
      FissionAddSwitchListener(entries, "FissionAddSwitchListener",
                               [](const void*, std::function<void()>) { LogNoSharing("AddSwitchListener"); }),
      FissionRemoveSwitchListener(entries, "FissionRemoveSwitchListener", [](const void*) {}),
      FissionShowEnter(entries, "FissionShowEnter", [] { return false; }),
      FissionShowIconRed(entries, "FissionShowIconRed", [] { return false; }),
      FissionShowTargetRewardVal(entries, "FissionShowTargetRewardVal", [] { return std::string(); }),
      FissionClickEnterIcon(entries, "FissionClickEnterIcon", [] { LogNoSharing("ClickEnterIcon"); }),
      FissionOnShowEnterIcon(entries, "FissionOnShowEnterIcon", [] { LogNoSharing("OnShowEnterIcon"); }),
      FissionSecondTick(entries, "FissionSecondTick", [](bool) {}) {}

GameImports& Imports() {
  static GameImports imports;
  return imports;
}

void ResetImports() {
  for (Tavel::ImportEntryBase* entry : Imports().entries) entry->Uninstall();
}

}  // namespace UI::Game
