#pragma once
// The panel dialogs' manager: one instance per dialog class, built from a
// component of a UI package (counted through FUIPackage), sized to the UI
// root, handed the opener's data and callbacks, and on close disposed with
// its package released (PopUp) or only hidden (NotDestory).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/fui/f_window.h"
#include "framework/singleton.h"
#include "platform/ui/object.h"

namespace Tavel {

class FUIMgr : public Singleton<FUIMgr> {
 public:
  using Action = std::function<void()>;

  // The dialog of class T (made on first use from componentName of
  // packageName, then reused), shown with these data and callbacks. Null
  // (logged) when the package or component cannot be built.
  template <typename T>
  T* OpenWindow(const std::string& packageName, const std::string& componentName, std::any userData = {},
                Action closeCallback = nullptr, Action openCallback = nullptr) {
    static_assert(std::is_base_of_v<FWindow, T>, "panel dialogs derive from FWindow");
    FWindow* w = Open(ClassName<T>(), packageName, componentName, [] { return std::make_unique<T>(); },
                      std::move(userData), std::move(closeCallback), std::move(openCallback));
    return static_cast<T*>(w);
  }
  // The form with a close callback alone.
  template <typename T, typename F>
    requires std::is_invocable_r_v<void, F>
  T* OpenWindow(const std::string& packageName, const std::string& componentName, F&& closeCallback) {
    return OpenWindow<T>(packageName, componentName, std::any(), Action(std::forward<F>(closeCallback)));
  }

  void CloseWindow(const std::string& windowName);
  void CloseWindow(FWindow* window);

  FWindow* Get(const std::string& windowName);
  template <typename T>
  T* Get() {
    return dynamic_cast<T*>(Get(ClassName<T>()));
  }
  bool IsOpen(const std::string& windowName);
  // Any held dialog of type PopUp, shown or hidden: one opened through the
  // manager and not yet closed through it.
  bool HasPopUpWindow();

  // A package reference remembered for the dialog (the first remembered
  // package of a name stays) / released and forgotten.
  bool LoadPackage(const std::string& windowName, const std::string& packageName);
  void UnloadPackage(const std::string& windowName);

  // The class name of T without namespace: the key of its dialog.
  template <typename T>
  static std::string ClassName() {
    return StripNamespace(typeid(T).name());
  }
  static std::string StripNamespace(const char* mangled);

 private:
  FWindow* Open(const std::string& name, const std::string& packageName, const std::string& componentName,
                const std::function<std::unique_ptr<FWindow>()>& make, std::any userData, Action closeCallback,
                Action openCallback);
  // Forgets held dialogs that were disposed behind the manager's back.
  void Prune();

  std::map<std::string, gui::Ref<FWindow>> m_OpenedWindowDic;
  std::map<std::string, std::string> m_UseWindowPackageDic;
};

}  // namespace Tavel
