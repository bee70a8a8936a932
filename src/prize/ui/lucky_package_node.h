#pragma once
// The flying lucky gift (the item "LuckyPackage"): it fades in at the lower
// left, flies a zigzag across the screen at 300 units a second on unscaled
// time and fades out; a tap opens the lucky gift window. It freezes and
// hides while the slot machine shows.
#include <memory>

#include "platform/ui/button.h"
#include "prize/lucky_package_mgr.h"

namespace tween {
class Sequence;
}

namespace Real::ui {

class LuckyPackageNode : public gui::Button, public Real::ILuckyPackageNode {
 public:
  static constexpr const char* TAG = "LuckyPackage";
  // Pixels a second along the flight.
  static constexpr float kSpeed = 300;

  ~LuckyPackageNode() override;

  void DoFlyAction() override;
  void OnSlotShow() override;
  void OnSlotHide() override;
  // Once: stops the flight, disposes the node and tells the manager.
  void Destroy() override;

  bool destroyed() const { return _hasDestroy; }
  // Seconds the whole flight takes (fades included), once it flies.
  float flightSeconds() const { return _flightSeconds; }

 protected:
  void OnConstructed() override;

 private:
  bool _hasDestroy = false;
  Real::LuckyPackageMgr* _manager = nullptr;
  std::shared_ptr<tween::Sequence> flyAction;
  float _flightSeconds = 0;
};

}  // namespace Real::ui
