#pragma once
// Resampling the logical screen into a window of another size, area by
// area: each window pixel is sampled from the source at its own centre, so
// a repaired area lands exactly where a whole-screen copy would put it.
struct SDL_Surface;

namespace render {

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // where the screen lands in the window
};
// The largest box of the source's aspect that fits in the window, centred.
Letterbox FitInto(int srcWidth, int srcHeight, int dstWidth, int dstHeight);

// Bilinear copy of the source rectangle (x, y, w, h in source pixels) into
// dst through box; both surfaces 32-bit of one format.
void ScaleArea(const SDL_Surface* src, SDL_Surface* dst, const Letterbox& box, int x, int y, int w, int h);

}  // namespace render
