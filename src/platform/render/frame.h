#pragma once
// Draws the whole UI tree at the logical size 720x1280, into a window's
// renderer or offscreen; the same code serves both.
#include <cstdint>
#include <filesystem>

struct SDL_Renderer;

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
bool DrawChanges(SDL_Renderer* renderer, bool full = false);

struct DrawStats {
  uint64_t framesDrawn = 0;  // DrawChanges calls that drew
  uint64_t fullFrames = 0;   // of which in full
  float lastArea = 0;        // logical pixels repainted by the last one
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
