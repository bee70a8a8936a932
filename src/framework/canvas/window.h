#pragma once
// The base of canvas windows: a behaviour on the root of a window template.
// Derived windows override the type, depth, mask and destroy-on-close
// choices and the three hooks. Name() is the class name, which is also the
// template's name the window is opened by.
#include <string>

#include "framework/canvas/iwindow.h"
#include "platform/engine/canvas.h"
#include "platform/engine/object.h"

namespace Tavel {

class Window : public engine::Behaviour, public IWindow {
 public:
  // Takes the canvas and its scaler, gives the canvas the camera of
  // "UICamera" and the sorting order set so far, and matches the scaler to
  // height on screens wider than 9:16, else to width.
  void Awake() override;

  CloseWindowCallback& closeWindowCallback() override { return m_CloseWindowCallback; }
  void SetCloseWindowCallback(CloseWindowCallback cb) override { m_CloseWindowCallback = std::move(cb); }
  WindowType GetWindowType() const override { return WindowType::PopUp; }
  bool IsDestroy() const override { return true; }
  int Depth() const override { return 10; }
  bool IsOpenMask() const override { return true; }
  // Not implemented: logged, reads false, writes nothing.
  bool OpenStatus() const override;
  void SetOpenStatus(bool status) override;
  bool IsActive() const override;
  std::string Name() const override;

  void Init() override { OnInit(); }
  void Open() override;
  void Close() override;
  // The canvas's sorting order, kept for a canvas not yet taken.
  void SetSiblingIndex(int depth) override;

  // The canvas button at the path below the window, bound with the close
  // sound; null (logged) when there is none.
  engine::Button* AddButtonListener(const std::string& path, std::function<void()> onClick);

  engine::Canvas* canvas = nullptr;
  engine::CanvasScaler* canvasScaler = nullptr;

 protected:
  virtual void OnClose() {}
  virtual void OnOpen() {}
  virtual void OnInit() {}

 private:
  CloseWindowCallback m_CloseWindowCallback;
  int m_SortingOrder = 0;
  bool m_HasSortingOrder = false;
};

}  // namespace Tavel
