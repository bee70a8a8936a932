// The UI packages of the main scene and the classes bound to their items.
// "base" and "slot" were added by the loading scene already and are added
// again (a second reference); "main" belongs to the scene panel.
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/home/home_page.h"
#include "game/main/game_script.h"
#include "game/main/header_nav_bar.h"
#include "game/rate/star_com.h"
#include "game/round/round_bindings.h"
#include "game/task/task_item.h"
#include "game/task/task_status_btn.h"
#include "platform/ui/package.h"

namespace UI::Main {

void GameScript::RegisterPackages() {
  using gui::Package::AddPackage;
  using gui::Package::Bind;

  // 1
  AddPackage("game");
  // The round page, its cards, grids and power-up bar.
  UI::Game::BindRoundClasses();
  Bind<UI::Home::HomePage>(UI::Home::HomePage::kURL);
  Bind<HeaderNavBar>(HeaderNavBar::kURL);

  // 2
  AddPackage("task");
  Bind<UI::Task::TaskStatusBtn>(UI::Task::TaskStatusBtn::kURL);
  Bind<UI::Task::TaskItem>(UI::Task::TaskItem::kURL);
  // 3: "ui://iphone/puzzleRewardWindow", "ui://iphone/puzzleClaimWindow",
  // "ui://iphone/puzzleClaimWindowBig" with the phone puzzle.
  AddPackage("iphone");
  // 4
  AddPackage("setting");
  // 5
  AddPackage("base");
  Bind<UI::Base::BaseDialogUi>("ui://base/baseDialog1");
  Bind<UI::Base::BaseDialogUi2>("ui://base/baseDialog2");
  Bind<UI::Base::BaseDialogBtn1>("ui://base/baseDialogBtn1");
  // 6: "ui://slot/slotItem", "ui://slot/slotCol", "ui://slot/slotMain" with
  // the slot machine.
  AddPackage("slot");
  // 7: "ui://withdraw/withdrawDetailItem", "ui://withdraw/withdrawDetailCom",
  // "ui://withdraw/noFitItem", "ui://withdraw/withdrawLimit" with cash-out.
  AddPackage("withdraw");
  // 8
  AddPackage("rate");
  Bind<UI::Rate::StarCom>(UI::Rate::StarCom::kURL);
  // 9: "ui://random/randomItem", "ui://random/randomRow",
  // "ui://random/randomRewardsWindow", "ui://random/randomWindowWrapper"
  // with the multiplier spin.
  AddPackage("random");
  // 10
  AddPackage("Coupon");
}

}  // namespace UI::Main
