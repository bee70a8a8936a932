#pragma once
// The desktop window: a portrait, resizable SDL window showing the logical
// 720x1280 screen letterboxed, mouse input as taps, minimise as pause.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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
  // Brings the screen up to date and shows it; false when nothing changed
  // since the last frame, so nothing was drawn or presented.
  bool Present();

 private:
  Window() = default;
  void Handle(const void* event);
  void SetHidden(bool hidden);
  // The screen is drawn into a texture that keeps it between frames (a
  // window's back buffer does not), sized to the letterboxed area in pixels.
  bool EnsureTarget();
  void DropTarget();
  // Without a GPU: the screen is kept at its logical size in memory (drawn
  // exactly as screenshots are), and repaired areas are scaled into the
  // window's own surface.
  bool OpenSoftware();
  bool PresentSoftware();
  // Window pixels to logical screen coordinates (software drawing only:
  // SDL's logical size does it for a renderer).
  void ToLogical(float* x, float* y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  bool software_ = false;
  SDL_Surface* screen_ = nullptr;   // the logical screen, when drawing in software
  SDL_Surface* surface_ = nullptr;  // the window's surface it is scaled into
  int targetWidth_ = 0, targetHeight_ = 0;
  bool redrawAll_ = true;  // exposed, resized, restored, or the target was lost
  bool hidden_ = false;
  int sleepTimeout_ = 0;
};

// Why no window can be opened, or empty when a display seems present.
std::string MissingDisplayReason();

}  // namespace app
