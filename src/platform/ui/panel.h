#pragma once
// A scene's UI panel: a behaviour that, when it wakes, adds its package and
// puts the package component on the root (full screen, under any window),
// and disposes it when its scene object is destroyed.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/component.h"

namespace gui {

class UIPanel : public engine::Behaviour {
 public:
  UIPanel(std::string packageName, std::string componentName);

  // The panel's component (null before Awake, or when it could not be built).
  Component* ui() const { return ui_.get(); }
  const std::string& packageName() const { return package_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string package_, component_;
  Ref<Component> ui_;
  bool added_ = false;
};

}  // namespace gui
