/*
 * Fits a source picture into a window and resamples parts of it bilinearly on the CPU. FitInto
 * picks the centred box; ScaleArea takes that box with one source rectangle and rewrites only the
 * window pixels the rectangle can affect. Sample positions depend on the box and the source size
 * alone, so partial updates line up only if they all pass the same box.
 */
#include "platform/render/scale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

// 800x600 into 1920x1080 scales by min(2.4, 1.8) = 1.8, giving 1440x1080 at x = 240, y = 0. An
// empty size gives an empty box, which ScaleArea ignores.
Letterbox FitInto(int sw, int sh, int dw, int dh) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return {};
  const double s = std::min(double(dw) / sw, double(dh) / sh);
  const int w = std::max(1, static_cast<int>(std::lround(sw * s)));
  const int h = std::max(1, static_cast<int>(std::lround(sh * s)));
  return {(dw - w) / 2, (dh - h) / 2, w, h};
}

void ScaleArea(const SDL_Surface* src, SDL_Surface* dst, const Letterbox& box, int x, int y, int w, int h) {
  if (!src || !dst || box.width <= 0 || box.height <= 0 || w <= 0 || h <= 0) return;
  const double kx = double(src->w) / box.width, ky = double(src->h) / box.height;
  // The window pixels whose centres fall in the source rectangle, grown by
  // one for the bilinear footprint.
  const int dx0 = std::max(0, static_cast<int>(std::floor(x / kx)) - 1);
  const int dy0 = std::max(0, static_cast<int>(std::floor(y / ky)) - 1);
  const int dx1 = std::min(box.width, static_cast<int>(std::ceil((x + w) / kx)) + 1);
  const int dy1 = std::min(box.height, static_cast<int>(std::ceil((y + h) / ky)) + 1);
  const auto* sp = static_cast<const uint8_t*>(src->pixels);
  auto* dp = static_cast<uint8_t*>(dst->pixels);
  for (int dy = dy0; dy < dy1; ++dy) {
    const int wy = box.y + dy;
    if (wy < 0 || wy >= dst->h) continue;
    // The half-pixel shifts align centres: at double size ky is 0.5, so dy = 1 reads row 0.25,
    // while dy = 0 gives -0.25, which the clamp holds at row 0.
    const double fy = std::clamp((dy + 0.5) * ky - 0.5, 0.0, double(src->h - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, src->h - 1);
    const uint32_t ty = static_cast<uint32_t>((fy - y0) * 256);
    const auto* r0 = reinterpret_cast<const uint32_t*>(sp + y0 * src->pitch);
    const auto* r1 = reinterpret_cast<const uint32_t*>(sp + y1 * src->pitch);
    auto* out = reinterpret_cast<uint32_t*>(dp + wy * dst->pitch);
    for (int dx = dx0; dx < dx1; ++dx) {
      const int wx = box.x + dx;
      if (wx < 0 || wx >= dst->w) continue;
      const double fx = std::clamp((dx + 0.5) * kx - 0.5, 0.0, double(src->w - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, src->w - 1);
      const uint32_t tx = static_cast<uint32_t>((fx - x0) * 256);
      const uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
      uint32_t px = 0;
      for (int sh = 0; sh < 32; sh += 8) {
        const uint32_t top = ((a >> sh) & 0xFF) * (256 - tx) + ((b >> sh) & 0xFF) * tx;
        const uint32_t bottom = ((c >> sh) & 0xFF) * (256 - tx) + ((d >> sh) & 0xFF) * tx;
        // The weights on each axis sum to 256, so the shift removes a factor of 65536; 255 * 65536
        // still fits in 32 bits.
        px |= (((top * (256 - ty) + bottom * ty) >> 16) & 0xFF) << sh;
      }
      out[wx] = px;
    }
  }
}

}  // namespace render
