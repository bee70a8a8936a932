#pragma once
// The cash-out screen: one card per withdraw kind with its bar towards the
// amount it needs, the time-limited and small cards while the coupon window
// or the small-withdraw queue is open, and the checks of a card's click
// that lead to the e-mail dialog, a toast or the coupon guide. Nothing of a
// withdraw leaves the device.
#include <any>

#include "framework/stimer.h"
#include "game/base/base_window.h"
#include "rewards/cashout/cashout_pane.h"
#include "rewards/cashout/logic/withdraw_card_check.h"

namespace gui {
class Button;
class List;
class Transition;
}

namespace UI::Cashout {
class WithdrawLimitItem;
class WithdrawDetailCom;
}  // namespace UI::Cashout

namespace UI::Cashout {

class WithdrawWindow : public UI::Base::BaseWindow {
 public:
  WithdrawWindow();

  // Bars and coupon counters again; the balance events' handler.
  void UpdateValue(const std::any& obj = {});
  void ShowAlert(int status);
  void DoWithdraw(int type);
  void RemoveWithdrawLimit();
  // Phone pieces owned, 0 to 30.
  static int GetIphoneCount();

  WithdrawLimitItem* withdrawLimit() const { return withdrawLimitItem; }
  gui::Component* withdrawSmall() const { return withdrawSmallItem; }
  gui::List* list() const { return _list; }
  float dollarMaxValue() const { return dollarMax; }

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  void InitView();
  void AdjustBtnStatus();
  void SetWithdrawProgress();
  void CouponQueueSetup();
  void SetCardCoupons();
  void AddClick();
  void AddEvent();
  void RemoveEvent();
  void WithdrawLimitClick();
  void SmallClick();
  void OpenReview();
  void OpenRecords();
  void Close();
  // Carries out what a click on card led to; guideItem/arrow for a guide.
  void Act(const CardOutcome& out, gui::Object* guideItem, gui::Object* arrowTarget);

  gui::Button* _helpBtn = nullptr;
  gui::Button* _recordBtn = nullptr;
  gui::Button* _closeBtn = nullptr;
  gui::Component* _bgCom = nullptr;
  gui::Component* _coinWithdrawCom = nullptr;
  gui::Component* _cashWithdrawCom = nullptr;
  gui::Component* _777WithdrawCom = nullptr;
  gui::Component* _iphoneWithdrawCom = nullptr;
  gui::Component* _amzWithdrawCom = nullptr;
  gui::List* _list = nullptr;
  Tavel::STimer _timer;
  gui::Transition* _comeTrans = nullptr;
  gui::Transition* _outTrans = nullptr;
  gui::Transition* _bgOutTrans = nullptr;
  float dollarMax = 0;
  WithdrawLimitItem* withdrawLimitItem = nullptr;
  gui::Component* withdrawSmallItem = nullptr;

  bool _listening = false;
  CashoutPane _pane;
  bool _closing = false;
};

}  // namespace UI::Cashout
