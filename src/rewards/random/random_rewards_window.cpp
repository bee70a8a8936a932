/*
 * Runs the multiplier panel from its first texts to a single claim. A click goes one of two ways:
 * the normal claim counts the tutorial, may show a full ad and reports the plain reward; the
 * multiplied claim passes a video, or none in the first tutorial round, then chooses a target,
 * spins the row, counts the shown amount up and reports reward and multiplier. _claimChosen closes
 * both ways at the first choice, and _spinStarted with _mulClaimRaised lets a disposal raise a
 * granted claim early. SetMeta must come before OnShown, because the statistics bean is built from
 * the stored reward.
 */
#include "rewards/random/random_rewards_window.h"

#include <cmath>
#include <cstdint>

#include "data/records/data_mgr.h"
#include "data/records/game_value_util.h"
#include "data/records/saturating.h"
#include "framework/utils/utils.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/dialog_text_constant.h"
#include "game/logic/guide_stage.h"
#include "game/util/common_util.h"
#include "game/util/fly_manager.h"
#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/text_field.h"
#include "platform/ui/transition.h"
#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::RandomWin {

namespace {

using Constant::RewardType;
using UI::Base::DialogTextConstant;
using UI::Slot::SlotAdPacing;

bool GuideStageOne() { return UI::Game::BingoGuideMgr::GetGuideStage() == UI::Game::GuideStage::GuideStageOne; }

// A missing game record counts as 1, so in guide stage one it is treated as the first tutorial
// claim; the overlay applies the same rule to its coupons.
int32_t SlotPlayedCount() {
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  return game ? game->slotPlayedCount : 1;
}

void AdvanceSlotPlayedCount() {
  if (Data::GameData* game = Data::DataMgr::Instance().Game)
    game->slotPlayedCount = Data::SaturatingAdd(game->slotPlayedCount, 1);
}

void SelectPage(gui::Component* holder, const char* controller, int index) {
  if (!holder) return;
  if (gui::Controller* c = holder->GetController(controller)) c->SetSelectedIndex(index);
}

// A float amount as a whole number for display; 0 when it is not a number.
int64_t WholeForDisplay(float value) {
  // Infinities give 0 as well. The two bounds lie just inside the int64_t range, since casting a
  // float beyond it is undefined; between them the fraction is cut off, so 12.9 shows as 12.
  if (!std::isfinite(value)) return 0;
  if (value >= 9.2e18f) return INT64_MAX;
  if (value <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(value);
}

}  // namespace

RandomRewardsWindow::RandomRewardsWindow() = default;
RandomRewardsWindow::~RandomRewardsWindow() = default;

void RandomRewardsWindow::OnConstructed() {
  _close = GetChildAs<gui::Button>("close");
  _randomRow = GetChildAs<RandomRow>("container/row");
  _randomBottom = GetChildAs<gui::Component>("bottom");
  _randomTop = GetChildAs<gui::Component>("top");
  _topTextField = GetChildAs<gui::TextField>("top/value");
  _claimMulBtn = GetChildAs<UI::Base::BaseDialogBtn1>("bottom/btn");
  _claimNormalField = GetChildAs<gui::Button>("bottom/normal_bottom");
}

// The claim must be settled while OnMulClaim is still set: with the handlers cleared first, a
// reward granted by a video would be lost. If the overlay has settled it already, _mulClaimRaised
// makes this call do nothing.
void RandomRewardsWindow::OnDispose() {
  SettleClaim();
  OnMulClaim = nullptr;
  OnClaim = nullptr;
  OnDollarBlast = nullptr;
  _timer.Clear();
  gui::Component::OnDispose();
}

// Timers run before the row, so a stop order that falls due in this frame already acts on the
// row's update of the same frame.
void RandomRewardsWindow::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  _timer.Update(dt);
  if (_randomRow) _randomRow->Update(dt);
}

// Only stores the coupon data and shows its page; the coupons are paid when the spin starts, so a
// normal claim leaves them unpaid.
void RandomRewardsWindow::SetCouponState(int showCountValue, UI::Main::HeaderNavBar* navBar,
                                         UI::Main::Vector3 pos) {
  SelectPage(this, "coupon_state", showCountValue > 0 ? 1 : 0);
  _showCountValue = showCountValue;
  _navBar = navBar;
  _centerPos = pos;
}

// The reward and the audit flag are stored first because InitView's amount, button label and
// statistics bean all read them.
void RandomRewardsWindow::SetMeta(const UI::Slot::SlotMeta& slotMeta) {
  _slotMeta = slotMeta;
  auditMode = Util::CommonUtil::isAuditModeOpen();
  InitView();
  AddClick();
  if (gui::Controller* c = GetController("auditMode")) c->SetSelectedPage(auditMode ? "yes" : "no");
}

void RandomRewardsWindow::InitView() {
  // The overlay holds this panel hidden while the single panel shows.
  if (gui::Transition* come = FindTransition("come"))
    come->SetHook("OnContainerShow", [this] {
      if (IsShownInHierarchy()) Util::SoundUtil::RandomWindowShowSpin();
    });
  SelectPage(_randomBottom, "bottomType", 1);
  SetTextValue(_slotMeta.value);
  if (_close) _close->SetVisible(false);

  // Hides the normal claim for 3 s. If the spin starts within that time the button still appears,
  // but _claimChosen refuses its click.
  const auto showNormalLater = [this] {
    if (_claimNormalField) _claimNormalField->SetVisible(false);
    _timer.SetTimer(kNormalClaimDelay, [this] {
      if (_claimNormalField) _claimNormalField->SetVisible(true);
    });
  };
  if (GuideStageOne()) {
    // In the first tutorial round no timer brings this button back, so the multiplied claim is the
    // only one offered. Later tutorial rounds show it again through showNormalLater.
    if (_claimNormalField) _claimNormalField->SetVisible(false);
    if (SlotPlayedCount() == 1) {
      // The first tutorial claim: a free multiplied claim, no video.
      if (_claimMulBtn) _claimMulBtn->SetButtonStatus(DialogTextConstant::BTN_CLAIM);
      const int version = Util::GameValueUtil::GetWithdrawValue();
      if ((version == Util::GameValueUtil::WITHDRAW_150 || version == Util::GameValueUtil::WITHDRAW_300) &&
          OnDollarBlast)
        OnDollarBlast();
    } else {
      showNormalLater();
      if (_claimMulBtn) _claimMulBtn->SetButtonStatus(DialogTextConstant::BTN_AD_CLAIM);
      LoadRewardAd();
    }
    // Keeps ShowAdIfNeed from showing a full ad during this guide stage, even when the pacing asks
    // for one.
    canShowFullAd = false;
  } else {
    canShowFullAd = true;
    showNormalLater();
    if (_claimMulBtn)
      _claimMulBtn->SetButtonStatus(auditMode ? DialogTextConstant::BTN_AD_CLAIM_X2 : DialogTextConstant::BTN_AD_CLAIM);
    LoadRewardAd();
  }
  // The row reports here after it has come to rest. StarSpin calls OnFinishSpin itself when the
  // row is not used.
  if (_randomRow) _randomRow->OnFinish = [this] { OnFinishSpin(); };
}

void RandomRewardsWindow::AddClick() {
  // Both buttons share this handler. The choice is marked before the ad step, so a second click,
  // or a video reward that arrives meanwhile, finds the panel already decided.
  const auto normal = [this] {
    if (_claimChosen) return;
    _claimChosen = true;
    ShowAdIfNeed([this] { NormalClaim(); });
  };
  if (_close) _close->onClick().Add(normal, this);
  if (_claimNormalField) _claimNormalField->onClick().Add(normal, this);
  if (_claimMulBtn) _claimMulBtn->onClick().Add([this] { OnClickClaim(); }, this);
}

void RandomRewardsWindow::OnShown() {
  if (!staticsBean) staticsBean = UI::Slot::MakeBean(_slotMeta.IsFromTask() ? "ji_task" : "ji_slot_triple");
  if (_adPacing.NeedShowAd(_slotMeta.IsFromTask())) Sdk::SdkMgr::Instance().LoadAd(Sdk::SdkConst::AD_FULL_POSITION);
}

// Builds the bean at first use and keeps it, so the page, click and video reports share one
// object. LoadRewardAd reaches this during SetMeta, before OnShown runs. The reference points into
// the panel and ends with it.
const Sdk::SdkStaticsBean& RandomRewardsWindow::Bean() {
  if (!staticsBean) staticsBean = UI::Slot::MakeBean(_slotMeta.IsFromTask() ? "ji_task" : "ji_slot_triple");
  return *staticsBean;
}

UI::Main::Vector3 RandomRewardsWindow::GetTopCenter() const {
  if (!_randomTop) return {};
  // Half the size is added to the corner: x 100 and width 300 give 250.
  return {_randomTop->x() + _randomTop->width() / 2, _randomTop->y() + _randomTop->height() / 2, 0};
}

// Used for the first amount and for each step of the count-up, so it has to cope with fractions
// between the two ends. Reward types without a case leave the field and its page as they are.
void RandomRewardsWindow::SetTextValue(float value) {
  if (!_topTextField) return;
  switch (_slotMeta.type) {
    case RewardType::RewardTypeGold:
      SelectPage(_randomTop, "type", 1);
      _topTextField->SetText("+" + Other::Utils::GoldValueTo3SplitStr(WholeForDisplay(value)));
      break;
    case RewardType::RewardTypeCash:
      SelectPage(_randomTop, "type", 2);
      _topTextField->SetText("+" + Other::Utils::DollarValueToStr(value));
      break;
    case RewardType::RewardTypeBingoCard:
      SelectPage(_randomTop, "type", 0);
      _topTextField->SetText("+" + std::to_string(WholeForDisplay(value)));
      break;
    default:
      break;
  }
}

void RandomRewardsWindow::LoadRewardAd() {
  // The overlay hands its reward to this panel even when the single panel is the one shown, so
  // these two kinds do arrive here and must not report or load a video.
  if (_slotMeta.type == RewardType::RewardTypeAmazon || _slotMeta.type == RewardType::RewardTypeIPhone) return;
  Sdk::SdkMgr::Instance().AdPageShow(Sdk::SdkConst::AD_REWARD_POSITION, &Bean());
  Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
}

bool RandomRewardsWindow::IsTutorialFirstClaim() const { return GuideStageOne() && SlotPlayedCount() == 1; }

void RandomRewardsWindow::OnClickClaim() {
  if (_claimChosen) return;
  // Asked again at the click rather than remembered from InitView; it reads the same stage and
  // count that chose the button's label.
  if (IsTutorialFirstClaim()) {
    StarSpin();
    return;
  }
  // The click is reported once per panel, while each further tap before a grant still asks for the
  // video.
  if (!hadClick) {
    hadClick = true;
    Sdk::SdkMgr::Instance().AdPageClick(Sdk::SdkConst::AD_REWARD_POSITION, &Bean());
  }
  // The video may report its reward after the panel is gone.
  std::weak_ptr<void> alive = lifetime();
  Sdk::SdkMgr::Instance().Load2ShowRewardAd(Sdk::SdkConst::AD_REWARD_POSITION, &Bean(), [this, alive] {
    if (!alive.expired()) StarSpin();
  });
}

void RandomRewardsWindow::StarSpin() {
  // However many grants arrive, one spin and one claim.
  if (_spinStarted || _claimChosen) return;
  // Set before any work below: SettleClaim relies on _spinStarted to know that the player was
  // granted a multiplied claim.
  _spinStarted = true;
  _claimChosen = true;

  if (_showCountValue > 0) {
    SelectPage(this, "coupon_state", 0);
    // The callback holds the count by value and calls a static method, so the coupons are paid
    // even if the panel has gone when the fly-in ends.
    const int coupons = _showCountValue;
    Util::FlyManager::ShowFlyReward([coupons] { RandomWindowWrapper::AddCoupon(coupons); },
                                    RewardType::RewardTypeCoupon, _navBar, _centerPos);
  }
  SetButtonsEnabled(false);
  Util::SoundUtil::RandomWindowStartSpin();

  MultiplierTargetInput input;
  input.taskReward = _slotMeta.IsFromTask();
  input.guideStageOne = GuideStageOne();
  input.slotPlayedCount = SlotPlayedCount();
  input.guideSlotUp = {UI::Slot::SlotRewardGenerator::GuideSlotUp1(), UI::Slot::SlotRewardGenerator::GuideSlotUp2(),
                       UI::Slot::SlotRewardGenerator::GuideSlotUp3()};
  // The switch value is read from the task configuration for task rewards alone; other rewards
  // leave the input's default.
  if (input.taskReward) {
    input.missionCoinSwitch =
        Util::GameValueUtil::GetTaskConfig().Get<float>(Util::GameValueUtil::ValueKey::MissionCoinSwitch);
  }
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  input.gold = reward ? reward->gold : 0;
  input.randomTarget = GetRandomTarget(engine::Random::Range(0, 4), auditMode);
  // The target must be fixed before either branch below, since OnFinishSpin resolves the
  // multiplier from it, at once when the row is skipped.
  _target = ChooseMultiplierTarget(input);

  // In audit mode, or without a row, there is no motion to wait for and the count-up starts
  // directly.
  if (auditMode || !_randomRow) {
    OnFinishSpin();
  } else {
    _randomRow->StartSpin(_target, 0);
  }
  // The row starts without delay and its strip speeds up for 0.8 s, during which AllowStop is
  // false; at 1.6 s it is past that. When the row was skipped, AllowStop is false and the order
  // does nothing.
  _timer.SetTimer(kStopOrderDelay, [this] {
    if (_randomRow && _randomRow->AllowStop()) _randomRow->StopSpin(0, true);
  });
}

// Plays the effects of the reward type and counts the text from the plain to the multiplied
// amount: a value of 200 with x3 runs from 200 to 600 in 0.5 s.
void RandomRewardsWindow::OnFinishSpin() {
  Util::SoundUtil::RandomWindowStopSpin();
  if (_slotMeta.type != RewardType::RewardTypeBingoCard && _randomTop) {
    if (gui::Transition* change = _randomTop->FindTransition("change")) change->Play();
  }
  if (_slotMeta.type == RewardType::RewardTypeCash) Util::SoundUtil::Dollar();
  if (_slotMeta.type == RewardType::RewardTypeGold) Util::SoundUtil::Coin();

  const int multiplier = ResolveMultiplierTarget(_target);
  const float from = _slotMeta.value;
  const float to = _slotMeta.value * static_cast<float>(multiplier);
  // The claim goes out when the tween completes. Its callbacks hold a bare this, hence the link to
  // the panel's lifetime.
  tween::Value(from, to, kCountUpSeconds, [this](float v) { SetTextValue(v); })
      ->SetEase(tween::Ease::Linear)
      .SetUnscaled(true)
      .SetLink(lifetime())
      .OnComplete([this] { RaiseMulClaim(); });
}

void RandomRewardsWindow::SettleClaim() {
  // Covers the time from the start of the spin to the end of the count-up. A normal claim never
  // sets _spinStarted and so is not raised from here.
  if (_spinStarted && !_mulClaimRaised) RaiseMulClaim();
}

// Reached from the end of the count-up and from SettleClaim; the flag is set before the handler
// runs, so a nested or later call returns at once.
void RandomRewardsWindow::RaiseMulClaim() {
  if (_mulClaimRaised) return;
  _mulClaimRaised = true;
  // The handler may lead to the panel's removal, so it gets a copy, and nothing after it touches a
  // member. The tutorial test is also made beforehand, so that a change of stage in the handler
  // cannot alter it.
  const UI::Slot::SlotMeta meta = _slotMeta;
  const int multiplier = ResolveMultiplierTarget(_target);
  const bool countTutorial = !meta.IsFromTask() && GuideStageOne();
  if (OnMulClaim) OnMulClaim(meta, multiplier);
  if (countTutorial) AdvanceSlotPlayedCount();
}

void RandomRewardsWindow::NormalClaim() {
  SetButtonsEnabled(false);
  if (OnClaim) OnClaim(_slotMeta);
}

void RandomRewardsWindow::ShowAdIfNeed(const std::function<void()>& callback) {
  // The normal claim counts the tutorial here, before the claim is reported; the multiplied claim
  // counts it in RaiseMulClaim, after its handler.
  if (GuideStageOne()) AdvanceSlotPlayedCount();
  if (_adPacing.needShowAd() && canShowFullAd) _adPacing.ShowAdIfNeed();
  // The claim follows straight after the request for the ad and does not depend on how the ad
  // ends.
  if (callback) callback();
}

void RandomRewardsWindow::SetButtonsEnabled(bool enabled) {
  if (_claimMulBtn) _claimMulBtn->SetEnable(enabled);
  UI::Base::SetEnabledLook(_close, enabled);
  UI::Base::SetEnabledLook(_claimNormalField, enabled);
}

}  // namespace UI::RandomWin
