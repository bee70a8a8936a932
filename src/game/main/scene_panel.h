#pragma once
// A scene's UI panel: a behaviour that builds one component of a UI package
// on the UI root, sized to the screen, and removes it (and its reference to
// the package) when its scene object goes. Add it after the behaviours that
// bind the package's classes, so the panel is built with those classes.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/component.h"

namespace UI::Main {

class ScenePanel : public engine::Behaviour {
 public:
  ScenePanel(std::string packageName, std::string componentName);

  // Builds the panel (once; a missing package or item logs and leaves it null).
  void Awake() override;
  void OnDestroy() override;

  // The panel's component; null before Awake, after destruction, or when
  // it could not be built.
  gui::Component* ui() const { return ui_.get(); }
  const std::string& packageName() const { return packageName_; }

 private:
  std::string packageName_;
  std::string componentName_;
  gui::Ref<gui::Component> ui_;
  bool packageAdded_ = false;
};

}  // namespace UI::Main
