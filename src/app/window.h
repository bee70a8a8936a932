#pragma once
// The desktop window: a portrait, resizable SDL window showing the logical
// 720x1280 screen letterboxed, mouse input as taps, minimise as pause.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace app {

class Window {
 public:
  // nullptr with one line in *error when there is no display or SDL cannot
  // open a window.
  static std::unique_ptr<Window> Open(std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events: pointer input, pause and resume, close (asks
  // the engine to quit).
  void PumpEvents();
  // While minimised or hidden: sleeps until an event arrives (at most
  // timeoutMs), then handles it.
  void WaitForEvents(int timeoutMs);
  bool hidden() const { return hidden_; }
  // Draws the frame and shows it.
  void Present();

 private:
  Window() = default;
  void Handle(const void* event);
  void SetHidden(bool hidden);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool hidden_ = false;
  int sleepTimeout_ = 0;
};

// Why no window can be opened, or empty when a display seems present.
std::string MissingDisplayReason();

}  // namespace app
