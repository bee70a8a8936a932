#pragma once
// Behaviours that scenes attach to fit the picture to the phone's screen,
// colour a material, share a sort order, or take an effect away after a
// short time.
#include <cstdint>

#include "platform/engine/application.h"
#include "platform/engine/canvas.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Tavel {

// Each time it is enabled: after `delay` seconds destroys its object when
// isDestroy is set, else hands it to SceneObjectPool (deactivated, kept by
// name).
class DelayDestroy : public engine::Behaviour {
 public:
  float delay = 0.5f;
  bool isDestroy = false;
  void OnEnable() override;

 private:
  engine::Routine Run();
};

// On an orthographic camera: on screens narrower than baseWidth/baseHeight
// the half-height grows so the whole design width stays visible.
class CameraAdapter : public engine::Behaviour {
 public:
  int baseWidth = 1080;
  int baseHeight = 1920;
  void Start() override;
};

// On an image: sized to cover the screen at a design width of baseWidth.
class ImageAdapter : public engine::Behaviour {
 public:
  int baseWidth = 750;
  void Awake() override;
};

// On a panel: scales its anchors by the safe area's share of the screen.
class FitSafeArea : public engine::Behaviour {
 public:
  engine::Rect _safeArea;  // screen pixels, set by the scene
  void Awake() override;
  void Start() override;
  void ApplySafeArea(const engine::Rect& area);

 private:
  engine::Rect _lastSafeArea;
  engine::RectTransform* _panel = nullptr;
};

// On an image: gives it a private copy of its material and writes `color`
// into its "_Color" late in every frame, so animating `color` shows.
class MatColorAnim : public engine::Behaviour {
 public:
  engine::Color color;  // white
  void Start() override;
  void OnDestroy() override;

 private:
  void LateWrite();
  engine::Ref<engine::CanvasImage> image;
  uint64_t _hook = 0;
};

// On a renderer: takes the sorting layer and order of its parent's renderer.
class SortRender : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace Tavel
