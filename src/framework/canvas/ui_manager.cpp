/*
 * Keeps the stack of canvas windows, by name in windowDic and in order of creation in windowList.
 * Both hold handles that turn null when a window's object goes, and Prune clears those out before
 * the stack is read. Opening finds or instantiates the window, closes its rivals, then calls Open
 * and the caller's callback. Closing runs through both classes: CloseWindow calls Window::Close,
 * which itself calls RmoveWindow. Window::Close looks itself up by class name, so the name given
 * to OpenWindow must be both the template's and the window class's.
 */
#include "framework/canvas/ui_manager.h"

#include <algorithm>

#include "framework/assets/resource_manager.h"
#include "framework/timer_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/object_template.h"

namespace Tavel {

engine::GameObject* UIManager::UIRoot() {
  // The handle turns null when its object goes, so the next call searches again and picks up the
  // root of a new scene.
  if (!uiRoot) {
    if (engine::GameObject* found = engine::GameObject::Find(kUIRootName)) uiRoot = found->handle();
  }
  return uiRoot.get();
}

engine::Camera* UIManager::UICamera() {
  if (!uiCamera) {
    engine::GameObject* found = engine::GameObject::Find(kUICameraName);
    engine::Camera* camera = found ? found->GetComponent<engine::Camera>() : nullptr;
    if (camera) uiCamera = camera->handleAs<engine::Camera>();
  }
  return uiCamera.get();
}

void UIManager::Prune() {
  // Windows whose objects went (a scene change) are no longer held, and
  // the template reference each took when it was made goes back.
  std::erase_if(windowList, [](const engine::Ref<Window>& w) { return !w; });
  // Names are gathered first because erasing from the map inside the loop would invalidate its
  // iterator.
  std::vector<std::string> gone;
  for (const auto& [name, ref] : windowDic)
    if (!ref) gone.push_back(name);
  for (const std::string& name : gone) {
    windowDic.erase(name);
    ResourceManager::Instance()->UnloadTemplate(name, true);
  }
}

Window* UIManager::OpenWindowOf(const std::string& name, const OpenWindowCallback& open,
                                const CloseWindowCallback& close, Finder find) {
  if (name.empty()) {
    engine::Log::Error("打开window名字为null");
    return nullptr;
  }
  // After this, an entry found in windowDic has a live window, so the pointer taken from it below
  // is not null.
  Prune();
  Window* window = nullptr;
  if (auto it = windowDic.find(name); it != windowDic.end()) {
    window = it->second.get();
    // A close callback given again is kept for this showing too.
    if (close) window->SetCloseWindowCallback(close);
  } else {
    engine::GameObject* root = UIRoot();
    if (!root) {
      engine::Log::Error("UIManager: no scene object \"UIRoot\"");
      return nullptr;
    }
    auto tmpl = ResourceManager::Instance()->LoadTemplate(name);
    if (!tmpl) return nullptr;
    engine::GameObject* obj = engine::Templates::Instantiate(tmpl->root, root);
    obj->SetName(name);
    engine::RectTransform* t = obj->GetComponent<engine::RectTransform>();
    if (!t) t = obj->AddComponent<engine::RectTransform>();
    t->localScale = {1, 1, 1};
    t->localPosition = {0, 0, 0};
    window = find(obj);
    // The window never entered the stack, so Prune would not clean up after it: the object and the
    // template reference are given back here.
    if (!window) {
      engine::Log::Error("UIManager: the template " + name + " holds no window of the asked class");
      engine::GameObject::Destroy(obj);
      ResourceManager::Instance()->UnloadTemplate(name, true);
      return nullptr;
    }
    window->SetCloseWindowCallback(close);
    window->Init();
    window->SetSiblingIndex(window->Depth());
    windowDic[name] = window->handleAs<Window>();
    windowList.push_back(window->handleAs<Window>());
  }
  // Closing other windows, Open and the callback all run code that may destroy this window. The
  // handle is tested after each step so that the raw pointer is not used once the window is gone.
  engine::Ref<Window> ref = window->handleAs<Window>();
  CloseOtherWindow(window);
  if (!ref) return nullptr;
  window->Open();
  if (open && ref) open(window);
  if (ref && window->IsOpenMask()) OpenMask();
  return ref.get();
}

void UIManager::CloseOtherWindow(Window* window) {
  // Other types open on top without closing anything. Resident and Loading windows are also left
  // alone by the loop below.
  if (window->GetWindowType() != WindowType::OpenCloseOther) return;
  const std::string own = window->Name();
  // Closing changes the list: walk a copy, last to first.
  std::vector<engine::Ref<Window>> copy = windowList;
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    Window* other = it->get();
    if (!other || other == window || other->Name() == own) continue;
    const WindowType type = other->GetWindowType();
    if (type != WindowType::OpenCloseOther && type != WindowType::PopUp) continue;
    // Kind and name are read now because Close may destroy the window.
    const bool destroyKind = other->IsDestroy();
    const std::string otherName = other->Name();
    if (other->IsActive()) {
      other->Close();
    } else if (destroyKind) {
      // Not shown, so not closed; still it leaves the stack, and its object
      // and template reference go with it rather than stay unheld.
      engine::GameObject::Destroy(other->gameObject());
      ResourceManager::Instance()->UnloadTemplate(otherName, true);
    }
    // A closed window has already left through RmoveWindow; one that was not shown is still listed
    // and is taken out here.
    if (destroyKind) {
      std::erase_if(windowList, [other](const engine::Ref<Window>& w) { return w.get() == other || !w; });
      windowDic.erase(otherName);
    }
  }
}

void UIManager::CloseWindow(const std::string& name) {
  if (name.empty()) {
    engine::Log::Error("关闭的窗口名字为null");
    return;
  }
  Prune();
  // For a window that is destroyed on close, the second RmoveWindow, made from Close, finds no
  // entry and returns null.
  if (Window* window = RmoveWindow(name)) window->Close();
}

Window* UIManager::RmoveWindow(const std::string& name) {
  if (name.empty()) {
    engine::Log::Error("关闭的窗口名字为null");
    return nullptr;
  }
  Prune();
  auto it = windowDic.find(name);
  if (it == windowDic.end()) return nullptr;
  Window* window = it->second.get();
  // Windows that are not destroyed stay in both containers, hidden, and the next OpenWindow reuses
  // them.
  if (window->IsDestroy()) {
    windowDic.erase(it);
    std::erase_if(windowList, [window](const engine::Ref<Window>& w) { return w.get() == window; });
  }
  // A window of the destroy kind is off the list by now, so it no longer counts as one that wants
  // a mask.
  if (window->IsOpenMask()) CloseMask();
  return window;
}

bool UIManager::IsOpen(const std::string& name) {
  // A window that is held but hidden counts as not open.
  Window* w = Get(name);
  return w && w->IsActive();
}

Window* UIManager::Get(const std::string& name) {
  Prune();
  auto it = windowDic.find(name);
  return it == windowDic.end() ? nullptr : it->second.get();
}

bool UIManager::HasPopUpWindow() {
  Prune();
  for (const auto& ref : windowList)
    if (Window* w = ref.get(); w && w->IsActive() && w->GetWindowType() == WindowType::PopUp) return true;
  return false;
}

bool UIManager::CanCloseMask() {
  Prune();
  for (const auto& ref : windowList)
    if (Window* w = ref.get(); w && w->IsActive() && w->IsOpenMask()) return false;
  return true;
}

void UIManager::CloseMask() {
  if (!CanCloseMask()) return;
  // There is no mask object: the timer only asks again.
  TimerManager::Once(
      kCloseMaskSeconds,
      [this] {
        ++_maskChecks;
        CanCloseMask();
      },
      true, this)
      .Start();
}

// The pointers do not keep the windows alive, so use them at once rather than storing them.
std::vector<Window*> UIManager::Windows() {
  Prune();
  std::vector<Window*> out;
  for (const auto& ref : windowList)
    if (Window* w = ref.get()) out.push_back(w);
  return out;
}

}  // namespace Tavel
