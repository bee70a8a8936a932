/*
 * Opens the SDL window, feeds its events to the engine and the game's input, and shows frames in
 * it. Drawing uses a fixed 720 by 1280 layout and takes one of two paths, chosen when the window
 * opens: an accelerated renderer with a target texture that keeps the picture between frames, or a
 * software renderer whose surface is scaled into the window's own. Events that may spoil kept
 * pixels set redrawAll_, and the next Present then asks for a full redraw. Otherwise only changes
 * are drawn, and Present returns false when there are none.
 */
#include "app/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/render/frame.h"
#include "platform/render/scale.h"
#include "platform/ui/input.h"

namespace app {

namespace {
constexpr int kLogicalWidth = 720;
constexpr int kLogicalHeight = 1280;
constexpr const char* kNoDisplay =
    "bingo: no display to open a window on; run with --headless, or under a virtual display: "
    "xvfb-run -a build/bingo";

// True when the GL renderer just made is a software rasteriser (Mesa's
// llvmpipe, softpipe, swrast), named in *name.
bool SoftwareGl(std::string* name) {
  // Without a current GL context there is no GL renderer to ask about.
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* r = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!r) return false;
  const std::string s = r;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (s.find(soft) != std::string::npos) {
      *name = s;
      return true;
    }
  return false;
}

// A variable that is set but empty counts as not set.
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
  // Created only once SDL's video is up, because the destructor shuts that down again. From here
  // on, every early return cleans up through it.
  std::unique_ptr<Window> w(new Window());
  // Portrait, as tall as fits on the screen.
  int height = kLogicalHeight, width = kLogicalWidth;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    // Leaves a tenth of the usable height free: with 1080 pixels the window is 972 tall and 972 *
    // 720 / 1280 = 546 wide, rounded down.
    height = std::min(kLogicalHeight, usable.h * 9 / 10);
    width = height * kLogicalWidth / kLogicalHeight;
  }
  w->window_ = SDL_CreateWindow("Bingo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    *error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  // Presenting with the display's refresh where the driver offers it.
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // A driver that refuses vsync may still give an accelerated renderer without it.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  std::string why;
  if (w->renderer_ && SoftwareGl(&why)) {
    // OpenGL without a GPU: its full-window texture copy per frame costs
    // more than our drawing. Draw with SDL's own software renderer straight
    // into the window's surface, which keeps its pixels between frames.
    SDL_DestroyRenderer(w->renderer_);
    // Cleared so that the test below takes the software path, and so that the destructor does not
    // destroy it again.
    w->renderer_ = nullptr;
    engine::Log::Info("window: OpenGL is {}; drawing in software into the window", why);
  }
  if (!w->renderer_ && !w->OpenSoftware()) {
    *error = std::string("bingo: cannot draw into the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The software renderer needs no logical size: it draws into a surface that is already 720 by
  // 1280.
  if (!w->software_) SDL_RenderSetLogicalSize(w->renderer_, kLogicalWidth, kLogicalHeight);
  SDL_SetWindowMinimumSize(w->window_, kLogicalWidth / 4, kLogicalHeight / 4);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
    engine::Log::Info("window: {}x{} with the {} renderer{}", width, height, info.name,
                      !w->software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : "");
  return w;
}

// Goes from dependent to owner: the target texture before its renderer, the renderer before the
// surface it may draw into, then the window, and SDL's video last.
Window::~Window() {
  DropTarget();
  if (renderer_) {
    render::ReleaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (screen_) SDL_FreeSurface(screen_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// One minimise can arrive as several window events; the early return passes each change of state
// to the game once.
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
    case SDL_RENDER_TARGETS_RESET:
      redrawAll_ = true;  // the target's pixels are gone; the texture stays
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone: drop the target and the drawing caches.
      DropTarget();
      // The renderer itself lives on; only what was cached for it goes. The next Present makes a
      // new target texture.
      render::ReleaseRenderer(renderer_);
      redrawAll_ = true;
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
          redrawAll_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redrawAll_ = true;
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

// Sleeps until an event comes or the time is up, so a hidden window does not keep a core busy. The
// events queued behind the first one are handled in the same call.
void Window::WaitForEvents(int timeoutMs) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeoutMs)) {
    Handle(&e);
    PumpEvents();
  }
}

void Window::DropTarget() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  targetWidth_ = targetHeight_ = 0;
}

// Makes the target match the letterboxed picture in window pixels. For a 546 by 972 output the
// scale is min(0.7583, 0.7594), so the width decides and the target is 546 by 971. False means
// there is no usable target, and Present then draws straight to the window.
bool Window::EnsureTarget() {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
  // The letterboxed area SDL's logical size maps the screen onto.
  const float scale = std::min(float(ow) / kLogicalWidth, float(oh) / kLogicalHeight);
  const int tw = std::max(1, static_cast<int>(std::lround(kLogicalWidth * scale)));
  const int th = std::max(1, static_cast<int>(std::lround(kLogicalHeight * scale)));
  // Kept as long as the size stays the same, since its pixels are what later frames build on.
  if (target_ && tw == targetWidth_ && th == targetHeight_) return true;
  DropTarget();
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
  if (!target_) {
    engine::Log::Warning("window: no target texture ({}); drawing every frame in full", SDL_GetError());
    return false;
  }
  // Copied texel for pixel: no filtering (and no blending), the cheapest
  // path of a software rasteriser.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  targetWidth_ = tw;
  targetHeight_ = th;
  // A new texture holds no picture yet, so changes alone would not be enough.
  redrawAll_ = true;
  return true;
}

// The hint has to be set before the window surface is first asked for. If a later step fails,
// whatever was made stays in the members for the destructor to free.
bool Window::OpenSoftware() {
  // The window's own pixels (XShm on X11), not a GL texture behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* win = SDL_GetWindowSurface(window_);
  if (!win || win->format->BytesPerPixel != 4) return false;
  // Takes the window's pixel format, so the picture needs no format conversion on its way there.
  screen_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, win->format->format);
  renderer_ = screen_ ? SDL_CreateSoftwareRenderer(screen_) : nullptr;
  if (!renderer_) return false;
  software_ = true;
  redrawAll_ = true;
  return true;
}

void Window::ToLogical(float* x, float* y) const {
  if (!software_ || !surface_) return;
  const render::Letterbox box = render::FitInto(kLogicalWidth, kLogicalHeight, surface_->w, surface_->h);
  if (box.width <= 0 || box.height <= 0) return;
  *x = (*x - box.x) * kLogicalWidth / box.width;
  *y = (*y - box.y) * kLogicalHeight / box.height;
}

bool Window::PresentSoftware() {
  // A resize gives the window a new surface.
  SDL_Surface* win = SDL_GetWindowSurface(window_);
  if (!win) return false;
  // The new surface lacks the earlier picture, so everything has to be copied again.
  if (win != surface_) {
    surface_ = win;
    redrawAll_ = true;
  }
  const bool full = redrawAll_;
  // Clipped repairs: an antialiased edge a pixel off for a while costs
  // nothing to look at; redrawing everything near a moving part costs a core.
  const bool drawn = render::DrawChanges(renderer_, full, screen_, false);
  redrawAll_ = false;
  if (!drawn) return false;
  // SDL may queue drawing commands; they must reach screen_ before its pixels are read below.
  SDL_RenderFlush(renderer_);
  const render::Letterbox box = render::FitInto(kLogicalWidth, kLogicalHeight, win->w, win->h);
  const auto& areas = render::Stats().lastAreas;
  // True when a single area covers the whole layout. Only then are the bars painted, as smaller
  // repairs leave them untouched.
  const bool whole = areas.size() == 1 && areas[0].width >= kLogicalWidth && areas[0].height >= kLogicalHeight;
  if (whole) SDL_FillRect(win, nullptr, SDL_MapRGB(win->format, 0, 0, 0));  // the letterbox bars
  std::vector<SDL_Rect> rects;
  for (const gui::Rect& a : areas) {
    // Rounds outwards to whole pixels: an area from 10.6 to 15.8 becomes x = 10 with a width of 6,
    // so no partly covered pixel is missed.
    const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
    const int w = static_cast<int>(std::ceil(a.x + a.width)) - x, h = static_cast<int>(std::ceil(a.y + a.height)) - y;
    render::ScaleArea(screen_, win, box, x, y, w, h);
    const float kx = float(box.width) / kLogicalWidth, ky = float(box.height) / kLogicalHeight;
    // The same area in window pixels, with a margin of one for the scaling and clamped to the
    // window. At half size, 10 to 16 becomes 5 to 8, then 4 to 9.
    const int x0 = std::max(0, box.x + static_cast<int>(std::floor(x * kx)) - 1);
    const int y0 = std::max(0, box.y + static_cast<int>(std::floor(y * ky)) - 1);
    const int x1 = std::min(win->w, box.x + static_cast<int>(std::ceil((x + w) * kx)) + 1);
    const int y1 = std::min(win->h, box.y + static_cast<int>(std::ceil((y + h) * ky)) + 1);
    if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  // A full picture also changed the bars, which lie outside the rectangles, so the whole window is
  // updated.
  if (whole || rects.empty()) SDL_UpdateWindowSurface(window_);
  else SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  return true;
}

bool Window::Present() {
  // The game may ask the screen to stay awake.
  int sleep = engine::Screen::sleepTimeout();
  // The screen saver is switched only when the setting changes, not on each frame.
  if (sleep != sleepTimeout_) {
    sleepTimeout_ = sleep;
    if (sleep == engine::Screen::NeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
  if (software_) return PresentSoftware();
  // With no kept picture to repair, the frame is drawn in full and always counts as presented.
  if (!EnsureTarget()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    render::DrawFrame(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
  }
  SDL_SetRenderTarget(renderer_, target_);
  // Drawing code keeps using layout units; a target of 360 by 640 gets a scale of 0.5 both ways.
  SDL_RenderSetScale(renderer_, float(targetWidth_) / kLogicalWidth, float(targetHeight_) / kLogicalHeight);
  const bool full = redrawAll_;
  const bool drawn = render::DrawChanges(renderer_, full);
  SDL_SetRenderTarget(renderer_, nullptr);  // back to the window's logical size
  redrawAll_ = false;
  // Leaves before the window is touched, so the picture shown last stays up.
  if (!drawn) return false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The back buffer cannot be relied on after a present, so bars and picture are both put down
  // again each time.
  SDL_RenderClear(renderer_);  // the letterbox bars
  // In layout units, which SDL's logical size maps onto the letterboxed area, the size the target
  // was made for.
  const SDL_Rect all{0, 0, kLogicalWidth, kLogicalHeight};
  SDL_RenderCopy(renderer_, target_, nullptr, &all);
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace app
