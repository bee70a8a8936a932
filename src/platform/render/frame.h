#pragma once
// Draws the whole UI tree at the logical size 720x1280, into a window's
// renderer or offscreen; the same code serves both.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ui/types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace render {
// Draws the background and the UI root (windows and top layer included).
// Clears first (letterbox bars black); the caller presents.
void DrawFrame(SDL_Renderer* renderer);
// Brings what the renderer holds (a surface, or a window's target texture,
// kept between frames) up to date with the tree: repaints only the areas
// that changed since the last call, everything when full is set, when the
// theme or screen size changed, or on the first call. False when nothing
// changed: nothing was drawn and there is nothing new to present. Only one
// renderer should take changes (they are consumed).
// exact: every pixel as a full drawing gives it. SDL's software renderer
// rounds clipped scaled blits differently, so there an exact repair redraws
// the subtrees near each area unclipped on a scratch copy of surface (the one
// it draws on; without it, it draws in full). Not exact, a software repair
// is clipped in place: cheaper, and an antialiased edge crossing an area's
// border may land a pixel off until it is next repainted.
bool DrawChanges(SDL_Renderer* renderer, bool full = false, SDL_Surface* surface = nullptr, bool exact = true);

struct DrawStats {
  uint64_t framesDrawn = 0;  // DrawChanges calls that drew
  uint64_t fullFrames = 0;   // of which in full
  float lastArea = 0;        // logical pixels repainted by the last one
  std::vector<gui::Rect> lastAreas;  // and where (the whole screen when in full)
  // Layers the last drawing (DrawFrame or DrawChanges) left unpainted under
  // an opaque one, summed over its areas.
  int lastHiddenLayers = 0;
};
const DrawStats& Stats();

// Renders the whole screen offscreen and saves it as PNG. No display needed.
bool SaveScreenshot(const std::filesystem::path& png);

// Textures made for a renderer live with it: call before destroying a
// renderer that DrawFrame drew on.
void ReleaseRenderer(SDL_Renderer* renderer);
// Frees every renderer's textures, the offscreen surface and the fonts.
void Shutdown();
}  // namespace render
