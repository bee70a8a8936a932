#pragma once
// Drawing on one SDL_Renderer in the UI's logical coordinates: a current
// transform, alpha, grey-out and clip, plus the textures made for this
// renderer (shape masks and texts), kept between frames and dropped when
// unused for a while.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/shape_mask.h"
#include "platform/ui/types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

struct Texture {
  SDL_Texture* tex = nullptr;
  int width = 0, height = 0;
  int64_t lastUsed = 0;
};

class Canvas {
 public:
  explicit Canvas(SDL_Renderer* renderer);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }
  // How textures are filtered when scaled: smooth on a GPU; in software
  // exact texel copies are faster and what the blits mostly are.
  void SetScaleMode(SDL_Texture* tex) const;

  // Frame bookkeeping: textures unused for many frames are freed at the end.
  void BeginFrame();
  void EndFrame();
  int64_t frame() const { return frame_; }
  size_t textureCount() const { return textures_.size(); }

  // The logical screen; objects wholly outside it (or the clip) are skipped.
  void SetScreen(float w, float h) { screen_ = {0, 0, w, h}; }
  bool Visible(const gui::Rect& rootBox) const;

  // --- state
  void SetTransform(const gui::Affine& t) { transform_ = t; }
  const gui::Affine& transform() const { return transform_; }
  void SetAlpha(float a) { alpha_ = a; }
  float alpha() const { return alpha_; }
  void SetGrayed(bool g) { grayed_ = g; }
  bool grayed() const { return grayed_; }
  // Clip to a rectangle in root coordinates (intersected with the current).
  void PushClip(const gui::Rect& rootRect);
  // Replaces every clip with one rectangle (the area being repaired).
  void SetBaseClip(const gui::Rect& rootRect);
  void ClearClips();
  void PopClip();
  bool ClippedAway() const;  // the current clip is empty

  // --- shapes in local coordinates (the current transform applies)
  void FillRect(const gui::Rect& r, gui::Rgba top, gui::Rgba bottom);
  void FillRect(const gui::Rect& r, gui::Rgba c) { FillRect(r, c, c); }
  // feather: edge softness in pixels (1 crisp; more for shadows, which also
  // spread about feather/2 past the box).
  void FillRoundRect(const gui::Rect& r, float radius, gui::Rgba top, gui::Rgba bottom, float feather = 1);
  void FillRoundRect(const gui::Rect& r, float radius, gui::Rgba c, float feather = 1) {
    FillRoundRect(r, radius, c, c, feather);
  }
  void StrokeRoundRect(const gui::Rect& r, float radius, float width, gui::Rgba c);
  void FillEllipse(const gui::Rect& r, gui::Rgba c, float feather = 1);
  void StrokeEllipse(const gui::Rect& r, float width, gui::Rgba c);
  // A shape of the unit box, stretched over r; key names it for the cache.
  void FillShape(const std::string& key, const std::function<Shape()>& make, const gui::Rect& r, gui::Rgba c);
  // A white texture drawn tinted over r.
  void DrawTinted(const Texture& t, const gui::Rect& r, gui::Rgba c);

  // A texture cached under key, made by make on a miss (null: nothing).
  const Texture* Cached(const std::string& key, const std::function<Texture()>& make);
  // A texture from a coverage mask (white, alpha = coverage).
  Texture MakeMaskTexture(const Mask& m);

  // Measuring: the root-space box of what was drawn since ResetExtent
  // (clipped). With emitting off nothing reaches the renderer, so a pass can
  // find where things land without painting them.
  void ResetExtent() { extent_ = {}; }
  const gui::Rect& extent() const { return extent_; }
  void SetEmit(bool on) { emit_ = on; }
  bool emit() const { return emit_; }

  gui::Rgba Tint(gui::Rgba c) const;  // alpha and grey-out applied
  // Greyed-out colours run from black through the theme's "disabled" to
  // its "disabledText", so greyed widgets keep the house's lavender greys.
  void SetGrayRamp(gui::Rgba mid, gui::Rgba light) {
    grayMid_ = mid;
    grayLight_ = light;
  }

 private:
  void Quad(const gui::Rect& r, const Texture* t, float u0, float v0, float u1, float v1, gui::Rgba top,
            gui::Rgba bottom);
  // solidCentre: the texture's centre texel is fully covered (a fill, not a
  // ring), so the centre may be filled flat.
  void NinePatch(const Texture& t, float border, const gui::Rect& r, gui::Rgba top, gui::Rgba bottom,
                 bool solidCentre);
  void ApplyClip();
  void Note(const gui::Vec2* points, int n);

  SDL_Renderer* renderer_;
  bool emit_ = true;
  gui::Rect extent_;
  bool software_ = false;
  gui::Affine transform_;
  float alpha_ = 1;
  bool grayed_ = false;
  gui::Rgba grayMid_{0xB0, 0xA8, 0xC8, 255}, grayLight_{0xED, 0xEA, 0xF5, 255};
  std::vector<gui::Rect> clips_;
  gui::Rect screen_{0, 0, 720, 1280};
  std::unordered_map<std::string, Texture> textures_;
  int64_t frame_ = 0;
};

}  // namespace render
