#pragma once
// Fonts by name: a text whose font() names a registered font draws with
// that font's file; any other name draws with the theme's default font.
// Registration is start-up wiring (like the renderer's icons): it stays
// until ClearFonts.
#include <filesystem>
#include <optional>
#include <string>

namespace gui {

// False (logged, nothing changed) for an empty name or a file that is not
// there; a second registration of a name replaces the first.
bool RegisterFont(const std::string& name, const std::filesystem::path& file);
// The file registered under name, if any.
std::optional<std::filesystem::path> RegisteredFontFile(const std::string& name);
void ClearFonts();

}  // namespace gui
