#include "game/main/scene_panel.h"

#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"

namespace UI::Main {

ScenePanel::ScenePanel(std::string packageName, std::string componentName)
    : packageName_(std::move(packageName)), componentName_(std::move(componentName)) {}

void ScenePanel::Awake() {
  if (ui_) return;
  packageAdded_ = gui::Package::AddPackage(packageName_);
  if (!packageAdded_) return;
  gui::Owned<gui::Component> panel = gui::Package::CreateObjectAs<gui::Component>(packageName_, componentName_);
  if (!panel) {
    engine::Log::Error("ScenePanel: no component {} in package {}", componentName_, packageName_);
    return;
  }
  panel->SetName(componentName_);
  panel->SetXY(0, 0);
  panel->MakeFullScreen();
  // Under everything already on the root: windows and layers stay on top.
  gui::Component* added = gui::Root::Instance()->AddChildAt(std::move(panel), 0);
  ui_ = added->handleAs<gui::Component>();
}

void ScenePanel::OnDestroy() {
  if (gui::Component* panel = ui_.get()) panel->Dispose();
  ui_ = {};
  if (packageAdded_) {
    gui::Package::RemovePackage(packageName_);
    packageAdded_ = false;
  }
}

}  // namespace UI::Main
