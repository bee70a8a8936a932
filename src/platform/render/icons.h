#pragma once
// The theme's vector icons, built from shapes: coin, dollar, card (a bingo
// card), puzzle, phone, giftcard, star, gear, cross, play, clock, check.
#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace render {

class Canvas;

// Draws the icon centred in box, as large as fits its square. accent:
// rings and inner parts (null: the icon's own choice from color). False for
// an unknown name (nothing drawn).
bool DrawIcon(Canvas& canvas, const std::string& name, const gui::Rect& box, gui::Rgba color,
              std::optional<gui::Rgba> accent);
bool IsKnownIcon(const std::string& name);

}  // namespace render
