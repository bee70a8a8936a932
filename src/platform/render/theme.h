#pragma once
// The theme: colours and numbers from assets/ui/theme.json go to
// gui::Theme; the renderer's own rules (which fills cast a shadow, which get
// a darker lower edge) stay here.
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace render {

struct RenderStyle {
  std::set<std::string> shadowFor;       // fill colour names whose shapes cast a shadow
  std::string shadowColor = "shadow";
  float shadowX = 0, shadowY = 6, shadowSoftness = 8;
  std::map<std::string, std::string> edges;  // fill name -> colour of its lower edge
  float edgeHeight = 8;
  float gloss = 0.18f;                   // white highlight on edged buttons
  std::string disabledFill = "disabled", disabledText = "disabledText";
  float enhancedOutlineScale = 1.5f;
};

// Reads the theme (the resource "ui/theme", or file when given), fills
// gui::Theme and the render style, and installs the real text measurer.
// False with a log line when the file is missing or malformed; the built-in
// defaults (the house style) hold then.
bool LoadTheme(const std::filesystem::path& file = {});
const RenderStyle& Style();

}  // namespace render
