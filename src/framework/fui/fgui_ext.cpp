/*
 * Finds children of a UI object by name or slash path and binds click handlers to the buttons
 * found. The path forms go through GetComponet, whose walk is FindByPath, so a missing step and a
 * child of the wrong type both come back as null, but only the missing step is logged.
 */
#include "framework/fui/fgui_ext.h"

#include "platform/engine/log.h"

namespace Tavel {

gui::Component* FGUIExt::GetChild(const gui::Object* component, const std::string& name) {
  const gui::Component* parent = component ? const_cast<gui::Object*>(component)->asComponent() : nullptr;
  gui::Object* child = parent ? parent->FindChild(name) : nullptr;
  if (!child) {
    engine::Log::Error("找不到该对象：{}, 请检查名称！", name);
    return nullptr;
  }
  // A child that exists but is not a component gives null here without a log entry.
  return child->asComponent();
}

gui::Object* FGUIExt::FindByPath(const gui::Object* component, const std::string& path) {
  gui::Object* current = const_cast<gui::Object*>(component);
  size_t start = 0;
  while (current) {
    // For "a/b" the first pass takes "a" and moves start to 2; the second finds no slash, so "b"
    // is the last step and its child is returned.
    const size_t slash = path.find('/', start);
    const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    gui::Component* parent = current->asComponent();
    gui::Object* child = parent ? parent->FindChild(step) : nullptr;
    if (!child) break;
    if (slash == std::string::npos) return child;
    current = child;
    start = slash + 1;
  }
  engine::Log::Error("{} 找不到该组件！请检查路径！", path);
  return nullptr;
}

gui::Button* FGUIExt::AddButtonListener(const gui::Object* component, const std::string& path,
                                        std::function<void()> onClick) {
  gui::Button* btn = GetComponet<gui::Button>(component, path);
  // An empty onClick adds nothing, yet the button is still returned, so the call also works as a
  // plain lookup.
  if (btn && onClick) btn->onClick().Add(std::move(onClick));
  return btn;
}

gui::Button* FGUIExt::AddButtonListener(const gui::Object* component, const std::string& path,
                                        std::function<void(gui::EventContext&)> onClick) {
  gui::Button* btn = GetComponet<gui::Button>(component, path);
  if (btn && onClick) btn->onClick().Add(std::move(onClick));
  return btn;
}

gui::Button* FGUIExt::AddButtonListener(gui::Object* component, std::function<void()> onClick) {
  gui::Button* btn = component ? component->asButton() : nullptr;
  if (btn && onClick) btn->onClick().Add(std::move(onClick));
  return btn;
}

}  // namespace Tavel
