#include "platform/render/frame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_tree.h"
#include "platform/render/text.h"
#include "platform/ui/root.h"
#include "platform/ui/theme.h"

namespace render {
namespace {

// The textures of each renderer drawn on. Never destroyed at exit: a
// window's renderer may already be gone by then (SDL frees its textures).
std::map<SDL_Renderer*, std::unique_ptr<Canvas>>& Canvases() {
  static auto* canvases = new std::map<SDL_Renderer*, std::unique_ptr<Canvas>>();
  return *canvases;
}

struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Offscreen() { Free(); }
  void Free() {
    if (renderer) {
      ReleaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }
};
Offscreen offscreen;

Canvas& CanvasFor(SDL_Renderer* r) {
  auto& c = Canvases()[r];
  if (!c) c = std::make_unique<Canvas>(r);
  return *c;
}

// The vertical background gradient, made once per size and colour pair.
void DrawBackground(Canvas& c, float w, float h) {
  const gui::Rgba top = gui::Theme::Color("backgroundTop");
  const gui::Rgba bottom = gui::Theme::Color("backgroundBottom");
  const int iw = std::max(1, static_cast<int>(std::lround(w)));
  const int ih = std::max(1, static_cast<int>(std::lround(h)));
  const std::string key = "bg:" + top.ToHex() + bottom.ToHex() + ":" + std::to_string(iw) + "x" + std::to_string(ih);
  const Texture* t = c.Cached(key, [&] {
    Texture out;
    SDL_Texture* tex = SDL_CreateTexture(c.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, iw, ih);
    if (!tex) return out;
    std::vector<uint32_t> px(static_cast<size_t>(iw) * ih);
    for (int y = 0; y < ih; ++y) {
      const float k = ih > 1 ? float(y) / (ih - 1) : 0;
      auto mix = [k](uint8_t a, uint8_t b) { return uint32_t(std::lround(a + (b - a) * k)); };
      const uint32_t p = 0xFF000000u | (mix(top.r, bottom.r) << 16) | (mix(top.g, bottom.g) << 8) | mix(top.b, bottom.b);
      std::fill_n(px.begin() + static_cast<long>(y) * iw, iw, p);
    }
    SDL_UpdateTexture(tex, nullptr, px.data(), iw * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    out = Texture{tex, iw, ih, 0};
    return out;
  });
  if (!t) return;
  SDL_FRect dst{0, 0, w, h};
  SDL_RenderCopyF(c.renderer(), t->tex, nullptr, &dst);
}

}  // namespace

void DrawFrame(SDL_Renderer* renderer) {
  if (!renderer) return;
  gui::Root* root = gui::Root::Instance();
  const float w = root->width() > 0 ? root->width() : 720;
  const float h = root->height() > 0 ? root->height() : 1280;
  Canvas& c = CanvasFor(renderer);
  c.BeginFrame();
  c.SetScreen(w, h);
  c.SetGrayRamp(gui::Theme::Color("disabled"), gui::Theme::Color("disabledText"));
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  DrawBackground(c, w, h);
  DrawTree(c);
  c.EndFrame();
}

bool SaveScreenshot(const std::filesystem::path& png) {
  gui::Root* root = gui::Root::Instance();
  const int w = std::max(1, static_cast<int>(std::lround(root->width() > 0 ? root->width() : 720)));
  const int h = std::max(1, static_cast<int>(std::lround(root->height() > 0 ? root->height() : 1280)));
  if (offscreen.surface && (offscreen.surface->w != w || offscreen.surface->h != h)) offscreen.Free();
  if (!offscreen.surface) {
    offscreen.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    offscreen.renderer = offscreen.surface ? SDL_CreateSoftwareRenderer(offscreen.surface) : nullptr;
    if (!offscreen.renderer) {
      engine::Log::Error("render: no offscreen renderer ({})", SDL_GetError());
      offscreen.Free();
      return false;
    }
  }
  DrawFrame(offscreen.renderer);
  SDL_RenderPresent(offscreen.renderer);
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  if (IMG_SavePNG(offscreen.surface, png.string().c_str()) != 0) {
    engine::Log::Error("render: cannot save {} ({})", png.string(), IMG_GetError());
    return false;
  }
  return true;
}

void ReleaseRenderer(SDL_Renderer* renderer) { Canvases().erase(renderer); }

void Shutdown() {
  offscreen.Free();
  Canvases().clear();
  CloseFonts();
}

}  // namespace render
