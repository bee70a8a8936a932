/*
 * Works as a small state machine held in the "status" controller: a choice of stars selects its
 * page, and the main button acts on the page selected at that moment. Each step is reported with
 * the place the prompt was opened from, and both buttons end by hiding the window.
 */
#include "game/rate/rate_window.h"

#include "data/records/data_mgr.h"
#include "game/base/base_dialog_btn1.h"
#include "game/rate/star_com.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Rate {

namespace {
constexpr int kNone = 0;
constexpr int kFive = 1;
constexpr int kFewer = 2;
}  // namespace

void RateWindow::WrapperShow() {
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::RATE_SHOW, _where);
  BaseWindow::WrapperShow();
}

void RateWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, kItem);
  if (!pane) {
    engine::Log::Error("RateWindow: no {}/{}", kPackage, kItem);
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  _controller = content->GetController("status");
  if (_controller) _controller->SetSelectedIndex(kNone);
  _close = content->GetChildAs<gui::Button>("close");
  _btn = content->GetChildAs<UI::Base::BaseDialogBtn1>("btn");
  _starCom = content->GetChildAs<StarCom>("star");
  if (_close) _close->onClick().Add([this] { OnCloseClick(); });
  if (_starCom) _starCom->OnStarClick = [this](int num) { OnStar(num); };
  if (_btn) _btn->onClick().Add([this] { OnMainClick(); });
}

void RateWindow::OnStar(int num) {
  // A later choice replaces an earlier one until the main button is pressed: 3 stars and then 5
  // leaves the five-star page selected.
  _starCount = num;
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::RATE_RATE, _where, std::to_string(num));
  if (_controller) _controller->SetSelectedIndex(num == 5 ? kFive : kFewer);
}

void RateWindow::OnMainClick() {
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  // With no stars chosen, or no controller, the status is kNone and the button just closes the
  // window.
  const int status = _controller ? _controller->selectedIndex() : kNone;
  if (status == kFewer) {
    sdk.Statics512(Sdk::SdkConst::RATE_CONTACT, _where);
    sdk.Jump2Email();
  } else if (status == kFive) {
    sdk.Statics512(Sdk::SdkConst::RATE_GO, _where);
    sdk.Jump2GpMark();
    if (Data::RateData* rate = Data::DataMgr::Instance().RateData) {
      // Set as soon as the store page is requested, whatever the player does there, and saved at
      // once; RateUtil::Check and StarCom::Star both stop on it.
      rate->hasRate = true;
      rate->Save();
    }
  }
  Hide();
}

void RateWindow::OnCloseClick() {
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::RATE_CLOSE, _where, _starCount > 0 ? "true" : "false");
  Hide();
}

}  // namespace UI::Rate
