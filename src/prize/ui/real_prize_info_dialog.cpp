/*
 * Shows one prize and lets the player swipe through its pictures. OnInit takes the prize id from
 * the window's data, fills in the texts and pictures, and attaches the gesture last; each accepted
 * swipe moves flingCount within 1 to iconCount and sets the picture, arrow and dot pages from it.
 * With an unknown id the window keeps only its close button.
 */
#include "prize/ui/real_prize_info_dialog.h"

#include <cmath>

#include "framework/fui/fgui_ext.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/swipe.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"
#include "prize/ui/prize_view_util.h"

namespace Real::ui {

using Tavel::FGUIExt;

namespace {
constexpr float kSwipeDistance = 100;
constexpr float kMinSwipeSpeed = 100;
}  // namespace

// Defined here because the unique_ptr member needs the complete SwipeGesture type, which the
// header only declares.
RealPrizeInfoDialog::RealPrizeInfoDialog() = default;
RealPrizeInfoDialog::~RealPrizeInfoDialog() = default;

void RealPrizeInfoDialog::OnInit() {
  Tavel::FWindow::OnInit();
  _manager = &RealMgr::Instance();
  prizeId = UserData<int>(0);
  gui::Component* content = contentPane();
  FGUIExt::AddButtonListener(content, "m_btnClose", [this] { Close(); });
  const data::PrizeInfoBean* info = _manager->GetPrizeInfoById(prizeId);
  if (!info) return;
  SetTextAt(content, "title", info->name);
  if (auto* bar = FGUIExt::GetComponet<gui::ProgressBar>(content, "bar")) {
    bar->SetValue(info->curProgress);
    SetTextAt(bar, "title", info->curProgressStr);
  }
  iconCount = info->iconCount;
  // The first picture has a full address of its own; the others add their number to a common
  // prefix, so picture 3 is iconUrl2 followed by "3".
  for (int i = 1; i <= iconCount; ++i)
    SetURLAt(content, "icon" + std::to_string(i), i == 1 ? info->iconUrl : info->iconUrl2 + std::to_string(i));
  tabNode = FGUIExt::GetChild(content, iconCount == 2 ? "tabNode2" : "tabNode3");
  if (iconCount == 1) SetPageAt(content, "", "arrow", "hide");
  SetPageAt(content, "", "tabCount", "tab" + std::to_string(iconCount));
  _swipe = std::make_unique<gui::SwipeGesture>(this);
  _swipe->actionDistance = kSwipeDistance;
  // The bare `this` relies on the window owning the gesture, which OnHide resets.
  _swipe->onAction().Add([this] { OnSwipe(); });
}

void RealPrizeInfoDialog::OnSwipe() {
  if (!_swipe || iconCount < 2) return;
  const float velocity = _swipe->velocity().x;
  // Only sideways speed counts, in either direction: 99 is ignored, 100 is enough.
  if (std::fabs(velocity) < kMinSwipeSpeed) return;
  // A swipe to the right goes back, one to the left goes on. With three pictures, a speed of -250
  // on the first gives 2 and the "mid" arrows; at either end a further swipe changes nothing.
  if (velocity > 0 && flingCount >= 2)
    --flingCount;
  else if (velocity < 0 && flingCount < iconCount)
    ++flingCount;
  else
    return;
  gui::Component* content = contentPane();
  SetPageAt(content, "", "icon", "icon" + std::to_string(flingCount));
  SetPageAt(content, "", "arrow", GetArrowPageName());
  if (tabNode) SetPageAt(tabNode, "", "tab", "tab" + std::to_string(flingCount));
  RealUtil::Log("Swip", "m_flingCount=" + std::to_string(flingCount));
}

// The page names the side that still has pictures: "right" on the first, "left" on the last, "mid"
// between them.
std::string RealPrizeInfoDialog::GetArrowPageName() const {
  if (flingCount <= 1) return "right";
  if (flingCount < iconCount) return "mid";
  return "left";
}

void RealPrizeInfoDialog::OnHide() {
  Tavel::FWindow::OnHide();
  _swipe.reset();
}

}  // namespace Real::ui
