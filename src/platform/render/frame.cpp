#include "platform/render/frame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_set>
#include <memory>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_tree.h"
#include "platform/render/text.h"
#include "platform/ui/config.h"
#include "platform/ui/damage.h"
#include "platform/ui/list.h"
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

DrawStats stats;

// The background and the tree for one pass; what an opaque layer covers
// over the pass's area (the background included) is not painted.
void DrawScreen(Canvas& c, Pass pass, gui::Size screen) {
  const gui::Rect area = pass.kind == Pass::Kind::Full ? gui::Rect{0, 0, screen.width, screen.height} : pass.area;
  const int cover = TopCoveringLayer(area, pass.kind == Pass::Kind::Repair);
  pass.firstLayer = std::max(0, cover);
  stats.lastHiddenLayers += pass.firstLayer;
  if (cover < 0) DrawBackground(c, screen.width, screen.height);
  DrawTree(c, pass);
}

gui::Size ScreenSize() {
  gui::Root* root = gui::Root::Instance();
  return {root->width() > 0 ? root->width() : 720, root->height() > 0 ? root->height() : 1280};
}

Canvas& StartFrame(SDL_Renderer* renderer) {
  const gui::Size s = ScreenSize();
  Canvas& c = CanvasFor(renderer);
  c.BeginFrame();
  c.SetScreen(s.width, s.height);
  c.SetGrayRamp(gui::Theme::Color("disabled"), gui::Theme::Color("disabledText"));
  return c;
}

// What a drawing depends on beyond the tree: a change redraws everything.
struct Globals {
  uint32_t theme = 0;
  bool outline = false;
  gui::Size screen;
  bool operator==(const Globals&) const = default;
};
Globals CurrentGlobals() { return {gui::Theme::Generation(), gui::Config::enhancedOutline(), ScreenSize()}; }

// Areas in whole pixels, grown a little for antialiased edges, inside the
// screen; overlapping ones merged.
std::vector<gui::Rect> RepairAreas(const std::vector<gui::Rect>& in, gui::Size screen) {
  constexpr float kGrow = 2;
  std::vector<gui::Rect> out;
  const gui::Rect all{0, 0, screen.width, screen.height};
  for (const gui::Rect& r : in) {
    const float x0 = std::floor(r.x - kGrow), y0 = std::floor(r.y - kGrow);
    const float x1 = std::ceil(r.x + r.width + kGrow), y1 = std::ceil(r.y + r.height + kGrow);
    gui::Rect a = gui::Rect{x0, y0, x1 - x0, y1 - y0}.Intersect(all);
    if (a.Empty()) continue;
    bool merged = true;
    while (merged) {
      merged = false;
      for (size_t i = 0; i < out.size(); ++i)
        if (out[i].Overlaps(a)) {
          a = a.Union(out[i]);
          out.erase(out.begin() + static_cast<long>(i));
          merged = true;
          break;
        }
    }
    out.push_back(a);
  }
  return out;
}

// Where each changed object lands now: its subtree measured in its
// ancestors' context (grey-out and list clips). Ancestors' extents grow to
// hold it, so a repair pass still reaches it.
void MeasureChanged(Canvas& c, const std::vector<gui::Ref<gui::Object>>& marked, std::vector<gui::Rect>& areas) {
  std::unordered_set<const gui::Object*> set;
  for (const auto& r : marked) set.insert(r.get());
  for (const auto& r : marked) {
    gui::Object* o = r.get();
    if (!o || !o->onStage()) continue;
    bool covered = false, grayed = false, shown = o->IsShown();
    std::optional<gui::Rect> clip;
    for (const gui::Object* p = o->parent(); p; p = p->parent()) {
      covered = covered || set.count(p) > 0;
      grayed = grayed || p->grayed();
      shown = shown && p->IsShown();
      if (p->kind() == gui::ObjectKind::List &&
          static_cast<const gui::List*>(p)->overflow() != gui::Overflow::Visible) {
        const gui::Rect lc = ListClip(*p);
        clip = clip ? clip->Intersect(lc) : lc;
      }
    }
    if (covered) continue;  // an ancestor's measure holds it
    if (!shown) {
      ForgetDrawn(*o);  // its old area is already repaired
      continue;
    }
    c.SetTransform({});
    if (clip) c.SetBaseClip(*clip);
    DrawObject(c, *o, grayed, Pass{Pass::Kind::Measure, {}});
    if (clip) c.ClearClips();
    const gui::Rect now = gui::damage::Extent(o);
    if (now.Empty()) continue;
    areas.push_back(now);
    for (gui::Component* p = o->parent(); p; p = p->parent())
      gui::damage::SetExtent(p, gui::damage::Extent(p).Union(now));
  }
}

std::map<SDL_Renderer*, Globals>& LastGlobals() {
  static auto* g = new std::map<SDL_Renderer*, Globals>();
  return *g;
}

// The software renderer's clipped scaled blits round differently from
// unclipped ones, so there a repair is drawn unclipped (still only the
// subtrees near the areas) on a scratch surface of the same size and
// scaling, and only the areas are copied: every pixel in them then sees
// exactly the draws of a full frame. (GL's scissor leaves rasterisation
// unchanged, so GL repairs in place.)
std::map<SDL_Renderer*, std::unique_ptr<Offscreen>>& Scratches() {
  static auto* s = new std::map<SDL_Renderer*, std::unique_ptr<Offscreen>>();
  return *s;
}

void RepairInPlace(Canvas& c, const std::vector<gui::Rect>& areas, gui::Size screen) {
  for (const gui::Rect& a : areas) {
    c.SetBaseClip(a);
    DrawScreen(c, Pass{Pass::Kind::Repair, a}, screen);
  }
  c.EndFrame();
}

// A logical rectangle in the renderer's output pixels, rounded outwards.
SDL_Rect ToOutput(SDL_Renderer* r, const gui::Rect& a) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  SDL_Rect vp{0, 0, 0, 0};
  SDL_RenderGetViewport(r, &vp);
  const int x0 = static_cast<int>(std::floor((vp.x + a.x) * sx)), y0 = static_cast<int>(std::floor((vp.y + a.y) * sy));
  const int x1 = static_cast<int>(std::ceil((vp.x + a.x + a.width) * sx));
  const int y1 = static_cast<int>(std::ceil((vp.y + a.y + a.height) * sy));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RepairViaScratch(SDL_Renderer* renderer, SDL_Surface* target, const std::vector<gui::Rect>& areas,
                      gui::Size screen) {
  auto& slot = Scratches()[renderer];
  if (!slot) slot = std::make_unique<Offscreen>();
  Offscreen& s = *slot;
  if (s.surface && (s.surface->w != target->w || s.surface->h != target->h)) s.Free();
  if (!s.surface) {
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format);
    s.renderer = s.surface ? SDL_CreateSoftwareRenderer(s.surface) : nullptr;
    if (!s.renderer) {
      s.Free();
      return false;
    }
    SDL_SetSurfaceBlendMode(s.surface, SDL_BLENDMODE_NONE);
  }
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer, &lw, &lh);
  SDL_RenderSetLogicalSize(s.renderer, lw, lh);
  // Area by area, each from the background up and copied before the next
  // (an object near two areas would otherwise blend twice): nothing between
  // the areas is drawn at all.
  Canvas& c = StartFrame(s.renderer);
  for (const gui::Rect& a : areas) {
    DrawScreen(c, Pass{Pass::Kind::Repair, a}, screen);
    SDL_RenderFlush(s.renderer);
    SDL_Rect r = ToOutput(renderer, a);
    SDL_Rect dst = r;
    SDL_BlitSurface(s.surface, &r, target, &dst);
  }
  c.EndFrame();
  return true;
}

}  // namespace

void DrawFrame(SDL_Renderer* renderer) {
  if (!renderer) return;
  const gui::Size s = ScreenSize();
  Canvas& c = StartFrame(renderer);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  stats.lastHiddenLayers = 0;
  DrawScreen(c, Pass{}, s);
  c.EndFrame();
  LastGlobals()[renderer] = CurrentGlobals();
}

bool DrawChanges(SDL_Renderer* renderer, bool full, SDL_Surface* surface, bool exact) {
  if (!renderer) return false;
  const Globals globals = CurrentGlobals();
  auto last = LastGlobals().find(renderer);
  full = full || last == LastGlobals().end() || !(last->second == globals);
  if (!full && !gui::damage::Pending()) return false;
  gui::damage::Changes changes = gui::damage::Take();
  if (full || changes.all) {
    DrawFrame(renderer);
    ++stats.framesDrawn;
    ++stats.fullFrames;
    stats.lastArea = globals.screen.width * globals.screen.height;
    stats.lastAreas.assign(1, gui::Rect{0, 0, globals.screen.width, globals.screen.height});
    return true;
  }
  Canvas& c = StartFrame(renderer);
  std::vector<gui::Rect> areas = std::move(changes.areas);
  MeasureChanged(c, changes.marked, areas);
  areas = RepairAreas(areas, globals.screen);
  if (areas.empty()) {
    // What changed shows nowhere (off screen, hidden, fully transparent).
    c.EndFrame();
    return false;
  }
  stats.lastArea = 0;
  stats.lastHiddenLayers = 0;
  for (const gui::Rect& a : areas) stats.lastArea += a.width * a.height;
  stats.lastAreas = areas;
  if (c.software() && exact) {
    c.EndFrame();
    SDL_RenderFlush(renderer);
    if (!surface || !RepairViaScratch(renderer, surface, areas, globals.screen)) {
      DrawFrame(renderer);  // no surface to copy into: exact only in full
      ++stats.fullFrames;
      stats.lastAreas.assign(1, gui::Rect{0, 0, globals.screen.width, globals.screen.height});
    }
  } else {
    RepairInPlace(c, areas, globals.screen);
  }
  ++stats.framesDrawn;
  return true;
}

const DrawStats& Stats() { return stats; }

namespace {
// A surface kept up to date by repairs only, compared with the full drawing
// at every screenshot when BINGO_CHECK_REPAIRS is set (the tests set it).
Offscreen repaired;

bool EnsureSurface(Offscreen& o, int w, int h) {
  if (o.surface && (o.surface->w != w || o.surface->h != h)) o.Free();
  if (o.surface) return true;
  o.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  o.renderer = o.surface ? SDL_CreateSoftwareRenderer(o.surface) : nullptr;
  if (o.renderer) return true;
  engine::Log::Error("render: no offscreen renderer ({})", SDL_GetError());
  o.Free();
  return false;
}

bool RepairCheckOn() {
  const char* v = std::getenv("BINGO_CHECK_REPAIRS");
  return v && *v && *v != '0';
}

// Pixels that differ between two surfaces of one size, and their box.
struct Difference {
  int count = 0;
  SDL_Rect box{0, 0, 0, 0};
};
Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
  Difference d;
  int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x)
      if (ra[x] != rb[x]) {
        ++d.count;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (d.count) d.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  return d;
}
}  // namespace

bool SaveScreenshot(const std::filesystem::path& png) {
  gui::Root* root = gui::Root::Instance();
  const int w = std::max(1, static_cast<int>(std::lround(root->width() > 0 ? root->width() : 720)));
  const int h = std::max(1, static_cast<int>(std::lround(root->height() > 0 ? root->height() : 1280)));
  if (!EnsureSurface(offscreen, w, h)) return false;
  DrawFrame(offscreen.renderer);
  SDL_RenderPresent(offscreen.renderer);
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  if (IMG_SavePNG(offscreen.surface, png.string().c_str()) != 0) {
    engine::Log::Error("render: cannot save {} ({})", png.string(), IMG_GetError());
    return false;
  }
  if (RepairCheckOn() && EnsureSurface(repaired, w, h)) {
    DrawChanges(repaired.renderer, false, repaired.surface);
    SDL_RenderPresent(repaired.renderer);
    const Difference d = Compare(offscreen.surface, repaired.surface);
    if (d.count > 0) {
      std::filesystem::path bad = png;
      bad.replace_extension(".repaired.png");
      IMG_SavePNG(repaired.surface, bad.string().c_str());
      engine::Log::Error("render: repairs differ from the full drawing in {} pixels within {},{} {}x{} (see {})",
                         d.count, d.box.x, d.box.y, d.box.w, d.box.h, bad.string());
      return false;
    }
  }
  return true;
}

void ReleaseRenderer(SDL_Renderer* renderer) {
  if (auto it = Scratches().find(renderer); it != Scratches().end()) {
    std::unique_ptr<Offscreen> doomed = std::move(it->second);
    Scratches().erase(it);
  }
  Canvases().erase(renderer);
  LastGlobals().erase(renderer);
}

void Shutdown() {
  offscreen.Free();
  repaired.Free();
  auto scratches = std::move(Scratches());
  Scratches().clear();
  scratches.clear();
  Canvases().clear();
  LastGlobals().clear();
  CloseFonts();
}

}  // namespace render
