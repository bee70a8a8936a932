#pragma once
// The lucky spin of the main prize window ("spinGroup"): six slots in two
// rows of three. A video spin runs a highlight round the unclaimed slots in
// the ring order 0, 1, 2, 5, 4, 3, slowing down until it stops on the slot
// the manager drew; that slot is claimed, stamped and its chips shown in the
// chip reward window. The refresh button deals a new set once an hour.
#include <memory>
#include <vector>

#include "platform/ui/object.h"
#include "sdk/sdk_statics_bean.h"

namespace gui {
class Button;
class Component;
}
namespace tween {
class Sequence;
}

namespace Real {
class RealSpinMgr;
}

namespace Real::ui {

class SpinComponent {
 public:
  struct LotteryItem {
    LotteryItem(int index, gui::Component* item);
    int spinIndex;
    gui::Ref<gui::Component> node;
  };

  SpinComponent(gui::Component* spinGroup, gui::Button* mask);
  ~SpinComponent();
  SpinComponent(const SpinComponent&) = delete;
  SpinComponent& operator=(const SpinComponent&) = delete;

  void SetMaskSwallowTouch(bool isSwallow);
  void RefreshSpinUi();
  void UpdateRefreshBtn();
  void RefreshShowCount();
  void OnVideoReward();
  void ShowRewardAnimation(int rewardIndex);
  void RunSpinItemAnim(int animIndex);
  void RewardSpin(int rewardIndex);
  void ShowRewardDialog(int spinIndex, float rewardCount);
  // The window hides: listeners go, a highlight run or claim stops without
  // claiming, and a late video reward does nothing.
  void OnDispose();

  // The highlight's state (tests follow the run).
  const std::vector<LotteryItem*>& animItems() const { return _animItemList; }
  int animEndIndex() const { return _animEndIndex; }
  float animStepTime() const { return _animStepTime; }
  int showCount() const { return _showCount; }
  bool running() const { return _running; }

 private:
  bool Alive() const { return _node.get() != nullptr && !_disposed; }

  gui::Ref<gui::Component> _node;
  Real::RealSpinMgr* _manager = nullptr;
  gui::Button* _btnSpin = nullptr;
  gui::Button* _btnRefresh = nullptr;
  const Sdk::SdkStaticsBean* staticsBean = nullptr;
  bool hadClickAd = false;
  std::vector<LotteryItem> _itemList;
  std::vector<LotteryItem*> _animItemList;
  float _animStepTime = 0.1f;
  float _animTotalTime = 2.0f;
  int _animEndIndex = 0;
  int _animRunCount = 20;
  gui::Ref<gui::Button> _maskLayer;
  int _showCount = 0;
  bool _running = false;
  bool _disposed = false;
  std::shared_ptr<tween::Sequence> _stepWait, _claimAnim;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Real::ui
