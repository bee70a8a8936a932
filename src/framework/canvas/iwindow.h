#pragma once
// What the canvas window stack knows of a window.
#include <functional>
#include <string>

namespace Tavel {

enum class WindowType { None = 0, Resident = 1, OpenCloseOther = 2, PopUp = 3, Loading = 4 };

class IWindow;
using OpenWindowCallback = std::function<void(IWindow* window)>;
using CloseWindowCallback = std::function<void(const std::string& name)>;

class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual CloseWindowCallback& closeWindowCallback() = 0;
  virtual void SetCloseWindowCallback(CloseWindowCallback cb) = 0;
  virtual int Depth() const = 0;
  virtual bool OpenStatus() const = 0;
  virtual void SetOpenStatus(bool status) = 0;
  virtual bool IsDestroy() const = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsOpenMask() const = 0;
  virtual WindowType GetWindowType() const = 0;
  virtual std::string Name() const = 0;
  virtual void Init() = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void SetSiblingIndex(int depth) = 0;
};

// Window names live with the windows; the class holds none.
class WindowName {};

}  // namespace Tavel
