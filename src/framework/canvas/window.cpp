/*
 * The base of canvas windows: sets up camera, scaling and sorting on Awake, and shows or hides the
 * object on Open and Close. Close takes the window off UIManager's stack, destroys or hides the
 * object, then runs OnClose and the close callback. Name ties these together, as it serves as both
 * stack key and template name.
 */
#include "framework/canvas/window.h"

#include <cxxabi.h>

#include <cstdlib>

#include "framework/assets/resource_manager.h"
#include "framework/canvas/button_click_helper.h"
#include "framework/canvas/ui_manager.h"
#include "framework/utils/transform_util.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace Tavel {

void Window::Awake() {
  canvas = gameObject()->GetComponent<engine::Canvas>();
  canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (canvas) {
    if (engine::Camera* camera = UIManager::Instance().UICamera()) canvas->worldCamera = camera->handleAs<engine::Camera>();
    // A template saved inactive wakes only when it opens, after its depth
    // was set.
    if (m_HasSortingOrder) canvas->sortingOrder = m_SortingOrder;
  }
  if (canvasScaler) {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A 1536x2048 screen has aspect 0.75 and gets 1; a 1080x2400 one has 0.45 and gets 0, as does
    // exactly 0.5625.
    canvasScaler->matchWidthOrHeight = aspect > 0.5625f ? 1.0f : 0.0f;
  }
}

bool Window::OpenStatus() const {
  engine::Log::Error("Window.OpenStatus is not implemented");
  return false;
}

void Window::SetOpenStatus(bool) { engine::Log::Error("Window.OpenStatus is not implemented"); }

bool Window::IsActive() const { return gameObject() && gameObject()->activeSelf(); }

std::string Window::Name() const {
  // The class's own name, without its namespaces.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy; freeing
  // null is allowed.
  std::free(demangled);
  if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

void Window::Open() {
  if (gameObject()) gameObject()->SetActive(true);
  OnOpen();
}

void Window::Close() {
  const std::string name = Name();
  // Leaving the stack comes before the destroy; otherwise Prune could find a dead handle and give
  // the template reference back a second time.
  UIManager::Instance().RmoveWindow(name);
  if (IsDestroy()) {
    engine::GameObject::Destroy(gameObject());
    ResourceManager::Instance()->UnloadTemplate(name, true);
  } else if (gameObject()) {
    gameObject()->SetActive(false);
  }
  OnClose();
  // Moved out before the call, so it runs once and a callback that opens this window again can set
  // a new one. The call uses only locals.
  CloseWindowCallback cb = std::move(m_CloseWindowCallback);
  m_CloseWindowCallback = nullptr;
  if (cb) cb(name);
}

void Window::SetSiblingIndex(int depth) {
  // The depth is kept because canvas is null until Awake has run, and Awake then applies it.
  m_SortingOrder = depth;
  m_HasSortingOrder = true;
  if (canvas) canvas->sortingOrder = depth;
}

engine::Button* Window::AddButtonListener(const std::string& path, std::function<void()> onClick) {
  engine::Button* button = TransformUtil::GetComponent<engine::Button>(gameObject(), path);
  if (!button) {
    engine::Log::Error("Window " + Name() + ": no button at " + path);
    return nullptr;
  }
  ButtonClickHelper::AddButtonListener(button, std::move(onClick));
  return button;
}

}  // namespace Tavel
