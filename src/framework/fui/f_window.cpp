#include "framework/fui/f_window.h"

#include <map>

#include "framework/event_manager.h"
#include "framework/fui/fui_mgr.h"

namespace Tavel {

namespace {
struct Hooks {
  int nextId = 0;
  std::map<int, FWindow::DisposeHook> byId;
};
// Never destroyed: a manager that outlives static destruction may still
// remove its hook at exit.
Hooks& DisposeHooks() {
  static Hooks* hooks = new Hooks();
  return *hooks;
}
}  // namespace

FWindow::FWindow() = default;
FWindow::~FWindow() = default;

void FWindow::Clear() {
  CloseCallback = nullptr;
  userData.reset();
  OpenCallback = nullptr;
}

void FWindow::Close() { FUIMgr::Instance().CloseWindow(this); }

int FWindow::AddDisposeHook(DisposeHook hook) {
  Hooks& hooks = DisposeHooks();
  const int id = ++hooks.nextId;
  hooks.byId.emplace(id, std::move(hook));
  return id;
}

void FWindow::RemoveDisposeHook(int id) { DisposeHooks().byId.erase(id); }

void FWindow::OnInit() { gui::Window::OnInit(); }

void FWindow::OnShown() {
  gui::Window::OnShown();
  // Once: a later show of the same instance gets the callback of its own open.
  Action open = std::move(OpenCallback);
  OpenCallback = nullptr;
  if (open) open();
}

void FWindow::OnHide() {
  gui::Window::OnHide();
  Action close = std::move(CloseCallback);
  CloseCallback = nullptr;
  if (close) close();
  Clear();
}

void FWindow::OnDispose() {
  // A copy: a hook may add or remove hooks.
  const std::map<int, DisposeHook> hooks = DisposeHooks().byId;
  for (const auto& [id, hook] : hooks)
    if (hook) hook(this);
  EventManager::RemoveListenersOf(this);
  gui::Window::OnDispose();
}

}  // namespace Tavel
