/*
 * Keeps at most one dialog per class name and ties a package reference to it under the same name.
 * Opening takes the reference before building the content; closing a PopUp disposes the dialog
 * before giving the reference back. The window map holds handles that turn null when a dialog is
 * disposed elsewhere, so lookups prune before they dereference one.
 */
#include "framework/fui/fui_mgr.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "framework/fui/fui_package.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"

namespace Tavel {

std::string FUIMgr::StripNamespace(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  // "Tavel::FWindow" has its last "::" at 5, so the key is the text from 7, "FWindow". If
  // demangling fails, the mangled name goes through the same cut.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

FWindow* FUIMgr::Open(const std::string& name, const std::string& packageName, const std::string& componentName,
                      const std::function<std::unique_ptr<FWindow>()>& make, std::any userData, Action closeCallback,
                      Action openCallback) {
  Prune();
  FWindow* window = m_OpenedWindowDic.count(name) ? m_OpenedWindowDic[name].get() : nullptr;
  // A dialog already held is reused as it stands: packageName and componentName are then ignored.
  if (!window) {
    if (!LoadPackage(name, packageName)) return nullptr;
    gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(packageName, componentName);
    if (!pane) {
      engine::Log::Error("FUIMgr: 无法创建窗口 {} ({}/{})", name, packageName, componentName);
      // No window will exist to release the package on close, so the reference just taken is
      // returned here.
      UnloadPackage(name);
      return nullptr;
    }
    window = static_cast<FWindow*>(gui::AdoptWindow(make()));
    window->_name = name;
    // The manager decides when a dialog goes, not the toolkit's hide.
    window->SetDisposeOnHide(false);
    window->SetContentPane(std::move(pane));
    window->SetName(name);
    m_OpenedWindowDic[name] = window->handleAs<FWindow>();
  }
  window->MakeFullScreen();
  // Set before Show, because FWindow::OnShown consumes OpenCallback. On a reused dialog these
  // replace the previous opener's data and callbacks.
  window->userData = std::move(userData);
  window->OpenCallback = std::move(openCallback);
  window->CloseCallback = std::move(closeCallback);
  window->Show();
  return window;
}

void FUIMgr::CloseWindow(const std::string& windowName) {
  Prune();
  auto it = m_OpenedWindowDic.find(windowName);
  if (it == m_OpenedWindowDic.end()) return;
  FWindow* window = it->second.get();
  // The entry and its package reference stay, so the next Open finds this same instance.
  if (window->windowType() == FWindowType::NotDestory) {
    window->Hide();
    return;
  }
  // Forgotten first: a close callback that opens the dialog again gets a
  // new instance, not the one going away.
  m_OpenedWindowDic.erase(it);
  window->Dispose();  // a shown dialog hides first: its close callback runs
  UnloadPackage(windowName);
}

void FUIMgr::CloseWindow(FWindow* window) {
  if (!window) return;
  Prune();
  for (const auto& [name, held] : m_OpenedWindowDic) {
    if (held.get() == window) {
      // A copy, because the call erases the map entry that owns this string and still needs the
      // name afterwards to unload the package.
      const std::string key = name;
      CloseWindow(key);
      return;
    }
  }
}

FWindow* FUIMgr::Get(const std::string& windowName) {
  Prune();
  auto it = m_OpenedWindowDic.find(windowName);
  return it == m_OpenedWindowDic.end() ? nullptr : it->second.get();
}

bool FUIMgr::IsOpen(const std::string& windowName) {
  FWindow* window = Get(windowName);
  // A hidden NotDestory dialog is still held, so Get returns it while this reads false.
  return window && window->isShowing();
}

bool FUIMgr::HasPopUpWindow() {
  Prune();
  for (const auto& [name, held] : m_OpenedWindowDic)
    if (held.get()->windowType() == FWindowType::PopUp) return true;
  return false;
}

bool FUIMgr::LoadPackage(const std::string& windowName, const std::string& packageName) {
  if (!FUIPackage::AddPackage(packageName, true)) return false;
  m_UseWindowPackageDic.emplace(windowName, packageName);  // the first stays
  return true;
}

void FUIMgr::UnloadPackage(const std::string& windowName) {
  auto it = m_UseWindowPackageDic.find(windowName);
  if (it == m_UseWindowPackageDic.end()) return;
  // Copied out before the erase destroys the stored string.
  const std::string packageName = it->second;
  m_UseWindowPackageDic.erase(it);
  FUIPackage::RemovePackage(packageName);
}

void FUIMgr::Prune() {
  // Names are collected first, since erasing inside the range loop would invalidate its iterator.
  std::vector<std::string> gone;
  for (const auto& [name, held] : m_OpenedWindowDic)
    if (!held.get()) gone.push_back(name);
  for (const std::string& name : gone) {
    engine::Log::Warning("FUIMgr: 窗口 {} 未经关闭就被销毁", name);
    m_OpenedWindowDic.erase(name);
    UnloadPackage(name);
  }
}

}  // namespace Tavel
