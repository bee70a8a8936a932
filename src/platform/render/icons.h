#pragma once
// The theme's vector icons, built from shapes: coin, dollar, puzzle, phone,
// giftcard, star, gear, cross, play, clock, check. The app adds the game's
// own drawings (RegisterIcon) at start-up, before the first frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace render {

class Canvas;
class Shape;

// What an icon's drawing gets: the square it fills and its colours.
struct IconPainter {
  Canvas& canvas;
  std::string name;  // the icon's own name; keys its cached layers
  gui::Rect box;     // the square the icon fills
  gui::Rgba main;
  gui::Rgba accent;
  bool accentGiven;  // the accent came from the caller, not the icon's default
  // One layer: a shape of the unit square in a colour; id names it in the cache.
  void Layer(const char* id, gui::Rgba c, const std::function<Shape()>& make, float dx = 0, float dy = 0);
};

struct IconDef {
  void (*draw)(IconPainter&) = nullptr;
  // The accent when none is given: a fixed colour, or the main one darkened.
  std::optional<gui::Rgba> accent;
  float darken = 0.2f;
};

// Adds an icon, or replaces the one of that name, with other spellings
// packages may use. False (logged, nothing changed) for an empty name or no
// drawing.
bool RegisterIcon(const std::string& name, const IconDef& def, const std::vector<std::string>& aliases = {});

// Draws the icon centred in box, as large as fits its square. accent:
// rings and inner parts (null: the icon's own choice from color). False for
// an unknown name (nothing drawn).
bool DrawIcon(Canvas& canvas, const std::string& name, const gui::Rect& box, gui::Rgba color,
              std::optional<gui::Rgba> accent);
bool IsKnownIcon(const std::string& name);

// c with each colour channel darkened by k (0..1); alpha kept.
gui::Rgba Darker(gui::Rgba c, float k);

}  // namespace render
