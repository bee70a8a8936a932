/*
 * Connects the sharing manager to the game and the SDK by filling entries of their import tables
 * with small forwarding lambdas. Calls from the game and reports from the SDK thus end in the same
 * manager object. Install replaces the manager before it fills the entries, and Uninstall clears
 * the entries before it drops the manager.
 */
#include "sharing/fission_install.h"

#include "game/game_imports.h"
#include "sdk/sdk_imports.h"
#include "sharing/fission_mgr.h"

namespace AppSettings::Fission {

namespace {

// Looked up at each call and not captured, so the lambdas keep no reference to a manager that
// ResetInstance has destroyed.
FissionMgr& Mgr() { return FissionMgr::instance(); }

}  // namespace

void Install() {
  FissionMgr::ResetInstance();
  UI::Game::GameImports& imports = UI::Game::Imports();
  imports.FissionCheckInit.Install([] { Mgr().CheckInit(); });
  imports.FissionStartShareScene.Install([] { Mgr().StartShareScene(); });
  imports.FissionAddRewardEffect.Install([](std::function<void()> effect) { Mgr().AddFissionRewardEffect(std::move(effect)); });
  imports.FissionAddSwitchListener.Install(
      [](const void* owner, std::function<void()> refresh) { Mgr().AddSwitchListener(owner, std::move(refresh)); });
  imports.FissionRemoveSwitchListener.Install([](const void* owner) { Mgr().RemoveSwitchListener(owner); });
  imports.FissionShowEnter.Install([] { return Mgr().ShowEnter(); });
  imports.FissionShowIconRed.Install([] { return Mgr().ShowIconRed(); });
  imports.FissionShowTargetRewardVal.Install([] { return Mgr().ShowTargetRewardVal(); });
  imports.FissionClickEnterIcon.Install([] { Mgr().ClickEnterIcon(); });
  imports.FissionOnShowEnterIcon.Install([] { Mgr().OnShowEnterIcon(); });
  imports.FissionSecondTick.Install([](bool isPlayGaming) {
    FissionMgr& mgr = Mgr();
    // Stored before the tick, because the tick may reach CheckShare, which reads the flag.
    mgr._isPlayGaming = isPlayGaming;
    mgr.OnSecondTick();
  });

  Sdk::SdkImports& sdk = Sdk::Imports();
  sdk.ShowShareReward.Install([](int rewardType, double rewardVal) { Mgr().ShowShareReward(rewardType, rewardVal); });
  sdk.OnShareSwitchStateChange.Install([](bool fission, bool cross, int rewardType, double targetRewardVal) {
    Mgr().OnShareSwitchStateChange(fission, cross, rewardType, targetRewardVal);
  });
}

void Uninstall() {
  // The entries go first: a call forwarded after the reset would create a new manager through
  // instance().
  UI::Game::Imports().sharing.Uninstall();
  Sdk::Imports().sharing.Uninstall();
  FissionMgr::ResetInstance();
}

}  // namespace AppSettings::Fission
