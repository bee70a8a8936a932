#pragma once
// The main prize window: the prize list with its progress bars, the lucky
// bubbles, the lucky spin, the time left in the activity, and the chip fly
// animation that every win ends with. It pauses the round while it is open.
#include <memory>
#include <vector>

#include "framework/fui/f_window.h"

namespace gui {
class Component;
}

namespace Real {
class RealMgr;
}
namespace Real::data {
struct PrizeRewardBean;
}

namespace Real::ui {

class BubbleComponent;
class PrizeItemNode;
class SpinComponent;

class RealMainDialog : public Tavel::FWindow {
 public:
  RealMainDialog();
  ~RealMainDialog() override;

  void InitPrizeList();
  void InitTouchEvents();
  void InitListener();
  void UpdateRunTimeText();
  void ShowRewardFlyAnimation(const Real::data::PrizeRewardBean& rewardBean);
  void ShowFlyText(gui::Component* node, float rewardCount);

  // What the window shows (tests read it).
  gui::Component* prizeGroup = nullptr;
  gui::Component* runTimeNode = nullptr;
  gui::Component* btnTitle = nullptr;
  BubbleComponent* bubbleComponent() const { return _bubbleComponent.get(); }
  SpinComponent* spinComponent() const { return _spinComponent.get(); }

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  void RemoveAllListeners();

  std::unique_ptr<SpinComponent> _spinComponent;
  std::unique_ptr<BubbleComponent> _bubbleComponent;
  Real::RealMgr* _manager = nullptr;
  gui::Component* _node = nullptr;
  std::vector<PrizeItemNode*> _prizeItems;
  bool _listening = false;
};

}  // namespace Real::ui
