#pragma once
// The canvas window stack: windows made from templates under "UIRoot",
// kept by name and reused while held; opening an OpenCloseOther window
// closes the other OpenCloseOther and pop-up windows. Each held window
// holds one reference on its template; a window destroyed with its scene
// is forgotten, and that reference given back, at the next call here.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/canvas/window.h"
#include "framework/singleton.h"
#include "platform/engine/canvas.h"
#include "platform/engine/object.h"

namespace Tavel {

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kUIRootName = "UIRoot";
  static constexpr const char* kUICameraName = "UICamera";
  static constexpr float kCloseMaskSeconds = 0.05f;

  // The held window, or a new one from the template `name`; then it opens.
  // Null (logged) for an empty name, a missing template, or a template
  // without a T on its root.
  template <typename T>
  T* OpenWindow(const std::string& name, OpenWindowCallback openWindowCallback = nullptr,
                CloseWindowCallback closeWindowCallback = nullptr) {
    return dynamic_cast<T*>(OpenWindowOf(name, openWindowCallback, closeWindowCallback,
                                         [](engine::GameObject* obj) -> Window* { return obj->GetComponent<T>(); }));
  }
  void CloseWindow(const std::string& name);
  void CloseWindow(std::nullptr_t) { CloseWindow(std::string()); }
  Window* RmoveWindow(const std::string& name);
  bool IsOpen(const std::string& name);
  Window* Get(const std::string& name);
  template <typename T>
  T* Get(const std::string& name) {
    return dynamic_cast<T*>(Get(name));
  }
  bool HasPopUpWindow();

  engine::GameObject* UIRoot();
  engine::Camera* UICamera();

  void OpenMask() {}
  void Clear() {}
  void CloseMask();
  // No listed window is both active and wanting a mask.
  bool CanCloseMask();

  // For tests: windows in the order of first opening, and how often the
  // mask timer asked again.
  std::vector<Window*> Windows();
  int MaskChecks() const { return _maskChecks; }

 private:
  using Finder = Window* (*)(engine::GameObject*);
  Window* OpenWindowOf(const std::string& name, const OpenWindowCallback& open, const CloseWindowCallback& close,
                       Finder find);
  void CloseOtherWindow(Window* window);
  void Prune();

  engine::Ref<engine::GameObject> uiRoot;
  engine::Ref<engine::Camera> uiCamera;
  std::unordered_map<std::string, engine::Ref<Window>> windowDic;
  std::vector<engine::Ref<Window>> windowList;
  int _maskChecks = 0;
};

}  // namespace Tavel
