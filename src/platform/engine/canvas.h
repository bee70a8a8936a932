#pragma once
// The few canvas-side components of the phone's engine that screen-fitting
// behaviours act on: an orthographic camera's half-height, an image's
// preferred and actual size and its material's colours, a renderer's
// sorting layer and order, and a panel's anchors. They hold state only;
// nothing here draws.
#include <memory>
#include <string>
#include <unordered_map>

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

// A panel's rectangle: anchors as fractions of its parent's size.
class RectTransform : public Behaviour {
 public:
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};
};

}  // namespace engine
