#include "app/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/render/frame.h"
#include "platform/ui/input.h"

namespace app {

namespace {
constexpr int kLogicalWidth = 720;
constexpr int kLogicalHeight = 1280;
constexpr const char* kNoDisplay =
    "bingo: no display to open a window on; run with --headless, or under a virtual display: "
    "xvfb-run -a build/bingo";

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
}  // namespace

std::string MissingDisplayReason() {
  if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) return kNoDisplay;
  return {};
}

std::unique_ptr<Window> Window::Open(std::string* error) {
  std::string reason = MissingDisplayReason();
  if (!reason.empty()) {
    *error = reason;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  // Portrait, as tall as fits on the screen.
  int height = kLogicalHeight, width = kLogicalWidth;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    height = std::min(kLogicalHeight, usable.h * 9 / 10);
    width = height * kLogicalWidth / kLogicalHeight;
  }
  w->window_ = SDL_CreateWindow("Bingo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    *error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    *error = std::string("bingo: cannot draw into the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RenderSetLogicalSize(w->renderer_, kLogicalWidth, kLogicalHeight);
  SDL_SetWindowMinimumSize(w->window_, kLogicalWidth / 4, kLogicalHeight / 4);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
    engine::Log::Info("window: {}x{} with the {} renderer", width, height, info.name);
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::SetHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  engine::Application::NotifyPause(hidden);
}

void Window::Handle(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT:
      engine::Application::Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) gui::Input::PointerDown(float(e.button.x), float(e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) gui::Input::PointerUp(float(e.button.x), float(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      gui::Input::PointerMove(float(e.motion.x), float(e.motion.y));
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetHidden(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetHidden(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          engine::Application::Quit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(&e);
}

void Window::WaitForEvents(int timeoutMs) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeoutMs)) {
    Handle(&e);
    PumpEvents();
  }
}

void Window::Present() {
  // The game may ask the screen to stay awake.
  int sleep = engine::Screen::sleepTimeout();
  if (sleep != sleepTimeout_) {
    sleepTimeout_ = sleep;
    if (sleep == engine::Screen::NeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the letterbox bars
  render::DrawFrame(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace app
