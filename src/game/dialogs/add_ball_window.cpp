/*
 * Runs the extra-ball dialog from offer to answer. OnInit builds the pane and chooses the free or
 * the paid form from the stored records. A claim leads to OnPlayAdCallback, directly when free and
 * through a rewarded ad when paid; it books the offer, picks the target and starts the row.
 * OnUpdate drives both the stop timer and the row, whose finish callback hides the window and
 * answers with the number of balls. Two flags, _spinStarted and _answered, hold this to one spin
 * and one answer.
 */
#include "game/dialogs/add_ball_window.h"

#include <array>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "framework/save_together.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/dialog_text_constant.h"
#include "game/game_imports.h"
#include "game/util/fly_manager.h"
#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/transition.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::Window {

using UI::Base::DialogTextConstant;

namespace {
// The dialog ships with the round's package.
constexpr const char* kPackage = "game";
constexpr const char* kItem = "randomBallsWindow";
// The row's cells, item0 to item4; "?" is worth 1.
constexpr std::array<const char*, 5> kRowValues{"3", "4", "?", "5", "2"};
// Paid offers draw among the first four cells only.
constexpr int kPaidCells = 4;

void SelectPage(gui::Component* holder, const char* controller, int page) {
  if (!holder) return;
  if (gui::Controller* c = holder->FindController(controller)) c->SetSelectedIndex(page);
}
}  // namespace

AddBallWindow::AddBallWindow(UI::Main::HeaderNavBar* headerNav) {
  if (headerNav) _headerNav = headerNav->handleAs<UI::Main::HeaderNavBar>();
}

AddBallWindow::~AddBallWindow() = default;

std::string AddBallWindow::DrawPaidTarget() {
  std::string value = kRowValues[static_cast<size_t>(engine::Random::Range(0, kPaidCells))];
  // The target must be a number, since OnFinish parses it: a drawn "?" becomes "1" and yields one
  // ball.
  if (value == "?") value = "1";
  return value;
}

void AddBallWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, kItem);
  if (!pane) {
    engine::Log::Error("AddBallWindow: no {}/{}", kPackage, kItem);
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  // Read once per window, so the coupon page, the credit and the fly-in all go by the same count.
  _showCount = UI::Game::Imports().GetFinalCouponAddCount();
  if (gui::Transition* come = content->FindTransition("come")) {
    // The hook is attached before Play, so it is in place from the transition's first moment.
    come->SetHook("OnContainerShow", [] { Util::SoundUtil::RandomWindowShowSpin(); });
    come->Play();
  }
  _close = content->GetChildAs<gui::Button>("close");
  _randomRow = AddBallRows::Create(content->GetChildAs<gui::Component>("container/row"));
  // RowDriver hands this callback on to the row component, so dropping the driver does not drop
  // the callback; hence the guard.
  _randomRow->SetOnFinish(Guard([this] { OnFinish(); }));
  _randomBottom = content->GetChildAs<gui::Component>("bottom");
  SelectPage(_randomBottom, "bottomType", 0);
  if (_randomBottom) _claimBallBtn = _randomBottom->GetChildAs<UI::Base::BaseDialogBtn1>("btn");

  const Data::GameData* game = Data::DataMgr::Instance().Game;
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  // Kept as a copy because TakeOffer sets isAddedBall to true; read after that, the record could
  // no longer tell a first free offer from a paid one.
  _wasAdded = game && game->isAddedBall;
  gui::Object* ballBottom = _randomBottom ? _randomBottom->FindChild("ball_bottom") : nullptr;
  if (_wasAdded) {
    if (ballBottom) {
      if (auto* holder = ballBottom->asComponent()) {
        if (gui::Object* value = holder->FindChild("value"))
          value->SetText(std::to_string(bingo ? bingo->addBallCount : 0));
      }
    }
    if (_claimBallBtn) _claimBallBtn->SetButtonStatus(DialogTextConstant::BTN_AD_CLAIM);
    staticsBean = Sdk::SdkStaticsBean::Builder().SetEbk1(Sdk::SdkConst::STATICS_REWARD_ADD_BALL).Build();
    Sdk::SdkMgr::Instance().AdPageShow(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean);
    // Loading starts as the dialog opens, ahead of the player's tap on the claim button.
    Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  } else {
    Sdk::DebugUtils::Log("第一次免费：隐藏底部文案");
    if (ballBottom) ballBottom->SetVisible(false);
    if (_claimBallBtn) _claimBallBtn->SetButtonStatus(DialogTextConstant::BTN_CLAIM);
  }
  // Page 1 needs both a paid offer and a coupon count other than 0; the free offer carries no
  // coupons.
  SelectPage(content, "coupon_state", _wasAdded && _showCount != 0 ? 1 : 0);

  if (_close) _close->onClick().Add([this] { OnCloseClick(); }, this);
  if (_claimBallBtn) _claimBallBtn->onClick().Add([this] { OnClaimClick(); }, this);
}

void AddBallWindow::ToggleBtn(bool isEnable) { UI::Base::SetEnabledLook(_close, isEnable); }

void AddBallWindow::OnCloseClick() {
  // Once the spin has started the offer is already booked, so closing is refused and the answer
  // comes from OnFinish.
  if (_spinStarted || _answered) return;
  Hide();
  Answer(0);
}

void AddBallWindow::OnClaimClick() {
  if (_spinStarted || _answered) return;
  if (!_wasAdded) {
    OnPlayAdCallback();
    return;
  }
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  // The click is reported once per window, while a further tap may still ask for the ad again.
  if (!hadClick) {
    hadClick = true;
    sdk.AdPageClick(Sdk::SdkConst::AD_REWARD_POSITION, staticsBean ? &*staticsBean : nullptr);
  }
  sdk.Load2ShowRewardAd(Sdk::SdkConst::AD_REWARD_POSITION, staticsBean ? &*staticsBean : nullptr,
                        Guard([this] { OnPlayAdCallback(); }));
}

void AddBallWindow::OnPlayAdCallback() {
  // One spin per window, however many rewards arrive.
  if (_spinStarted || _answered) return;
  _spinStarted = true;
  const int coupons = _wasAdded ? _showCount : 0;
  // Booked before any animation starts, so the records do not depend on the spin reaching its end.
  TakeOffer(coupons);
  if (coupons != 0) {
    SelectPage(contentPane(), "coupon_state", 0);
    gui::Root* root = gui::Root::Instance();
    // Paid with the offer; the fly-in only shows them.
    Util::FlyManager::ShowFlyReward(
        [coupons] { Data::GameRewardMgr::AddReward(Constant::RewardType::RewardTypeCoupon, coupons); },
        Constant::RewardType::RewardTypeCoupon, _headerNav.get(),
        UI::Main::Vector3{root->width() / 2, root->height() / 2, 0});
  }
  // SetEnable also stops the button's idle animation; the close button needs only the disabled
  // look.
  if (_claimBallBtn) _claimBallBtn->SetEnable(false);
  UI::Base::SetEnabledLook(_close, false);
  Util::SoundUtil::RandomWindowStartSpin();
  if (!_wasAdded) {
    _target = kFreeTarget;
    Sdk::DebugUtils::Log("第一次免费：5倍球");
  } else {
    _target = DrawPaidTarget();
  }
  Sdk::DebugUtils::Log("AddBallWindow 随机倍数是：{}", _target);
  _randomRow->StartSpin(_target, 0);
  // The timer belongs to the window and moves only through OnUpdate, so this callback is not
  // wrapped in Guard.
  _timer.SetTimer(kStopDelay, [this] { OrderStop(); });
}

void AddBallWindow::OrderStop() {
  if (_randomRow->AllowStop()) {
    _randomRow->StopSpin(0, true);
    return;
  }
  // A row still speeding up takes the order a moment later.
  _timer.SetTimer(kStopRetry, [this] { OrderStop(); });
}

void AddBallWindow::OnFinish() {
  if (_answered) return;
  Util::SoundUtil::RandomWindowStopSpin();
  Hide();
  // std::stoi throws on text that does not start with a number, so whatever sets _target must keep
  // to digits: "4" answers with 4 balls.
  const int balls = std::stoi(_target);
  Answer(balls);
}

void AddBallWindow::TakeOffer(int coupons) {
  Data::DataMgr& data = Data::DataMgr::Instance();
  Data::GameData* game = data.Game;
  Data::BingoData* bingo = data.Bingo;
  Data::RewardData* reward = data.Reward;
  // All three records or none: nothing is changed unless the whole set can be stored.
  if (!game || !bingo || !reward) {
    engine::Log::Error("AddBallWindow: records not loaded, the offer is not counted");
    return;
  }
  // The old flag is tested before it is set. The first, free offer leaves addBallCount alone; a
  // later one takes it from 3 to 2, say.
  if (game->isAddedBall) bingo->addBallCount -= 1;
  game->isAddedBall = true;
  if (coupons != 0) reward->CreditCoupon(coupons);
  // The offer's count and its coupons are stored together as it is taken:
  // apart, a kill could keep the coupons with the offer still to be had.
  Tavel::SaveTogether(*game, *bingo, *reward);
}

void AddBallWindow::Answer(int value) {
  if (_answered) return;
  // Set before the call, so a callback that leads back here cannot answer twice.
  _answered = true;
  if (OnClaim) OnClaim(value);
}

void AddBallWindow::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  // The timer goes first, so a stop order given in this frame reaches the row before its update.
  // The row goes last because its finish callback may end the window's work.
  _timer.Update(dt);
  // There is no driver when OnInit returned early for want of a pane.
  if (_randomRow) _randomRow->Update(dt);
}

}  // namespace UI::Game::Window
