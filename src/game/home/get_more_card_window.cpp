/*
 * Offers extra cards for a rewarded video and pays them out once. The amounts are settled while
 * the window is built, so what it displays is what it later pays. A claim asks for a video, and
 * its callback books cards and coupons, saves them, hides the window and then runs the opener's
 * completion, at once or after the coupons' flight. The _granted flag ties these steps together:
 * once it is set, further claims and callbacks do nothing.
 */
#include "game/home/get_more_card_window.h"

#include <algorithm>

#include "data/records/card_supply.h"
#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "framework/save_together.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/dialog_text_constant.h"
#include "game/game_imports.h"
#include "game/home/home_page.h"
#include "game/util/fly_manager.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::Window {

namespace {

void SetCountVar(gui::Component* content, const char* name, int count) {
  auto* text = content->GetChildAs<gui::TextField>(name);
  if (!text) return;
  text->SetVar("count", std::to_string(count));
  text->FlushVars();
}
}  // namespace

// The coupon amount is read once here, so the coupon state shown and the sum credited agree even
// if the answer changes while the window is open.
GetMoreCardWindow::GetMoreCardWindow(std::string from, UI::Main::HeaderNavBar* navBar)
    : _from(std::move(from)), _showCount(UI::Game::Imports().GetFinalCouponAddCount()), _navBar(navBar) {}

void GetMoreCardWindow::OnInit() {
  auto pane = gui::Package::CreateObjectAs<gui::Component>("main", "getMoreCardsWindow");
  if (!pane) {
    engine::Log::Error("GetMoreCardWindow: no main/getMoreCardsWindow");
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();

  if (auto* claim = content->GetChildAs<UI::Base::BaseDialogBtn1>("claim_button")) {
    claim->SetButtonStatus(UI::Base::DialogTextConstant::BTN_AD_CLAIM);
    claim->onClick().Add([this] { OnClaimClick(); });
  }
  if (auto* close = content->GetChildAs<gui::Button>("close_button")) close->onClick().Add([this] { Hide(); });

  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  const int stock = bingo ? bingo->bingoCard : 0;
  const int grant = Data::CardSupplySettings::Read().addCount;
  // The grant is cut to the room left: with a grant of 3, a stock of 9 and a maximum of 10 it is
  // min(12, 10) - 9 = 1. A stock already above the maximum would give a negative number, which
  // becomes 0.
  _addCardCount = std::max(0, std::min(grant + stock, UI::Home::HomePage::SMaxCardCount()) - stock);

  if (auto* left = content->GetChildAs<gui::TextField>("left_value/left_value"))
    left->SetText(std::to_string(bingo ? bingo->freeAddBingoCardCount : 0));
  SetCountVar(content, "desc", _addCardCount);
  SetCountVar(content, "count", _addCardCount);
  if (gui::Controller* coupon = content->GetController("coupon_state")) coupon->SetSelectedIndex(_showCount != 0 ? 1 : 0);
}

void GetMoreCardWindow::OnShown() {
  staticsBean = Sdk::SdkStaticsBean::Builder().SetEbk1(Sdk::SdkConst::STATICS_REWARD_ADD_CARD).Build();
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  sdk.AdPageShow(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean);
  // Requested when the window appears, ahead of the press that will want to show it.
  sdk.LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  sdk.Statics512(Sdk::SdkConst::S_BUYCARD, _from);
}

void GetMoreCardWindow::OnClaimClick() {
  if (_granted) return;
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  // Covers a claim that arrives before OnShown has built the bean.
  if (!staticsBean) staticsBean = Sdk::SdkStaticsBean::Builder().SetEbk1(Sdk::SdkConst::STATICS_REWARD_ADD_CARD).Build();
  // The ad page's click is reported for the first press only, while the C_BUYCARD statistic below
  // counts every press until the grant.
  if (!hadClick) {
    hadClick = true;
    sdk.AdPageClick(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean);
  }
  // A video may fail or be skipped, so each press asks again; only the
  // first one that pays counts.
  sdk.Load2ShowRewardAd(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean, Guard([this] { OnPlayAdCallback(); }));
  sdk.Statics512(Sdk::SdkConst::C_BUYCARD, _from);
}

void GetMoreCardWindow::OnPlayAdCallback() {
  // Repeated presses can leave several videos under way, so this callback may arrive more than
  // once.
  if (_granted) {
    Sdk::DebugUtils::Log("GetMoreCardWindow: a second video reward for one window is ignored");
    return;
  }
  // Set ahead of the payment, so a callback arriving during the steps below already finds the
  // grant taken.
  _granted = true;
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  const int coupons = _showCount;
  if (bingo) {
    bingo->AddBingoCard(_addCardCount);
    // One of the day's grants is used whatever the number of cards that fitted.
    bingo->freeAddBingoCardCount -= 1;
  }
  if (coupons != 0 && reward) reward->CreditCoupon(coupons);
  // The cards, the day's grant they use and the coupons are stored together
  // now: apart, a kill could keep the coupons with the grant unspent, to be
  // had again. The coupons' fly-in only shows them.
  if (bingo && reward) {
    Tavel::SaveTogether(*bingo, *reward);
  } else if (bingo) {
    // With one record missing, the other is still stored by itself.
    bingo->Save();
  } else if (reward) {
    reward->Save();
  }
  Hide();
  // The window is gone before the coupons land: the completion holds its
  // own copies.
  std::string from = _from;
  // The type needs its full name because the member of the same name hides it inside the class.
  UI::Game::Window::OnFinishAddCallback finish = OnFinishAddCallback;
  // With coupons the opener's completion waits for the flight to finish, so a round it starts does
  // not begin under the animation.
  if (coupons != 0) {
    gui::Root* root = gui::Root::Instance();
    // The flight starts from the middle of the UI root, since the window it belongs to has just
    // been hidden.
    const UI::Main::Vector3 centre{root->width() / 2, root->height() / 2, 0};
    Util::FlyManager::ShowFlyReward(
        [coupons, from, finish] {
          Data::GameRewardMgr::AddReward(Constant::RewardType::RewardTypeCoupon, coupons);
          if (finish) finish(from);
        },
        Constant::RewardType::RewardTypeCoupon, _navBar, centre);
    return;
  }
  // No coupons, so there is no flight to wait for and the completion runs within this call.
  if (finish) finish(from);
}

}  // namespace UI::Game::Window
