#pragma once
// The single-reward panel ("ui://iphone/puzzleRewardWindow"): gift-card
// points, a phone-puzzle piece (or three phones with the big phone-puzzle
// switch) and the dollar power-ups DB and DS, claimed with one button. Taps
// within 2 s of the last accepted one are ignored; the claim disables the
// frame's buttons before it goes out.
#include <functional>
#include <optional>

#include "platform/ui/component.h"
#include "rewards/logic/slot_meta.h"
#include "rewards/slot/slot_ad_pacing.h"
#include "sdk/sdk_statics_bean.h"

namespace gui {
class Controller;
class Loader;
class TextField;
}  // namespace gui
namespace UI::Base {
class BaseDialogUi;
}

namespace UI::Slot {

class SlotRewardWindow : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://iphone/puzzleRewardWindow";
  static constexpr float kClickInterval = 2.0f;

  using OnSlotRewardClaimFn = std::function<void(const SlotMeta& meta)>;

  // Keeps the reward and lays the panel out for it.
  void SetMeta(const SlotMeta& meta);
  void Init();
  void OnShown();

  OnSlotRewardClaimFn OnSlotRewardClaim;

  // The icon's centre in the panel's coordinates (the fly-in origin).
  gui::Vec2 IconCenter() const;
  bool needShowAd() const { return _adPacing.needShowAd(); }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void OnDialogClick(int type);
  void DoClaim();

  SlotMeta _slotMeta = SlotMeta::Empty();
  gui::Loader* _iconLoader = nullptr;     // "icon_loader"
  gui::TextField* _iphoneNum = nullptr;   // "iphone_num"
  gui::TextField* _rewardName = nullptr;  // "reward_name"
  gui::Controller* _rewardCtl = nullptr;  // "rewardText"
  gui::Controller* _numCtl = nullptr;     // "iphoneNum"
  std::optional<Sdk::SdkStaticsBean> staticsBean;
  SlotAdPacing _adPacing;
  UI::Base::BaseDialogUi* baseDialog = nullptr;  // "base_dialog"
  float btnClickTime = 0;
  bool _hasClicked = false;
  bool _claimed = false;
};

}  // namespace UI::Slot
