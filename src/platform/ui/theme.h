#pragma once
// Theme colours by name. The renderer's start-up fills the table from
// assets/ui/theme.json; packages and code then use names ("primary") or
// literal "#RRGGBB"/"#RRGGBBAA" colours alike.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace gui::Theme {

void SetColor(const std::string& name, Rgba rgba);
std::optional<Rgba> Find(std::string_view name);
// A theme name or a hex colour; an unknown name or bad hex logs one warning
// (per text) and gives opaque magenta, so the fault shows on screen.
Rgba Color(std::string_view nameOrHex);
// Parses "#RGB", "#RRGGBB" or "#RRGGBBAA" only.
std::optional<Rgba> ParseHex(std::string_view hex);
// Named numbers (radii, font sizes) for whoever wants them.
void SetNumber(const std::string& name, float value);
float Number(std::string_view name, float fallback);
void Clear();
// Bumps on every change; colour caches compare against it.
uint32_t Generation();

}  // namespace gui::Theme
