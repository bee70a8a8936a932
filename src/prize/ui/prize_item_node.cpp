/*
 * Binds one list row to a prize id: InitData fills in the picture and name, and UpdateBar reads
 * the prize again from the manager on each progress event. InitData has to run before the other
 * methods, since it sets the manager they use.
 */
#include "prize/ui/prize_item_node.h"

#include <any>
#include <vector>

#include "framework/fui/fgui_ext.h"
#include "platform/ui/progress_bar.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_mgr.h"
#include "prize/real_statis_helper.h"
#include "prize/ui/prize_view_util.h"
#include "prize/ui/real_dialog_fty.h"

namespace Real::ui {

using Tavel::FGUIExt;

void PrizeItemNode::InitData(int id) {
  prizeId = id;
  _manager = &RealMgr::Instance();
  const data::PrizeInfoBean* info = _manager->GetPrizeInfoById(id);
  bar = FGUIExt::GetComponet<gui::ProgressBar>(this, "bar");
  if (info) {
    SetTextAt(this, "title", info->name);
    SetURLAt(this, "iconBtn/icon", info->iconUrl);
  }
  FGUIExt::AddButtonListener(this, "iconBtn", [this] { OnClickIcon(); });
  _manager->AddListener(this, RealEventType::OnProgressChanged, [this](const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The event reaches every listening row with the prize's id as its first argument; a row skips
    // other ids and an argument that is not an int.
    if (const int* id = std::any_cast<int>(&args[0]); id && *id == prizeId) UpdateBar();
  });
  // Fills the bar at once, without waiting for a first event.
  UpdateBar();
}

void PrizeItemNode::UpdateBar() {
  // The view model is refreshed on every read.
  const data::PrizeInfoBean* info = _manager->GetPrizeInfoById(prizeId);
  if (!info || !bar) return;
  bar->SetValue(info->curProgress);
  SetTextAt(bar, "title", info->curProgressStr);
}

void PrizeItemNode::OnClickIcon() {
  const data::PrizeInfoBean* info = _manager->GetPrizeInfoById(prizeId);
  RealStatisHelper::OnClickPrizeItem(prizeId, info ? info->curCount : 0.0f);
  if (_manager->AllowRedeemPrize(prizeId))
    RealDialogFty::OpenPrizeRedeemDialog(prizeId);
  else
    RealDialogFty::OpenPrizeInfoDialog(prizeId);
}

void PrizeItemNode::OnDispose() {
  // The listener captures this row, so it is removed before the row goes. The manager is null if
  // InitData never ran.
  if (_manager) _manager->RemoveListener(this);
  gui::Component::OnDispose();
}

}  // namespace Real::ui
