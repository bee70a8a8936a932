#pragma once
// The six lucky bubbles of the main prize window ("bubbleGroup"): each
// floats up and down and shows its prize (or a mystery one); a tap plays a
// reward video, and a granted reward bursts the bubble, pays its chips,
// shows the chip reward window and brings the refilled bubble back.
#include <memory>

#include "sdk/sdk_statics_bean.h"

namespace gui {
class Component;
}

namespace Real {
class RealBubbleMgr;
}

namespace Real::ui {

class BubbleComponent {
 public:
  explicit BubbleComponent(gui::Component* component);
  ~BubbleComponent();
  BubbleComponent(const BubbleComponent&) = delete;
  BubbleComponent& operator=(const BubbleComponent&) = delete;

  void RefreshBubbleUi();
  void OnVideoReward();
  // The window hides: no listener, no float, no late video reward.
  void OnDispose();

  int clickBubbleIndex() const { return _clickBubbleIndex; }
  bool hadClickAd() const { return _hadClickAd; }

 private:
  void StartFloat(gui::Component* item);
  void OnClickBubble(int index);

  gui::Component* _node = nullptr;
  Real::RealBubbleMgr* _manager = nullptr;
  const Sdk::SdkStaticsBean* staticsBean = nullptr;
  bool _hadClickAd = false;
  int _clickBubbleIndex = 0;
  // Expires with the view: a video reward that comes later pays nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Real::ui
