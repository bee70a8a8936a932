/*
 * Turns rectangles, rounded boxes, ellipses and free shapes into SDL geometry under a current
 * transform, tint and clip. A curved shape is tinted first, then looks up or builds a white
 * coverage mask by text key, and the mask is stretched over its box with the colour carried in the
 * vertices. The clip stack, the transform and the measured extent are shared state that each draw
 * reads or grows. BeginFrame resets the drawing state and advances the counter that stamps cached
 * textures; EndFrame uses those stamps to free old ones, so the two must bracket a frame's
 * drawing.
 */
#include "platform/render/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>


namespace render {
namespace {

constexpr int64_t kKeepFrames = 600;    // unused textures live ~10 s at 60 fps
// Not a hard limit: the map may grow past it during a frame, and only EndFrame acts on it.
constexpr size_t kMaxTextures = 4096;

SDL_Color ToSdl(gui::Rgba c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// The added 0.5 makes the cast round to nearest: from 0 to 255 at t = 0.5 gives 127.5 + 0.5 = 128.
// Clamping t keeps each channel within its two ends, so the cast cannot overflow.
gui::Rgba Lerp(gui::Rgba a, gui::Rgba b, float t) {
  if (a == b) return a;
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Cache keys of the built-in masks: a tag and up to three numbers in
// half-pixel steps, as text (cheap to build, no float formatting).
std::string MaskKey(char tag, float a, float b, float c = 0) {
  // Radius 6.5 with feather 1 under tag 'r' becomes "r:13:2:0". The tag keeps the kinds of mask
  // apart, and the colons keep 1,23 distinct from 12,3.
  std::string k(1, tag);
  for (float v : {a, b, c}) {
    k += ':';
    k += std::to_string(static_cast<long>(std::lround(v * 2)));
  }
  return k;
}

// Mirrored axes are refused as well as rotation, because the callers that snap to pixels rely on
// the first corner staying top left.
bool AxisAligned(const gui::Affine& t) { return t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0; }

// Half-texel steps of a radius, so near-equal radii share a texture.
float Snap(float v) { return std::round(v * 2) / 2; }

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // If the renderer cannot be queried it counts as hardware, and textures get linear filtering.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Canvas::SetScaleMode(SDL_Texture* tex) const {
  SDL_SetTextureScaleMode(tex, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// The renderer is borrowed but the cached textures are owned. Destroy the canvas before the
// renderer, since SDL frees a renderer's textures along with it.
Canvas::~Canvas() {
  for (auto& [key, t] : textures_)
    if (t.tex) SDL_DestroyTexture(t.tex);
}

// The emit switch, the extent, the screen size and the grey ramp are not reset here and carry over
// from the previous frame.
void Canvas::BeginFrame() {
  ++frame_;
  transform_ = {};
  alpha_ = 1;
  grayed_ = false;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Canvas::EndFrame() {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The sweep walks the whole map, so it runs once in 60 frames unless the cache is over its cap.
  if (frame_ % 60 != 0 && textures_.size() <= kMaxTextures) return;
  int64_t keep = kKeepFrames;
  for (;;) {
    for (auto it = textures_.begin(); it != textures_.end();) {
      if (it->second.lastUsed < frame_ - keep) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
    if (textures_.size() <= kMaxTextures || keep == 0) break;
    // The allowed age shrinks 600, 150, 37, 9, 2, 0. At 0 the textures used in this very frame
    // still survive, because their stamp equals frame_, so the loop can end with the cache above
    // the cap.
    keep /= 4;  // a flood of one-off texts: drop harder
  }
}

gui::Rgba Canvas::Tint(gui::Rgba c) const {
  if (grayed_) {
    auto lum = [](gui::Rgba k) { return 0.30f * k.r + 0.59f * k.g + 0.11f * k.b; };
    // Grey-out maps brightness onto a two-part ramp: black to grayMid_, then grayMid_ to
    // grayLight_. With the default ramp mid is about 174, so a colour of brightness 87 gives k =
    // 0.5 and becomes (88, 84, 100), while white becomes grayLight_. The floors of 1 avoid
    // dividing by zero when the middle colour is black or white.
    const float l = lum(c), mid = std::max(1.0f, lum(grayMid_));
    gui::Rgba g;
    if (l <= mid) {
      const float k = l / mid;
      g = {static_cast<uint8_t>(std::lround(grayMid_.r * k)), static_cast<uint8_t>(std::lround(grayMid_.g * k)),
           static_cast<uint8_t>(std::lround(grayMid_.b * k)), 255};
    } else {
      g = Lerp(grayMid_, grayLight_, std::min(1.0f, (l - mid) / std::max(1.0f, 255 - mid)));
    }
    // Only the hue comes from the ramp; the colour's own alpha is kept and then scaled below.
    c = {g.r, g.g, g.b, c.a};
  }
  c.a = static_cast<uint8_t>(std::lround(c.a * std::clamp(alpha_, 0.0f, 1.0f)));
  return c;
}

void Canvas::PushClip(const gui::Rect& rootRect) {
  gui::Rect r = rootRect;
  // Each entry is already cut by the one under it, so back() alone is the effective clip and
  // popping restores the former one.
  if (!clips_.empty()) r = clips_.back().Intersect(r);
  clips_.push_back(r);
  ApplyClip();
}

void Canvas::SetBaseClip(const gui::Rect& rootRect) {
  // Earlier pushes are dropped with the stack. Popping for one of them afterwards would remove
  // this base.
  clips_.assign(1, rootRect);
  ApplyClip();
}

void Canvas::ClearClips() {
  clips_.clear();
  ApplyClip();
}

// Needs at least one point, since p[0] seeds the bounds. Draw methods call it before testing
// emit_, which is what lets a measuring pass collect an extent without painting.
void Canvas::Note(const gui::Vec2* p, int n) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  gui::Rect r{x0, y0, x1 - x0, y1 - y0};
  if (!clips_.empty()) r = clips_.back().Intersect(r);
  extent_ = extent_.Union(r);
}

void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

bool Canvas::Visible(const gui::Rect& b) const {
  // A margin keeps shadows and outlines just past the edge.
  constexpr float m = 16;
  const gui::Rect grown{b.x - m, b.y - m, b.width + 2 * m, b.height + 2 * m};
  const gui::Rect& area = clips_.empty() ? screen_ : clips_.back();
  // A box with neither width nor height passes wherever it lies; with just one side at zero it
  // must still meet the area through its margin.
  return !area.Intersect(grown).Empty() || (b.width <= 0 && b.height <= 0);
}

bool Canvas::ClippedAway() const { return !clips_.empty() && clips_.back().Empty(); }

void Canvas::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const gui::Rect& c = clips_.back();
  // The renderer keeps its previous clip rectangle in this case, so each drawing path has to test
  // ClippedAway itself.
  if (c.Empty()) return;  // drawing is skipped while clipped away
  // Rounds outwards so partly covered edge pixels stay drawable: a clip from 10.4 to 20.2 becomes
  // 10 to 21.
  const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
  const int x1 = static_cast<int>(std::ceil(c.x + c.width)), y1 = static_cast<int>(std::ceil(c.y + c.height));
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Colours arrive already tinted. Tinting again here would apply the alpha twice.
void Canvas::Quad(const gui::Rect& r, const Texture* t, float u0, float v0, float u1, float v1, gui::Rgba top,
                  gui::Rgba bottom) {
  if (ClippedAway() || r.width <= 0 || r.height <= 0) return;
  gui::Vec2 p[4] = {transform_.Apply({r.x, r.y}), transform_.Apply({r.x + r.width, r.y}),
                    transform_.Apply({r.x + r.width, r.y + r.height}), transform_.Apply({r.x, r.y + r.height})};
  if (AxisAligned(transform_)) {
    // Whole pixels: the software renderer draws such quads as blits, and
    // a texture the size of its box then lands texel for pixel.
    const float x0 = std::round(p[0].x), y0 = std::round(p[0].y);
    // The size is rounded apart from the position, so a box keeps its pixel size as it moves. A
    // width of 20.4 is 20 pixels wherever it starts, whereas rounding both edges would give 21
    // when it starts at 10.3.
    const float x1 = x0 + std::round(p[2].x - p[0].x), y1 = y0 + std::round(p[2].y - p[0].y);
    p[0] = {x0, y0};
    p[1] = {x1, y0};
    p[2] = {x1, y1};
    p[3] = {x0, y1};
  }
  SDL_Vertex v[4];
  const float u[4] = {u0, u1, u1, u0}, w[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    v[i].position = {p[i].x, p[i].y};
    // Corners run clockwise from the top left, so the first two take the top colour and the
    // renderer blends down to the bottom one.
    v[i].color = ToSdl(i < 2 ? top : bottom);
    v[i].tex_coord = {u[i], w[i]};
  }
  Note(p, 4);
  if (!emit_) return;
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t ? t->tex : nullptr, v, 4, idx, 6);
}

void Canvas::FillRect(const gui::Rect& r, gui::Rgba top, gui::Rgba bottom) {
  top = Tint(top);
  bottom = Tint(bottom);
  if (top.a == 0 && bottom.a == 0) return;
  if (ClippedAway()) return;
  if (top == bottom && AxisAligned(transform_)) {
    // A flat rectangle: the renderer's own fill is much faster in software.
    const gui::Vec2 a = transform_.Apply({r.x, r.y});
    const gui::Vec2 b = transform_.Apply({r.x + r.width, r.y + r.height});
    const gui::Vec2 corners[2] = {a, b};
    Note(corners, 2);
    if (!emit_) return;
    SDL_FRect f{a.x, a.y, b.x - a.x, b.y - a.y};
    // Opaque fills skip blending. Mode and colour belong to the renderer and are shared, so they
    // are set before each fill.
    SDL_SetRenderDrawBlendMode(renderer_, top.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, top.r, top.g, top.b, top.a);
    SDL_RenderFillRectF(renderer_, &f);
    return;
  }
  Quad(r, nullptr, 0, 0, 0, 0, top, bottom);
}

void Canvas::NinePatch(const Texture& t, float border, const gui::Rect& r, gui::Rgba top, gui::Rgba bottom,
                       bool solidCentre) {
  if (ClippedAway()) return;
  // The texture is border texels of corner, three identical texels of
  // straight edge (sampled between their centres, so a filtering GPU never
  // blends in a corner texel), and border texels of corner again.
  const float n = static_cast<float>(t.width);
  // These cuts are in local units and match the texture cuts in uv. For border 10 the texture is
  // 23 texels wide: corners cover 0 to 10 and 13 to 23, and the edge is sampled from 10.5 to 12.5.
  const float xs[4] = {r.x, r.x + border, r.x + r.width - border, r.x + r.width};
  const float ys[4] = {r.y, r.y + border, r.y + r.height - border, r.y + r.height};
  const float uv[3][2] = {{0, border / n}, {(border + 0.5f) / n, (border + 2.5f) / n}, {(border + 3) / n, 1}};
  const bool snap = AxisAligned(transform_);
  // Unrotated: the patches meet on whole pixels (or the software renderer's
  // rounding leaves a row unpainted between them), and they are clipped here:
  // the renderer's own clipping of a stretched strip can round it away.
  // Along a strip's stretch every texel is the same, so clipping only moves
  // the texture coordinates across it.
  float sx[4], sy[4];
  for (int i = 0; i < 4; ++i) {
    const gui::Vec2 p = transform_.Apply({xs[i], ys[i]});
    // Snapped cuts are screen pixels; otherwise they stay local and each vertex is transformed at
    // the end of the patch loop.
    sx[i] = snap ? std::round(p.x) : xs[i];
    sy[i] = snap ? std::round(p.y) : ys[i];
  }
  // Bounds this wide mean no clipping here; a rotated patch is left to the renderer's clip.
  float cx0 = -1e9f, cy0 = -1e9f, cx1 = 1e9f, cy1 = 1e9f;
  if (snap && !clips_.empty()) {
    const gui::Rect& c = clips_.back();
    cx0 = std::floor(c.x);
    cy0 = std::floor(c.y);
    cx1 = std::ceil(c.x + c.width);
    cy1 = std::ceil(c.y + c.height);
  }
  const gui::Vec2 corners[4] = {transform_.Apply({r.x, r.y}), transform_.Apply({r.x + r.width, r.y}),
                                transform_.Apply({r.x, r.y + r.height}),
                                transform_.Apply({r.x + r.width, r.y + r.height})};
  Note(corners, 4);
  if (!emit_) return;
  // A flat colour fills the centre patch with the renderer's rectangle fill
  // (a plain memory fill in software).
  const bool flatCentre = snap && solidCentre && top == bottom;
  // Room for nine patches, each with four vertices and six indices.
  SDL_Vertex v[36];
  int idx[54];
  int nv = 0, ni = 0;
  // Measured over the whole box, so the gradient does not shift when patches are clipped: in a box
  // 100 high, a strip cut at 25 starts a quarter of the way down.
  const float height = std::max(1.0f, sy[3] - sy[0]);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (flatCentre && i == 1 && j == 1) continue;
      const float x0 = sx[i], x1 = sx[i + 1], y0 = sy[j], y1 = sy[j + 1];
      float u0 = uv[i][0], u1 = uv[i][1], v0 = uv[j][0], v1 = uv[j][1];
      if (x1 <= x0 || y1 <= y0) continue;
      const float nx0 = std::max(x0, cx0), nx1 = std::min(x1, cx1);
      const float ny0 = std::max(y0, cy0), ny1 = std::min(y1, cy1);
      if (nx1 <= nx0 || ny1 <= ny0) continue;
      if (i != 1) {
        const float du = (u1 - u0) / (x1 - x0);
        // The far coordinate moves first because both formulas need the old u0. A corner 10 pixels
        // wide spanning u 0 to 0.4, clipped to start at pixel 5, ends up with u0 = 0.2.
        u1 = u0 + (nx1 - x0) * du;
        u0 = u0 + (nx0 - x0) * du;
      }
      if (j != 1) {
        const float dv = (v1 - v0) / (y1 - y0);
        v1 = v0 + (ny1 - y0) * dv;
        v0 = v0 + (ny0 - y0) * dv;
      }
      const SDL_Color ct = ToSdl(Lerp(top, bottom, (ny0 - sy[0]) / height));
      const SDL_Color cb = ToSdl(Lerp(top, bottom, (ny1 - sy[0]) / height));
      gui::Vec2 p[4] = {{nx0, ny0}, {nx1, ny0}, {nx1, ny1}, {nx0, ny1}};
      if (!snap)
        for (auto& q : p) q = transform_.Apply(q);
      v[nv + 0] = SDL_Vertex{{p[0].x, p[0].y}, ct, {u0, v0}};
      v[nv + 1] = SDL_Vertex{{p[1].x, p[1].y}, ct, {u1, v0}};
      v[nv + 2] = SDL_Vertex{{p[2].x, p[2].y}, cb, {u1, v1}};
      v[nv + 3] = SDL_Vertex{{p[3].x, p[3].y}, cb, {u0, v1}};
      const int quad[6] = {nv, nv + 1, nv + 2, nv, nv + 2, nv + 3};
      for (int q : quad) idx[ni++] = q;
      nv += 4;
    }
  if (ni > 0) SDL_RenderGeometry(renderer_, t.tex, v, nv, idx, ni);
  // Fills the hole the loop skipped. It shares the snapped cuts with the patches around it, so
  // there is neither gap nor overlap.
  if (flatCentre && sx[2] > sx[1] && sy[2] > sy[1]) {
    SDL_FRect f{sx[1], sy[1], sx[2] - sx[1], sy[2] - sy[1]};
    SDL_SetRenderDrawBlendMode(renderer_, top.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, top.r, top.g, top.b, top.a);
    SDL_RenderFillRectF(renderer_, &f);
  }
}

void Canvas::FillRoundRect(const gui::Rect& r, float radius, gui::Rgba top, gui::Rgba bottom, float feather) {
  if (r.width <= 0 || r.height <= 0) return;
  feather = std::max(1.0f, feather);
  // Handed over before tinting, because FillRect tints for itself.
  if (radius <= 0.5f && feather <= 1) {
    FillRect(r, top, bottom);
    return;
  }
  top = Tint(top);
  bottom = Tint(bottom);
  if (top.a == 0 && bottom.a == 0) return;
  // The mask's edge sits pad texels inside its box: grow the box by as much.
  const float pad = static_cast<float>(MaskPad(feather));
  const gui::Rect box{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
  // Caps the radius so both borders and the three middle texels fit the shorter side. With a pad
  // of 2, a 40 by 20 box grows to 44 by 24 and the limit is floor(10.5) - 2 = 8; the border is
  // then 10 and the texture 23 texels.
  const float limit = std::floor((std::min(box.width, box.height) - 3) / 2) - pad;
  radius = Snap(std::clamp(radius, 0.0f, std::max(0.0f, limit)));
  const int border = static_cast<int>(std::ceil(radius + pad));
  const int size = 2 * border + 3;
  // The box size is left out of the key: the mask is the smallest that holds its corners, and one
  // texture serves boxes of many sizes.
  const std::string key = MaskKey('r', radius, feather);
  const Texture* t = Cached(key, [&] { return MakeMaskTexture(RoundRectMask(size, size, radius, feather)); });
  if (t) NinePatch(*t, static_cast<float>(border), box, top, bottom, true);
}

void Canvas::StrokeRoundRect(const gui::Rect& r, float radius, float width, gui::Rgba c) {
  if (r.width <= 0 || r.height <= 0 || width <= 0) return;
  c = Tint(c);
  if (c.a == 0) return;
  const float feather = 1;
  const float pad = static_cast<float>(MaskPad(feather));
  const gui::Rect box{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
  const float limit = std::floor((std::min(box.width, box.height) - 3) / 2) - pad;
  radius = Snap(std::clamp(radius, 0.0f, std::max(0.0f, limit)));
  // The band must lie wholly in the border patches, the centre stays empty.
  const int border = static_cast<int>(std::ceil(std::max(radius, width) + pad));
  const int size = 2 * border + 3;
  const float w = Snap(width);
  const std::string key = MaskKey('s', radius, w);
  const Texture* t = Cached(key, [&] { return MakeMaskTexture(RoundRectRingMask(size, size, radius, w, feather)); });
  // The ring's middle is transparent, so it must not be reported as solid or NinePatch would paint
  // over the interior.
  if (t) NinePatch(*t, static_cast<float>(border), box, c, c, false);
}

void Canvas::FillEllipse(const gui::Rect& r, gui::Rgba c, float feather) {
  if (r.width <= 0 || r.height <= 0) return;
  c = Tint(c);
  if (c.a == 0) return;
  feather = std::max(1.0f, feather);
  const float pad = static_cast<float>(MaskPad(feather));
  const gui::Rect box{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
  // An ellipse has no straight run to stretch, so its mask is made at the box's rounded size and
  // that size goes into the key.
  const int w = std::max(1, static_cast<int>(std::lround(box.width)));
  const int h = std::max(1, static_cast<int>(std::lround(box.height)));
  const std::string key = MaskKey('e', float(w), float(h), feather);
  const Texture* t = Cached(key, [&] { return MakeMaskTexture(EllipseMask(w, h, feather)); });
  if (t) Quad(box, t, 0, 0, 1, 1, c, c);
}

void Canvas::StrokeEllipse(const gui::Rect& r, float width, gui::Rgba c) {
  if (r.width <= 0 || r.height <= 0 || width <= 0) return;
  c = Tint(c);
  if (c.a == 0) return;
  const gui::Rect box{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
  const int w = std::max(1, static_cast<int>(std::lround(box.width)));
  const int h = std::max(1, static_cast<int>(std::lround(box.height)));
  const std::string key = MaskKey('o', float(w), float(h), Snap(width));
  const Texture* t = Cached(key, [&] { return MakeMaskTexture(EllipseRingMask(w, h, Snap(width), 1)); });
  if (t) Quad(box, t, 0, 0, 1, 1, c, c);
}

void Canvas::FillShape(const std::string& key, const std::function<Shape()>& make, const gui::Rect& r, gui::Rgba c) {
  if (r.width <= 0 || r.height <= 0) return;
  c = Tint(c);
  if (c.a == 0) return;
  const int w = std::max(1, static_cast<int>(std::lround(r.width)));
  const int h = std::max(1, static_cast<int>(std::lround(r.height)));
  // make runs only on a miss, so the caller's key must identify the shape by itself. Colour is no
  // part of it, since the mask is white and tinted when drawn.
  const Texture* t = Cached(key + MaskKey('#', float(w), float(h)), [&] { return MakeMaskTexture(Rasterize(make(), w, h)); });
  if (t) Quad(r, t, 0, 0, 1, 1, c, c);
}

void Canvas::DrawTinted(const Texture& t, const gui::Rect& r, gui::Rgba c) {
  c = Tint(c);
  // Without the texture check Quad would draw an untextured, solid box.
  if (c.a == 0 || !t.tex) return;
  Quad(r, &t, 0, 0, 1, 1, c, c);
}

const Texture* Canvas::Cached(const std::string& key, const std::function<Texture()>& make) {
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Texture t = make();
    // A failed build is not stored, so the next call with this key tries again.
    if (!t.tex) return nullptr;
    it = textures_.emplace(key, t).first;
  }
  it->second.lastUsed = frame_;
  // Points into the map: later insertions leave it valid, but EndFrame may erase the entry, so
  // fetch it again each frame instead of keeping it.
  return &it->second;
}

Texture Canvas::MakeMaskTexture(const Mask& m) {
  Texture t;
  if (m.width <= 0 || m.height <= 0) return t;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m.width, m.height);
  if (!tex) return t;
  std::vector<uint32_t> pixels(m.alpha.size());
  // Coverage 128 becomes 0x80FFFFFF. White leaves the vertex colour unchanged when SDL multiplies
  // the two, and the alpha scales its opacity.
  for (size_t i = 0; i < m.alpha.size(); ++i) pixels[i] = (uint32_t(m.alpha[i]) << 24) | 0x00FFFFFFu;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), m.width * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SetScaleMode(tex);
  t.tex = tex;
  t.width = m.width;
  t.height = m.height;
  return t;
}

}  // namespace render
