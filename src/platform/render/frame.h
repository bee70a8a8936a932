#pragma once
// Draws the whole UI tree at the logical size 720x1280, into a window's
// renderer or offscreen; the same code serves both.
#include <filesystem>

struct SDL_Renderer;

namespace render {
// Draws the background and the UI root (windows and top layer included).
// Clears first (letterbox bars black); the caller presents.
void DrawFrame(SDL_Renderer* renderer);
// Renders the whole screen offscreen and saves it as PNG. No display needed.
bool SaveScreenshot(const std::filesystem::path& png);

// Textures made for a renderer live with it: call before destroying a
// renderer that DrawFrame drew on.
void ReleaseRenderer(SDL_Renderer* renderer);
// Frees every renderer's textures, the offscreen surface and the fonts.
void Shutdown();
}  // namespace render
