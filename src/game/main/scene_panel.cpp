/*
 * Ties a UI component's life to a scene object: Awake takes a package reference, builds the
 * component and hands it over to the root, and OnDestroy undoes both in reverse order.
 */
#include "game/main/scene_panel.h"

#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"

namespace UI::Main {

ScenePanel::ScenePanel(std::string packageName, std::string componentName)
    : _packageName(std::move(packageName)), _componentName(std::move(componentName)) {}

void ScenePanel::Awake() {
  if (_ui) return;
  _packageAdded = gui::Package::AddPackage(_packageName);
  if (!_packageAdded) return;
  gui::Owned<gui::Component> panel = gui::Package::CreateObjectAs<gui::Component>(_packageName, _componentName);
  if (!panel) {
    engine::Log::Error("ScenePanel: no component {} in package {}", _componentName, _packageName);
    return;
  }
  panel->SetName(_componentName);
  panel->SetXY(0, 0);
  panel->MakeFullScreen();
  // Under everything already on the root: windows and layers stay on top.
  gui::Component* added = gui::Root::Instance()->AddChildAt(std::move(panel), 0);
  _ui = added->handleAs<gui::Component>();
}

void ScenePanel::OnDestroy() {
  if (gui::Component* panel = _ui.get()) panel->Dispose();
  _ui = {};
  // Tested apart from the panel: when the component could not be created, the package reference is
  // still held and has to be given back.
  if (_packageAdded) {
    gui::Package::RemovePackage(_packageName);
    _packageAdded = false;
  }
}

}  // namespace UI::Main
