#pragma once
// The few canvas-side components of the phone's engine that screen-fitting
// behaviours and canvas windows act on: an orthographic camera's
// half-height, an image's preferred and actual size and its material's
// colours, a renderer's sorting layer and order, a panel's anchors,
// position and scale, a canvas with its scaler, buttons and pointer
// handlers. They hold state only; nothing here draws. Pointer input comes
// from EventSystem (tests and drivers call it with the object pressed).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct Vector2 {
  float x = 0, y = 0;
  bool operator==(const Vector2&) const = default;
};

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the visible height, in world units
};

// Named colour properties ("_Color"); images may share one material.
class Material {
 public:
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color c);
  bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }

 private:
  std::unordered_map<std::string, Color> colors_;
};

class CanvasImage : public Behaviour {
 public:
  // The size the picture wants (its texture's size).
  float preferredWidth = 0, preferredHeight = 0;
  // The size it is laid out at.
  float width = 0, height = 0;
  std::shared_ptr<Material> material;
  void SetSize(float w, float h) {
    width = w;
    height = h;
  }
};

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingLayerID = 0;
  int sortingOrder = 0;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

// A panel's rectangle: anchors as fractions of its parent's size, and its
// place and scale relative to its parent.
class RectTransform : public Behaviour {
 public:
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};
  Vector3 localPosition{0, 0, 0};
  Vector3 localScale{1, 1, 1};
};

// The root of a piece of canvas UI, drawn by its camera in sorting order.
class Canvas : public Behaviour {
 public:
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
};

// How a canvas follows the screen: 0 matches the reference width, 1 the
// reference height.
class CanvasScaler : public Behaviour {
 public:
  Vector2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0;
};

// Receives the pointer on its object.
class PointerHandler : public Behaviour {
 public:
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
};

// A canvas button: a click runs its listeners in the order they were added.
class Button : public PointerHandler {
 public:
  bool interactable = true;
  // Returns an id for RemoveListener.
  uint64_t AddListener(std::function<void()> listener);
  void RemoveListener(uint64_t id);
  void RemoveAllListeners();
  size_t ListenerCount() const { return listeners_.size(); }
  void OnPointerClick() override;

 private:
  std::vector<std::pair<uint64_t, std::function<void()>>> listeners_;
  uint64_t nextId_ = 1;
};

// The canvas UI's event trigger; derived classes override the handlers.
class EventTrigger : public PointerHandler {};

// Pointer input on canvas objects. Each call reaches the live, enabled
// pointer handlers of an object that is active in the hierarchy; an
// inactive or destroyed object receives nothing.
namespace EventSystem {
void PointerDown(GameObject* obj);
void PointerUp(GameObject* obj);
void PointerClick(GameObject* obj);
// Down, up, then click, as a tap.
void Tap(GameObject* obj);
}  // namespace EventSystem

}  // namespace engine
