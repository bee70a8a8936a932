/*
 * Runs the cash-out screen, from filling its cards to closing it. OnInit finds the views first,
 * because the later setup steps use the pointers InitView stores. A card click is judged by
 * WithdrawCardCheck, and Act carries out the outcome as a dialog, guide, toast or other window.
 * Balance events come in through UpdateValue, which reads the shared records again. OnUpdate
 * drives the toast timer and drops the time-limited card when its window ends. Once Close sets
 * _closing, Act and OpenRecords do nothing more.
 */
#include "rewards/cashout/withdraw_window.h"

#include <memory>

#include <string>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "platform/engine/log.h"
#include "rewards/cashout/cashout_pane.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "platform/ui/transition.h"
#include "rewards/cashout/card_view.h"
#include "rewards/cashout/cashout_alert.h"
#include "rewards/cashout/cashout_links.h"
#include "rewards/cashout/input_email_window.h"
#include "rewards/cashout/instruction_window.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/cashout/logic/withdraw_price.h"
#include "rewards/cashout/no_fit_withdraw_guide_windows.h"
#include "rewards/cashout/review_window.h"
#include "rewards/cashout/withdraw_detail_com.h"
#include "rewards/cashout/withdraw_limit_item.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/quick_queue_util.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

namespace {
constexpr const char* kPackage = "withdraw";
using Constant::Withdraw;
using Data::WithdrawDetail;
namespace Event = Constant::Event;

// Tells whether a small withdraw is stored; records not loaded or a list not yet created count as
// none.
bool HasSmallWithdraw() {
  const Data::WithdrawData* w = Data::DataMgr::Instance().WithdrawData;
  if (!w || !w->datas) return false;
  for (const WithdrawDetail& d : *w->datas) {
    if (d.type == WithdrawDetail::WITHDRAW_SMALL) return true;
  }
  return false;
}

// Skips a null card and a card without that controller, so one call can be made for cards of
// different layouts.
void SelectIfPresent(gui::Component* com, const char* controller, int page) {
  if (!com) return;
  if (gui::Controller* c = com->FindController(controller)) c->SetSelectedIndex(page);
}

int CouponCount() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? reward->couponCount : 0;
}
}  // namespace

WithdrawWindow::WithdrawWindow() = default;

void WithdrawWindow::OnInit() {
  if (!_pane.Load(this, "withdraw", true)) return;
  Center();
  SetModal(true);
  // Read once and before InitView, which prints it on the cash card. The bar and the coupon
  // counter use the same member, so the three agree while the window lives.
  dollarMax = Withdraw::GetDollarMax();
  InitView();
  AdjustBtnStatus();
  gui::Component* content = contentPane();
  _outTrans = content->GetTransition("out");
  _comeTrans = content->GetTransition("come");
  _bgOutTrans = _bgCom ? _bgCom->GetTransition("out") : nullptr;
  SetWithdrawProgress();
  CouponQueueSetup();
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_REDEEM);
  AddClick();
  // Listening starts last, so a balance event finds the cards already set up.
  AddEvent();
}

void WithdrawWindow::InitView() {
  gui::Component* content = contentPane();
  _helpBtn = content->GetChildAs<gui::Button>("help_btn");
  _recordBtn = content->GetChildAs<gui::Button>("record_btn");
  _closeBtn = content->GetChildAs<gui::Button>("close_btn");
  _bgCom = content->GetChildAs<gui::Component>("bg");
  _list = content->GetChildAs<gui::List>("list");
  if (_list) {
    auto card = [this](int i) { return dynamic_cast<gui::Component*>(_list->GetChildAt(i)); };
    // The positions are those of the list as loaded. CouponQueueSetup later inserts cards at the
    // front, which would shift them: with both extra cards present, the coin card sits at 2.
    _coinWithdrawCom = card(0);
    _cashWithdrawCom = card(1);
    _777WithdrawCom = card(2);
    _iphoneWithdrawCom = card(3);
    _amzWithdrawCom = card(4);
  }
  if (_cashWithdrawCom) {
    if (auto* n4 = _cashWithdrawCom->GetChildAs<gui::TextField>("n4")) {
      n4->SetText("$" + std::to_string(static_cast<int>(dollarMax)));
    }
  }
}

void WithdrawWindow::AdjustBtnStatus() {
  const int notch = Sdk::SdkMgr::Instance().GetNotchScreen();
  if (notch > 0 && _recordBtn) _recordBtn->SetXY(_recordBtn->x(), _recordBtn->y() + static_cast<float>(notch));
}

void WithdrawWindow::SetWithdrawProgress() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  // Without loaded rewards the bars stay as the package made them.
  if (!reward) return;
  CardView::SetBar(_coinWithdrawCom, Withdraw::CoinMax, static_cast<double>(reward->gold));
  CardView::SetDollarBar(_cashWithdrawCom, dollarMax, CardView::HeldDollars(), CardView::DollarTitle(dollarMax));
  // The held value is a fixed 0, so this bar stays empty at 0 of 1.
  CardView::SetBar(_777WithdrawCom, Withdraw::Seven77MAX, 0);
  CardView::SetBar(_iphoneWithdrawCom, Withdraw::IphoneMAX, GetIphoneCount());
  CardView::SetBar(_amzWithdrawCom, Withdraw::AmzMAX, reward->amazonCard);
}

// Called only while the coupon activity is open, as it switches the coin and cash cards to their
// coupon page.
void WithdrawWindow::SetCardCoupons() {
  const int coupons = CouponCount();
  SelectIfPresent(_coinWithdrawCom, "coupon_state", 1);
  SelectIfPresent(_cashWithdrawCom, "coupon_state", 1);
  if (_coinWithdrawCom) {
    CardView::SetCouponCounter(_coinWithdrawCom->GetChildAs<gui::Component>("coupon"), coupons,
                               Withdraw::CardCouponMax);
  }
  if (_cashWithdrawCom) {
    // The cash card needs as many coupons as dollars, for example 150 at 150 dollars, where the
    // coin card needs 100. These are the amounts WithdrawPrice::Of asks for.
    CardView::SetCouponCounter(_cashWithdrawCom->GetChildAs<gui::Component>("coupon"), coupons,
                               static_cast<int>(dollarMax));
  }
}

void WithdrawWindow::CouponQueueSetup() {
  if (!_list) return;
  if (Coupon::CouponUtil::Instance().isCouponOpen) {
    // The activity can be open with its window already ended. The time-limited card is then left
    // out, but the coin and cash cards still get their counters.
    if (!Coupon::CouponUtil::Instance().IsOutDate()) {
      if (gui::Owned<WithdrawLimitItem> item = gui::Package::CreateObjectAs<WithdrawLimitItem>(kPackage, "withdrawLimit")) {
        // The list takes over the card and the member only points at it, so it must be cleared
        // when the card is removed.
        withdrawLimitItem = _list->AddChildAt(std::move(item), 0);
        withdrawLimitItem->onClick().Add([this] { WithdrawLimitClick(); });
      }
    }
    SetCardCoupons();
  }
  if (Coupon::QuickQueueUtil::Instance().isQueueOpen) {
    if (gui::Owned<gui::Component> item = gui::Package::CreateObjectAs<gui::Component>(kPackage, "withdrawSmall")) {
      // Inserted at the front after the time-limited card, so the order becomes small,
      // time-limited, coin.
      withdrawSmallItem = _list->AddChildAt(std::move(item), 0);
      withdrawSmallItem->onClick().Add([this] { SmallClick(); });
      if (auto* detail = withdrawSmallItem->GetChildAs<gui::Button>("detail_btn")) {
        detail->onClick().Add([this](gui::EventContext& ctx) {
          // The card's own click would open a withdraw as well.
          ctx.StopPropagation();
          Act(WithdrawCardCheck::OpenQueue(), nullptr, nullptr);
        });
      }
      CardView::SetDollarBar(withdrawSmallItem, Withdraw::SmallMaxWithdrawValue, CardView::HeldDollars(),
                             CardView::DollarTitle(Withdraw::SmallMaxWithdrawValue));
      // Page 1 marks a small withdraw as already made; SmallClick reads this page back.
      SelectIfPresent(withdrawSmallItem, "show", HasSmallWithdraw() ? 1 : 0);
      // Runs after both insertions, so the added cards are covered too.
      for (int i = 0; i < _list->numChildren(); ++i) {
        SelectIfPresent(dynamic_cast<gui::Component*>(_list->GetChildAt(i)), "small_bottom", 1);
      }
    }
  }
}

void WithdrawWindow::AddClick() {
  if (_helpBtn) {
    _helpBtn->onClick().Add([] {
      InstructionWindow::Open();
      Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_INSTRUCTIONS);
    });
  }
  if (_recordBtn) _recordBtn->onClick().Add([this] { OpenRecords(); });
  if (_closeBtn) _closeBtn->onClick().Add([this] { Close(); });
  // The inner handler copies card and kind, since it runs long after bind has gone. The "coupon"
  // child is looked up at the click and serves as the guide's arrow target.
  auto bind = [this](gui::Component* card, WithdrawCard kind) {
    if (!card) return;
    card->onClick().Add([this, card, kind] {
      Act(WithdrawCardCheck::Click(kind), card, card->FindChild("coupon"));
    });
  };
  bind(_coinWithdrawCom, WithdrawCard::Coin);
  bind(_cashWithdrawCom, WithdrawCard::Cash);
  bind(_777WithdrawCom, WithdrawCard::Seven77);
  bind(_iphoneWithdrawCom, WithdrawCard::Iphone);
  bind(_amzWithdrawCom, WithdrawCard::Amazon);
}

void WithdrawWindow::WithdrawLimitClick() {
  // The pointer is null once the card's window has ended and the card was removed.
  if (!withdrawLimitItem) return;
  Act(WithdrawCardCheck::Click(WithdrawCard::Limit), withdrawLimitItem, withdrawLimitItem->coupon());
}

void WithdrawWindow::SmallClick() {
  gui::Controller* show = withdrawSmallItem ? withdrawSmallItem->FindController("show") : nullptr;
  // Taken from the page on display, not from the records, so the click matches what the card
  // shows.
  const bool made = show && show->selectedIndex() == 1;
  Act(WithdrawCardCheck::Click(WithdrawCard::Small, made), nullptr, nullptr);
}

void WithdrawWindow::Act(const CardOutcome& out, gui::Object* guideItem, gui::Object* arrowTarget) {
  // A window or toast opened now would appear over a screen that is already leaving.
  if (_closing) return;
  switch (out.action) {
    case CardOutcome::Action::EmailDialog: DoWithdraw(out.kind); break;
    case CardOutcome::Action::CouponGuide: {
      auto* guide = gui::MakeWindow<NoFitWithdrawGuideWindows>();
      guide->WrapperShow();
      guide->SetData(guideItem, arrowTarget);
      break;
    }
    case CardOutcome::Action::Toast: ShowAlert(out.toastPage); break;
    case CardOutcome::Action::PhonePuzzle: CashoutLinks::ShowPhonePuzzle(); break;
    case CardOutcome::Action::QueueWindow: OpenReview(); break;
  }
  // Sent after the action, and only for outcomes that carry a first parameter.
  if (!out.ebk1.empty()) Sdk::SdkMgr::Instance().Statics512(WithdrawCardCheck::kStatistic, out.ebk1, out.ebk2);
}

void WithdrawWindow::OpenReview() {
  ReviewWindow::Open(Guard([this] { ShowAlert(AlertStatus::NoQueue); }));
}

void WithdrawWindow::DoWithdraw(int type) { gui::MakeWindow<InputEmailWindow>(type)->WrapperShow(); }

void WithdrawWindow::OpenRecords() {
  // The record list plays the same "out" transition the close plays: once
  // closing, a restart would drop the close's end and the screen would stay.
  if (_closing) return;
  gui::Component* content = contentPane();
  auto records = gui::Package::CreateObjectAs<WithdrawDetailCom>(kPackage, "withdrawDetailCom");
  // Tested before the transition starts, so a failed creation leaves the screen as it was.
  if (!content || !records) {
    engine::Log::Error("WithdrawWindow: no withdraw/withdrawDetailCom");
    return;
  }
  if (_outTrans) _outTrans->Play();
  records->SetSize(content->width(), content->height());
  WithdrawDetailCom* shown = content->AddChild(std::move(records));
  // Ties the record list's size to the content, so it follows later size changes.
  shown->AddRelation(content, gui::RelationType::Size);
  // Ownership has moved to the content, so the callback keeps a handle. If the list is already
  // gone, get() gives null and the removal does nothing.
  shown->OnWithdrawDetailHide = [this, ref = shown->handleAs<WithdrawDetailCom>()] {
    auto remove = [ref] {
      if (WithdrawDetailCom* r = ref.get()) r->Dispose();
    };
    // While closing, the reverse play is skipped because it would interrupt the "out" transition
    // that Close waits for; the list is removed at once.
    if (_outTrans && !_closing) {
      _outTrans->PlayReverse(Guard(remove));
    } else {
      remove();
    }
  };
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_REDEEM_RECORD);
}

void WithdrawWindow::Close() {
  if (_closing) return;
  _closing = true;
  // Hide once both out-transitions have ended; a transition still counts
  // as playing inside its own completion callback, so count the ends.
  const int pending = (_outTrans ? 1 : 0) + (_bgOutTrans ? 1 : 0);
  // With no transition there is no callback that could hide the window, so it is hidden here.
  if (pending == 0) {
    Hide();
    return;
  }
  // Each transition gets its own copy of done, so the count is shared between the copies. With two
  // transitions it goes 2, 1, 0, and the later end hides the window.
  auto left = std::make_shared<int>(pending);
  auto done = Guard([this, left] {
    if (--*left == 0) Hide();
  });
  if (_outTrans) _outTrans->Play(done);
  if (_bgOutTrans) _bgOutTrans->Play(done);
}

void WithdrawWindow::ShowAlert(int status) {
  gui::Object* alert = CashoutAlert::Show(contentPane(), status);
  if (!alert) return;
  // This timer advances only through OnUpdate. It holds a handle, as the toast may be gone with
  // its parent before the time is up.
  _timer.SetTimer(CashoutAlert::kSeconds, [ref = alert->handle()] {
    if (gui::Object* a = ref.get()) a->Dispose();
  });
}

void WithdrawWindow::RemoveWithdrawLimit() {
  if (!_list) return;
  // Goes from last to first because removing a child moves the later ones down; counting upward
  // would step over the next card.
  for (int i = _list->numChildren() - 1; i >= 0; --i) {
    if (dynamic_cast<WithdrawLimitItem*>(_list->GetChildAt(i))) _list->RemoveChildAt(i, true);
  }
  // The card has been disposed of. OnUpdate, UpdateValue and WithdrawLimitClick test this pointer
  // before they use it.
  withdrawLimitItem = nullptr;
}

// Counts the pieces held on both sides of the puzzle, an entry of 1 being a held piece. A front of
// 1, 0, 1 and a back of 0, 1 give 3; a side without data adds nothing.
int WithdrawWindow::GetIphoneCount() {
  const Data::IphonePuzzleData* puzzle = Data::DataMgr::Instance().IphonePuzzleData;
  if (!puzzle) return 0;
  int count = 0;
  for (const auto* side : {&puzzle->frontPuzzle, &puzzle->backPuzzle}) {
    if (!*side) continue;
    for (int32_t v : **side) count += v == 1 ? 1 : 0;
  }
  return count;
}

// Ignores the event's argument and redraws from the records, so it suits gold, dollar and
// gift-card events alike.
void WithdrawWindow::UpdateValue(const std::any&) {
  SetWithdrawProgress();
  if (Coupon::CouponUtil::Instance().isCouponOpen) {
    if (withdrawLimitItem) withdrawLimitItem->UpdateValue();
    SetCardCoupons();
  }
  if (Coupon::QuickQueueUtil::Instance().isQueueOpen && withdrawSmallItem) {
    // WithdrawSubmit appends the request before it takes the dollars, so the event raised by the
    // payment already finds it here. The page is only ever moved to 1 by this call, not back.
    if (HasSmallWithdraw()) SelectIfPresent(withdrawSmallItem, "show", 1);
    if (gui::Component* bar = withdrawSmallItem->GetChildAs<gui::Component>("bar")) {
      if (auto* t = bar->GetChildAs<gui::TextField>("dollar_title")) {
        t->SetText(CardView::DollarTitle(Withdraw::SmallMaxWithdrawValue));
      }
    }
  }
}

void WithdrawWindow::AddEvent() {
  // Guards against a second registration, which would run UpdateValue twice per event.
  if (_listening) return;
  for (const char* key : {Event::OnGoldChanged, Event::OnDollarChanged, Event::OnAmazonCardChanged}) {
    Tavel::EventManager::AddListener(key, Tavel::CallBackFunc(this, &WithdrawWindow::UpdateValue));
  }
  _listening = true;
}

void WithdrawWindow::RemoveEvent() {
  if (!_listening) return;
  // Keys and method must match those in AddEvent, or a listener to this window would be left
  // behind.
  for (const char* key : {Event::OnGoldChanged, Event::OnDollarChanged, Event::OnAmazonCardChanged}) {
    Tavel::EventManager::RemoveListener(key, Tavel::CallBackFunc(this, &WithdrawWindow::UpdateValue));
  }
  _listening = false;
}

void WithdrawWindow::OnUpdate() {
  _timer.Update(engine::Time::deltaTime());
  // Checked each frame, so the card goes while the screen is open. The removal clears the pointer,
  // which ends the check.
  if (withdrawLimitItem && Coupon::CouponUtil::Instance().IsOutDate()) RemoveWithdrawLimit();
}

void WithdrawWindow::OnHide() { RemoveEvent(); }

void WithdrawWindow::OnDispose() {
  // Does nothing after a normal hide, since OnHide has already removed the listeners; it covers a
  // disposal without one.
  RemoveEvent();
  // Drops a waiting toast callback before the pane is released.
  _timer.Clear();
  _pane.Release();
  BaseWindow::OnDispose();
}

}  // namespace UI::Cashout
