/*
 * Connects the game's prize entries to RealMgr and gives tests a reset of the singletons behind
 * them. The callbacks look up RealMgr::Instance() on each call instead of capturing it, so they
 * need no new Install after ResetForTests.
 */
#include "prize/prize_install.h"

#include "framework/fui/fui_mgr.h"
#include "framework/fui/fui_package.h"
#include "game/game_imports.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_func_controller.h"
#include "prize/real_mgr.h"

namespace Real {

void Install() {
  UI::Game::GameImports& game = UI::Game::Imports();
  game.PrizeCheckInit.Install([] { RealMgr::Instance().CheckInit(); });
  game.PrizeOnSecondTick.Install([] { RealMgr::Instance().OnSecondTick(); });
  game.PrizeAddListener.Install([](const void* objKey, RealEventType eventKey, RealCallBack callBack) {
    RealMgr::Instance().AddListener(objKey, eventKey, std::move(callBack));
  });
  game.PrizeRemoveListener.Install([](const void* objKey) { RealMgr::Instance().RemoveListener(objKey); });
  game.PrizeIsFunOpen.Install([] {
    RealMgr& mgr = RealMgr::Instance();
    // Without a FuncController the answer is false, so the feature reads as closed until the
    // presenter has one.
    return mgr.FuncController && mgr.FuncController->IsFunOpen();
  });
  game.PrizeIsActivityStarted.Install([] {
    RealMgr& mgr = RealMgr::Instance();
    return mgr.FuncController && mgr.FuncController->IsActivityStarted();
  });
  game.PrizeOnSlotShow.Install([] {
    // The shown state is kept in the manager, so a show that arrives while there is none is
    // dropped, not remembered.
    if (Real::LuckyPackageMgr* lucky = RealMgr::Instance().LuckyPackageMgr) lucky->OnSlotShow();
  });
  game.PrizeOnSlotHide.Install([] {
    if (Real::LuckyPackageMgr* lucky = RealMgr::Instance().LuckyPackageMgr) lucky->OnSlotHide();
  });
}

void ResetForTests() {
  RealMgr::ResetInstanceForTests();
  Tavel::FUIMgr::ResetInstanceForTests();
  Tavel::FUIPackage::ResetForTests();
}

}  // namespace Real
