/*
 * Ties a package reference and one full-screen component to a scene behaviour: Awake acquires both
 * and OnDestroy gives them back.
 */
#include "platform/ui/panel.h"

#include "platform/ui/internal.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"

namespace gui {

UIPanel::UIPanel(std::string packageName, std::string componentName)
    : package_(std::move(packageName)), component_(std::move(componentName)) {}

void UIPanel::Awake() {
  if (ui_) return;
  added_ = Package::AddPackage(package_);
  if (!added_) return;
  auto obj = Package::CreateObjectAs<Component>(package_, component_);
  if (!obj) return;
  Root* root = Root::Instance();
  obj->MakeFullScreen();
  auto* c = static_cast<Component*>(root->AddChildAt(Owned<Object>(obj.release()), 0));
  ui_ = c->handleAs<Component>();
}

void UIPanel::OnDestroy() {
  if (Component* c = ui_.get()) c->Dispose();
  ui_ = {};
  // The flag pairs this release with Awake's AddPackage, also when the package loaded but its
  // component could not be built.
  if (added_) Package::RemovePackage(package_);
  added_ = false;
}

}  // namespace gui
