// Scaling the logical screen into the window area by area lands every
// window pixel exactly where scaling the whole screen puts it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/render/scale.h"

namespace {

SDL_Surface* Make(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

void Fill(SDL_Surface* s, uint32_t seed) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      row[x] = seed | 0xFF000000u;
    }
  }
}

bool Same(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<const uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  return true;
}

TEST(ScaleTest, TheLetterboxKeepsTheAspectAndCentres) {
  struct Case {
    int dw, dh;
    render::Letterbox want;
  };
  const Case cases[] = {
      {518, 921, {0, 0, 518, 921}},      // the usual window
      {720, 1280, {0, 0, 720, 1280}},    // one to one
      {1000, 1280, {140, 0, 720, 1280}}, // bars left and right
      {720, 2000, {0, 360, 720, 1280}},  // bars above and below
  };
  for (const Case& c : cases) {
    const render::Letterbox b = render::FitInto(720, 1280, c.dw, c.dh);
    EXPECT_EQ(b.x, c.want.x) << c.dw << "x" << c.dh;
    EXPECT_EQ(b.y, c.want.y) << c.dw << "x" << c.dh;
    EXPECT_EQ(b.width, c.want.width) << c.dw << "x" << c.dh;
    EXPECT_EQ(b.height, c.want.height) << c.dw << "x" << c.dh;
  }
  EXPECT_EQ(render::FitInto(720, 1280, 0, 100).width, 0);
}

TEST(ScaleTest, AreaByAreaEqualsTheWholeScreen) {
  SDL_Surface* src = Make(180, 320);
  Fill(src, 7);
  SDL_Surface* whole = Make(140, 240);
  SDL_Surface* parts = Make(140, 240);
  const render::Letterbox box = render::FitInto(180, 320, 140, 240);
  render::ScaleArea(src, whole, box, 0, 0, 180, 320);
  // The same screen in areas of odd sizes and places, overlapping.
  const int areas[][4] = {{0, 0, 97, 131}, {97, 0, 83, 131}, {0, 131, 180, 189}, {33, 57, 41, 29}};
  for (const auto& a : areas) render::ScaleArea(src, parts, box, a[0], a[1], a[2], a[3]);
  EXPECT_TRUE(Same(whole, parts));
  // Changing a small part of the source and scaling only it matches
  // scaling everything again.
  SDL_Rect change{60, 100, 13, 9};
  SDL_FillRect(src, &change, 0xFF336699u);
  render::ScaleArea(src, parts, box, change.x, change.y, change.w, change.h);
  render::ScaleArea(src, whole, box, 0, 0, 180, 320);
  EXPECT_TRUE(Same(whole, parts));
  SDL_FreeSurface(src);
  SDL_FreeSurface(whole);
  SDL_FreeSurface(parts);
}

}  // namespace
