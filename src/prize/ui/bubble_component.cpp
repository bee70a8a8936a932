/*
 * Runs the bubbles' cycle: the constructor wires and floats them, a tap stores the bubble's index
 * and asks for a video, and the granted video pays, bursts and refills that bubble. The video and
 * the reward window answer later, so their callbacks check the shared _alive flag before they
 * touch the view. _hadClickAd holds the ad click report to one between two granted rewards.
 * OnDispose has to run while the node still exists, since it looks the bubbles up there to stop
 * their floating.
 */
#include "prize/ui/bubble_component.h"

#include <string>

#include "framework/fui/fgui_ext.h"
#include "platform/engine/random.h"
#include "platform/tween/factory.h"
#include "platform/tween/sequence.h"
#include "platform/ui/component.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/transition.h"
#include "platform/ui/tweens.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_bubble_mgr.h"
#include "prize/real_mgr.h"
#include "prize/real_sdk_helper.h"
#include "prize/real_util.h"
#include "prize/ui/prize_view_util.h"
#include "prize/ui/real_dialog_fty.h"

namespace Real::ui {

using Tavel::FGUIExt;

namespace {

constexpr const char* kBurstSound = "气泡破碎_1";

std::string ItemName(int index) { return "item" + std::to_string(index); }

}  // namespace

BubbleComponent::BubbleComponent(gui::Component* component)
    : _node(component),
      _manager(RealMgr::Instance().BubbleMgr),
      staticsBean(&RealSdkHelper::STATICSBEAN_AD_REWARD_BUBBLE()) {
  // Bubbles are numbered from 1, in the item names as in the manager's calls.
  for (int i = 1; i <= RealBubbleMgr::BubbleCount; ++i) {
    gui::Component* item = FGUIExt::GetChild(_node, ItemName(i));
    if (!item) continue;
    FGUIExt::AddButtonListener(item, "node", [this, i] { OnClickBubble(i); });
    StartFloat(item);
  }
  RefreshBubbleUi();
  RealSdkHelper::OnAdPageShow(*staticsBean);
}

BubbleComponent::~BubbleComponent() { *_alive = false; }

void BubbleComponent::OnClickBubble(int index) {
  if (!_hadClickAd) {
    RealSdkHelper::OnAdPageClick(*staticsBean);
    _hadClickAd = true;
  }
  // The video callback carries no index; OnVideoReward reads this field, so the latest tap decides
  // which bubble is paid.
  _clickBubbleIndex = index;
  std::weak_ptr<bool> alive = _alive;
  RealSdkHelper::Load2ShowRewardAd(*staticsBean, [this, alive] {
    if (auto a = alive.lock(); a && *a) OnVideoReward();
  });
}

void BubbleComponent::StartFloat(gui::Component* item) {
  // Each bubble drifts on its own beat: a random height and start.
  const float y0 = item->y();
  // Halved because the bubble swings to both sides of its resting place: a draw of 20 moves it 10
  // up and 10 down. The first leg covers half the swing, hence 0.65 seconds against 1.3 for a full
  // one.
  const float amplitude = engine::Random::Range(10.0f, 30.0f) / 2;
  const float top = y0 + amplitude, bottom = y0 - amplitude;
  gui::Ref<gui::Object> ref = item->handle();
  gui::tweens::MoveY(item, top, 0.65f)
      ->SetDelay(engine::Random::Range(0.0f, 2.0f))
      .SetUnscaled(true)
      .OnComplete([ref, top, bottom] {
        // The item may be gone when the first leg ends, so it is reached through its handle. The
        // loop starts and ends at the same height, which keeps the repeats free of jumps.
        gui::Object* it = ref.get();
        if (!it) return;
        auto bob = tween::NewSequence();
        bob->Append(gui::tweens::MoveY(it, bottom, 1.3f)).Append(gui::tweens::MoveY(it, top, 1.3f));
        bob->SetLoops(tween::kInfiniteLoops).SetUnscaled(true).SetTarget(it);
      });
}

void BubbleComponent::RefreshBubbleUi() {
  if (!_node || !_manager) return;
  for (int i = 1; i <= RealBubbleMgr::BubbleCount; ++i) {
    const std::string path = ItemName(i) + "/node";
    const RealBubbleMgr::BubbleInfoBean info = _manager->GetBubbleShowInfo(i);
    SetPageAt(_node, path, "type", info.typePageName);
    // A mystery bubble gets only its page; its icon addresses stay as they were.
    if (!info.isRandomChip && info.prizeInfo) {
      SetURLAt(_node, path + "/icon", info.prizeInfo->iconUrl);
      SetURLAt(_node, path + "/iconChip", info.prizeInfo->chipIconUrl);
    }
  }
}

void BubbleComponent::OnVideoReward() {
  if (!_node || !_manager) return;
  // Copied because the window's close callback runs later, when another tap may have changed the
  // field.
  const int index = _clickBubbleIndex;
  const data::PrizeRewardBean bean = _manager->RewardBubble(index);
  RealUtil::PlayFGuiSound(RealMgr::UiPackageName, kBurstSound);
  if (gui::Component* item = FGUIExt::GetChild(_node, ItemName(index))) {
    if (auto* movie = FGUIExt::GetComponet<gui::MovieClip>(item, "node/aMovie")) {
      gui::Ref<gui::Object> movieRef = movie->handle();
      movie->SetVisible(true);
      movie->SetPlaySettings(1, 17, 1, -1, [movieRef] {
        if (gui::Object* m = movieRef.get()) m->SetVisible(false);
      });
    }
    if (gui::Transition* dismiss = item->GetTransition("dismiss")) dismiss->Play();
  }
  std::weak_ptr<bool> alive = _alive;
  RealDialogFty::OpenPrizeRewardDialog(bean, [this, alive, index] {
    if (auto a = alive.lock(); !a || !*a) return;
    RealSdkHelper::OnAdPageShow(*staticsBean);
    if (gui::Component* item = FGUIExt::GetChild(_node, ItemName(index)))
      if (gui::Transition* appear = item->GetTransition("appear")) appear->Play();
  });
  // The next tap counts as a new ad click. The refresh does not wait for the window to close, so
  // the new prize is already set when "appear" plays.
  _hadClickAd = false;
  RefreshBubbleUi();
}

void BubbleComponent::OnDispose() {
  *_alive = false;
  RealMgr::Instance().RemoveListener(this);
  if (!_node) return;
  for (int i = 1; i <= RealBubbleMgr::BubbleCount; ++i) {
    // The floating loops have no end of their own and would go on moving the items of a hidden
    // window.
    if (gui::Object* item = _node->FindChild(ItemName(i))) gui::tweens::Kill(item);
  }
}

}  // namespace Real::ui
