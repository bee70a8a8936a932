/*
 * Runs the lucky spin from the video to the reward window. A finished video makes the manager pick
 * a slot, a highlight walks round the open slots until it stops there, the manager books the win,
 * a claim mark plays, and the reward window opens. Timers and callbacks can outlive the window, so
 * they hold a weak reference to the shared _alive flag and check it before using the component.
 * The mask blocks touches from the start of the run until the reward window has been opened.
 */
#include "prize/ui/spin_component.h"

#include <algorithm>
#include <string>

#include "framework/fui/fgui_ext.h"
#include "platform/tween/factory.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/tweens.h"
#include "prize/data/prize_info_bean.h"
#include "prize/data/prize_reward_bean.h"
#include "prize/data/reward_save_data.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_mgr.h"
#include "prize/real_sdk_helper.h"
#include "prize/real_spin_mgr.h"
#include "prize/real_util.h"
#include "prize/ui/prize_view_util.h"
#include "prize/ui/real_dialog_fty.h"

namespace Real::ui {

using Tavel::FGUIExt;
using tween::Ease;

namespace {

constexpr const char* kStepSound = "转动声音_1";
// A run has a time budget of 2 s and a step of 0.1 s that grows by 0.03 s once six or fewer of the
// 20 counted steps remain.
constexpr float kStepTime = 0.1f, kTotalTime = 2.0f, kSlowStep = 0.03f;
constexpr int kRunCount = 20, kSlowFrom = 6;

}  // namespace

SpinComponent::LotteryItem::LotteryItem(int index, gui::Component* item)
    : spinIndex(index), node(item ? item->handleAs<gui::Component>() : gui::Ref<gui::Component>()) {}

SpinComponent::SpinComponent(gui::Component* spinGroup, gui::Button* mask)
    : _node(spinGroup ? spinGroup->handleAs<gui::Component>() : gui::Ref<gui::Component>()),
      _manager(RealMgr::Instance().SpinMgr),
      staticsBean(&RealSdkHelper::STATICSBEAN_AD_REWARD_SPIN()),
      _maskLayer(mask ? mask->handleAs<gui::Button>() : gui::Ref<gui::Button>()) {
  // Without a group or a manager the component stays idle: no buttons are wired and no listeners
  // registered.
  if (!spinGroup || !_manager) return;
  // Must come before the slots are drawn below, so that they show the checked data.
  _manager->CheckRefreshSpinData();
  _btnSpin = FGUIExt::GetComponet<gui::Button>(spinGroup, "m_btnSpin");
  _btnRefresh = FGUIExt::GetComponet<gui::Button>(spinGroup, "m_btnRefresh");
  _itemList.reserve(RealSpinMgr::SpinCount);
  // Child "item0" goes to position 0 and so on, even when the child is missing. A spin index can
  // therefore be used directly as an index into _itemList.
  for (int i = 0; i < RealSpinMgr::SpinCount; ++i)
    _itemList.emplace_back(i, FGUIExt::GetChild(spinGroup, "item" + std::to_string(i)));
  SetMaskSwallowTouch(false);

  std::weak_ptr<bool> alive = _alive;
  FGUIExt::AddButtonListener(spinGroup, "m_btnSpin", [this, alive] {
    // The click is reported once per offer: further taps are silent until a rewarded video clears
    // the flag.
    if (!hadClickAd) {
      RealSdkHelper::OnAdPageClick(*staticsBean);
      hadClickAd = true;
    }
    RealSdkHelper::Load2ShowRewardAd(*staticsBean, [this, alive] {
      if (auto a = alive.lock(); a && *a) OnVideoReward();
    });
  });
  FGUIExt::AddButtonListener(spinGroup, "m_btnRefresh", [this] {
    // Asked again at the tap, because the button's state is otherwise only brought up to date by
    // ticks and redraws.
    if (!_manager->AllowClickRefreshBtn()) return;
    _manager->OnClickRefreshBtn();
    UpdateRefreshBtn();
  });
  RealMgr::Instance().AddListener(this, RealEventType::RefreshSpin, [this] { RefreshSpinUi(); });
  RealMgr::Instance().AddListener(this, RealEventType::OnSecondTick, [this] { UpdateRefreshBtn(); });
  // The listeners only report later changes, so the first state is drawn by hand.
  RefreshSpinUi();
  UpdateRefreshBtn();
  RealSdkHelper::OnAdPageShow(*staticsBean);
  RefreshShowCount();
}

SpinComponent::~SpinComponent() {
  *_alive = false;
  if (_stepWait) _stepWait->Kill();
  if (_claimAnim) _claimAnim->Kill();
}

void SpinComponent::SetMaskSwallowTouch(bool isSwallow) {
  // The mask belongs to the window, so it is held by reference and may be gone.
  gui::Button* mask = _maskLayer.get();
  if (_node.get() && mask) mask->SetTouchable(isSwallow);
}

void SpinComponent::RefreshSpinUi() {
  if (!Alive()) return;
  for (LotteryItem& item : _itemList) {
    gui::Component* node = item.node.get();
    if (!node) continue;
    const RealSpinMgr::SpinInfoBean info = _manager->GetSpinShowInfo(item.spinIndex);
    SetPageAt(node, "", "type", info.typePageName);
    SetPageAt(node, "", "isClaimed", info.isClaimPageName);
    SetPageAt(node, "", "color", info.colorPageName);
    // A random chip has no fixed prize to show, so its title and pictures are left as they are.
    if (!info.isRandomChip && info.prizeInfo) {
      SetTextAt(node, "title", info.prizeInfo->name);
      SetURLAt(node, "icon", info.prizeInfo->iconUrl);
      SetURLAt(node, "iconChip", info.prizeInfo->chipIconUrl);
    }
  }
}

void SpinComponent::UpdateRefreshBtn() {
  if (!Alive() || !_btnRefresh) return;
  if (_manager->AllowClickRefreshBtn()) {
    SetPageAt(_btnRefresh, "", "isInCd", "no");
    if (!_btnRefresh->touchable()) _btnRefresh->SetTouchable(true);
  } else {
    SetPageAt(_btnRefresh, "", "isInCd", "yes");
    // The second tick calls this again, which makes the remaining time count down on the button.
    _btnRefresh->SetTitle(_manager->GetRefreshCdStr());
    if (_btnRefresh->touchable()) _btnRefresh->SetTouchable(false);
  }
}

void SpinComponent::RefreshShowCount() {
  if (!Alive()) return;
  // The count is kept, because the number offered here is the one OnVideoReward later pays out.
  // Zero selects page 0, and FlyCoupons then does nothing.
  _showCount = LuckyPackageMgr::GetCouponShowCount();
  if (gui::Controller* c = _node.get()->GetController("coupon_state")) c->SetSelectedIndex(_showCount != 0 ? 1 : 0);
}

void SpinComponent::OnVideoReward() {
  if (!Alive()) return;
  // The next offer may report a click again.
  hadClickAd = false;
  ShowRewardAnimation(_manager->RandomSpinRewardIndex());
  // The coupons fly in beside the run.
  std::weak_ptr<bool> alive = _alive;
  // Crediting is done inside FlyCoupons and doesn't depend on this component; only the redraw of
  // the offer is skipped when it is gone.
  FlyCoupons(_showCount, [this, alive] {
    if (auto a = alive.lock(); a && *a) RefreshShowCount();
  });
}

void SpinComponent::ShowRewardAnimation(int rewardIndex) {
  if (!Alive()) return;
  SetMaskSwallowTouch(true);
  _running = true;
  const std::vector<int> open = _manager->GetNotClaimedSpinIndexList();
  // With one open slot or none there is nothing to walk through, so the win is given at once.
  if (open.size() < 2) {
    RewardSpin(rewardIndex);
    return;
  }
  _animItemList.clear();
  // Open slots are collected in ring order, so the highlight moves round the board and leaves out
  // claimed ones. The pointers stay valid because _itemList doesn't grow after the constructor.
  for (int index : RealSpinMgr::RingOrder)
    if (std::find(open.begin(), open.end(), index) != open.end()) _animItemList.push_back(&_itemList[index]);
  _animEndIndex = 0;
  // Turns the slot index into its place in the walk: with open slots 0, 2, 5 in ring order and
  // slot 5 drawn, the end index is 2.
  for (size_t i = 0; i < _animItemList.size(); ++i)
    if (_animItemList[i]->spinIndex == rewardIndex) _animEndIndex = static_cast<int>(i);
  RealUtil::Log("Spin Animation", "end index", _animEndIndex, "reward index", rewardIndex);
  _animStepTime = kStepTime;
  _animTotalTime = kTotalTime;
  _animRunCount = kRunCount;
  RunSpinItemAnim(0);
}

void SpinComponent::RunSpinItemAnim(int animIndex) {
  if (!Alive() || animIndex < 0 || animIndex >= static_cast<int>(_animItemList.size())) return;
  RealUtil::PlayFGuiSound(RealMgr::UiPackageName, kStepSound);
  // The budget is reduced by the current step before the step grows. Thirteen steps of 0.1 s leave
  // 0.7 s, the slower ones follow, and the eighteenth takes it below zero.
  _animTotalTime -= _animStepTime;
  if (--_animRunCount <= kSlowFrom) _animStepTime += kSlowStep;
  LotteryItem* item = _animItemList[animIndex];
  if (gui::Component* node = item->node.get()) SetPageAt(node, "", "color", "yellow");
  // Time alone doesn't end the run; the highlight goes on until it is also on the drawn slot. With
  // four open slots and end index 2, step 18 is on index 1, so the run ends on step 19.
  if (_animTotalTime <= 0 && animIndex == _animEndIndex) {
    RewardSpin(item->spinIndex);
    return;
  }
  const int next = animIndex + 1 < static_cast<int>(_animItemList.size()) ? animIndex + 1 : 0;
  std::weak_ptr<bool> alive = _alive;
  _stepWait = tween::NewSequence();
  _stepWait->AppendInterval(_animStepTime).AppendCallback([this, alive, item, next] {
    // Checked before any member is touched, as the component may be gone by now.
    if (auto a = alive.lock(); !a || !*a) return;
    if (gui::Component* node = item->node.get()) SetPageAt(node, "", "color", "white");
    // Each step schedules the next, so there is one pending wait at a time and killing _stepWait
    // stops the run.
    RunSpinItemAnim(next);
  });
  _stepWait->SetUnscaled(true);
}

void SpinComponent::RewardSpin(int rewardIndex) {
  // The manager books the win first, so the redraw below already shows the slot as claimed.
  const float rewardCount = _manager->RewardSpin(rewardIndex);
  gui::Component* group = _node.get();
  if (!group || _disposed) return;
  RefreshSpinUi();
  gui::Component* slot = rewardIndex >= 0 && rewardIndex < static_cast<int>(_itemList.size())
                             ? _itemList[rewardIndex].node.get()
                             : nullptr;
  gui::Object* claimText = slot ? slot->FindChild("claimText") : nullptr;
  gui::Object* claimAnim = FGUIExt::GetComponet<gui::Object>(group, "claimAnim");
  // The slot's own mark is hidden while the animated one plays in its place; the final callback
  // swaps them back.
  if (claimText) claimText->SetVisible(false);
  if (claimAnim && claimText) {
    // The mark lives in the group and the text in a slot, so the text's centre is converted to the
    // group's coordinates. Half the mark's size is then taken off: a centre at 200 and a width of
    // 60 give x 170.
    const gui::Vec2 centre = claimText->TransformPoint({claimText->width() / 2, claimText->height() / 2}, group);
    claimAnim->SetXY(centre.x - claimAnim->width() / 2, centre.y - claimAnim->height() / 2);
    claimAnim->SetVisible(false);
    claimAnim->SetScale(1);
  }
  gui::Ref<gui::Object> animRef = claimAnim ? claimAnim->handle() : gui::Ref<gui::Object>();
  gui::Ref<gui::Object> textRef = claimText ? claimText->handle() : gui::Ref<gui::Object>();
  std::weak_ptr<bool> alive = _alive;
  _claimAnim = tween::NewSequence();
  // The mark appears after 0.5 s, grows for 0.25 s and shrinks for 0.3 s. After another 0.3 s the
  // reward window opens, 1.35 s in all, or 0.8 s when there is no mark.
  _claimAnim->AppendInterval(0.5f).AppendCallback([animRef] {
    if (gui::Object* a = animRef.get()) a->SetVisible(true);
  });
  if (claimAnim) {
    _claimAnim->Append(gui::tweens::Scale(claimAnim, 3.0f, 0.25f)->SetEase(Ease::OutQuart))
        .Append(gui::tweens::Scale(claimAnim, 1.0f, 0.3f)->SetEase(Ease::InQuart));
  }
  _claimAnim->AppendInterval(0.3f).AppendCallback([this, alive, animRef, textRef, rewardIndex, rewardCount] {
    if (auto a = alive.lock(); !a || !*a) return;
    _running = false;
    ShowRewardDialog(rewardIndex, rewardCount);
    if (gui::Object* a = animRef.get()) a->SetVisible(false);
    if (gui::Object* t = textRef.get()) t->SetVisible(true);
    SetMaskSwallowTouch(false);
  });
  _claimAnim->SetUnscaled(true);
}

void SpinComponent::ShowRewardDialog(int spinIndex, float rewardCount) {
  int prizeId = RealMgr::PrizeId_Random;
  // The prize is read from the saved slot; an index outside the list, or no save, falls back to
  // the random prize.
  if (const data::RewardSaveData* save = RealMgr::Instance().SaveData())
    if (spinIndex >= 0 && spinIndex < static_cast<int>(save->spinList.size())) prizeId = save->spinList[spinIndex].prizeId;
  std::weak_ptr<bool> alive = _alive;
  // Runs when the reward window closes, which may be after this page has gone. Otherwise the spin
  // data is checked again and the next video offer is reported as shown.
  RealDialogFty::OpenPrizeRewardDialog(data::PrizeRewardBean(prizeId, rewardCount), [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    _manager->CheckRefreshSpinData();
    RealSdkHelper::OnAdPageShow(*staticsBean);
    SetMaskSwallowTouch(false);
  });
}

// Ends all activity while the object itself still exists. Clearing the flag also stops callbacks
// that are not tweens, such as the video result and the reward window's close.
void SpinComponent::OnDispose() {
  _disposed = true;
  *_alive = false;
  _running = false;
  RealMgr::Instance().RemoveListener(this);
  if (_stepWait) _stepWait->Kill();
  if (_claimAnim) _claimAnim->Kill();
}

}  // namespace Real::ui
