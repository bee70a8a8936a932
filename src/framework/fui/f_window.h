#pragma once
// The base of the dialogs opened through FUIMgr: a toolkit window holding
// the opener's data and two callbacks. The open callback runs once when the
// dialog is shown, the close callback when it hides; after hiding, Clear()
// drops both and the data. Close() goes through FUIMgr, which disposes a
// PopUp dialog and releases its package.
#include <any>
#include <functional>
#include <string>

#include "platform/ui/window.h"

namespace Tavel {

enum class FWindowType : int {
  NotDestory = 0,  // close only hides
  PopUp = 1,       // close disposes
};

class FWindow : public gui::Window {
 public:
  using Action = std::function<void()>;

  FWindow();
  ~FWindow() override;

  // Handed in by the opener (OpenWindow); empty when it gave none.
  std::any userData;
  Action OpenCallback;
  Action CloseCallback;

  virtual FWindowType windowType() const { return FWindowType::PopUp; }
  // Drops CloseCallback, userData and OpenCallback.
  virtual void Clear();
  // Closes through FUIMgr.CloseWindow(this).
  void Close();

  // The dialog's class name without namespace (FUIMgr's key); set by
  // FUIMgr when it makes the dialog.
  const std::string& Name() const { return _name; }

  // userData as a T, or fallback when it holds no T.
  template <typename T>
  T UserData(T fallback = T()) const {
    if (const T* v = std::any_cast<T>(&userData)) return *v;
    return fallback;
  }

  // Called with every FWindow that is disposed (its close path), before its
  // children go: modules drop what they keyed to the window. Returns an id
  // for RemoveDisposeHook.
  using DisposeHook = std::function<void(const FWindow* window)>;
  static int AddDisposeHook(DisposeHook hook);
  static void RemoveDisposeHook(int id);

 protected:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  friend class FUIMgr;
  std::string _name;
};

}  // namespace Tavel
