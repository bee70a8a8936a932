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
  gui::Component* ui() const { return _ui.get(); }
  const std::string& packageName() const { return _packageName; }

 private:
  std::string _packageName;
  std::string _componentName;
  gui::Ref<gui::Component> _ui;
  bool _packageAdded = false;
};

}  // namespace UI::Main
