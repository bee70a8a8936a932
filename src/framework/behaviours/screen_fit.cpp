/*
 * Adjusts scene objects to the screen, a material or a parent. Apart from DelayDestroy, the
 * behaviours look up components on their own object or its parent and change nothing when one is
 * missing. CameraAdapter and ImageAdapter compute a size once, while MatColorAnim keeps writing
 * through a Draw-stage hook that Start adds and OnDestroy removes.
 */
#include "framework/behaviours/screen_fit.h"

#include "framework/scene_object_pool.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace Tavel {

// ---- DelayDestroy ----

void DelayDestroy::OnEnable() { StartCoroutine(Run()); }

engine::Routine DelayDestroy::Run() {
  co_await engine::WaitForSeconds(delay);
  if (isDestroy)
    engine::GameObject::Destroy(gameObject());
  else
    SceneObjectPool::Instance().Add(gameObject());
}

// ---- CameraAdapter ----

void CameraAdapter::Start() {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera || !camera->orthographic) return;
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w <= 0 || h <= 0 || baseWidth <= 0 || baseHeight <= 0) return;
  const float design = static_cast<float>(baseWidth) / static_cast<float>(baseHeight);
  const float screen = static_cast<float>(w) / static_cast<float>(h);
  // The size is a half-height, so the visible width shrinks with the screen's aspect. For a
  // 1080x1920 design on a 1080x2400 screen, 0.5625 / 0.45 = 1.25, so a size of 9.6 becomes 12.
  // Wider screens keep their size.
  if (screen < design) camera->orthographicSize = camera->orthographicSize * design / screen;
}

// ---- ImageAdapter ----

void ImageAdapter::Awake() {
  auto* image = gameObject()->GetComponent<engine::CanvasImage>();
  if (!image) return;
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  if (image->preferredWidth <= 0 || image->preferredHeight <= 0 || sw <= 0 || sh <= 0) {
    engine::Log::Warning("ImageAdapter: {} has no picture size or no screen; left as it is", gameObject()->name());
    return;
  }
  const float r = image->preferredWidth / image->preferredHeight;
  const float s = static_cast<float>(sw) / static_cast<float>(sh);
  if (r <= s) {
    image->SetSize(static_cast<float>(baseWidth), static_cast<float>(baseWidth) / r);
  } else {
    // The picture is wider than the screen, so the height is fitted and the sides overhang. On
    // 1080x2160 with baseWidth 750 the height is 1500, and a square picture becomes 1500x1500. The
    // 64-bit product cannot overflow before the division.
    const int height = static_cast<int>(static_cast<int64_t>(sh) * baseWidth / sw);  // whole numbers
    image->SetSize(r * static_cast<float>(height), static_cast<float>(height));
  }
}

// ---- FitSafeArea ----

void FitSafeArea::Awake() { _panel = gameObject()->GetComponent<engine::RectTransform>(); }

void FitSafeArea::Start() { ApplySafeArea(_safeArea); }

void FitSafeArea::ApplySafeArea(const engine::Rect& area) {
  auto same = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  };
  // The anchors are scaled in place, so applying the same area again would shrink them a second
  // time.
  if (same(area, _lastSafeArea)) return;
  _lastSafeArea = area;
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  if (!_panel || sw <= 0 || sh <= 0) return;
  const float fx = area.width / static_cast<float>(sw);
  // An area 2160 high on a 2400 high screen gives 0.9, which moves a top anchor of 1 down to 0.9.
  const float fy = area.height / static_cast<float>(sh);
  _panel->anchorMin.x *= fx;
  _panel->anchorMin.y *= fy;
  _panel->anchorMax.x *= fx;
  _panel->anchorMax.y *= fy;
}

// ---- MatColorAnim ----

void MatColorAnim::Start() {
  auto* img = gameObject()->GetComponent<engine::CanvasImage>();
  if (!img) return;
  image = img->handleAs<engine::CanvasImage>();
  // A private copy, so animating this image leaves images that share the
  // material alone.
  img->material = img->material ? std::make_shared<engine::Material>(*img->material)
                                : std::make_shared<engine::Material>();
  auto self = handleAs<MatColorAnim>();
  // The hook holds a handle rather than this, so a call after the component has gone finds null
  // and does nothing.
  _hook = engine::Engine::AddStageHook(engine::Stage::Draw, [self] {
    if (MatColorAnim* m = self.get()) m->LateWrite();
  });
}

void MatColorAnim::LateWrite() {
  engine::CanvasImage* img = image.get();
  if (!enabled() || !gameObject()->activeInHierarchy() || !img || !img->material) return;
  img->material->SetColor("_Color", color);
}

void MatColorAnim::OnDestroy() {
  // Zero means no hook was added, as when Start found no image.
  if (_hook) engine::Engine::RemoveStageHook(_hook);
  _hook = 0;
}

// ---- SortRender ----

void SortRender::Start() {
  auto* own = gameObject()->GetComponent<engine::Renderer>();
  engine::GameObject* parent = gameObject()->parent();
  auto* theirs = parent ? parent->GetComponent<engine::Renderer>() : nullptr;
  if (!own || !theirs) return;
  own->sortingLayerName = theirs->sortingLayerName;
  own->sortingLayerID = theirs->sortingLayerID;
  own->sortingOrder = theirs->sortingOrder;
}

}  // namespace Tavel
