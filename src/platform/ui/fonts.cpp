/*
 * Maps font names to files in one process-wide table. Registering checks the file, stores it and
 * asks for a full redraw; lookups return a copy of the path.
 */
#include "platform/ui/fonts.h"

#include <map>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/ui/damage.h"

namespace gui {
namespace {

std::map<std::string, std::filesystem::path>& Fonts() {
  static std::map<std::string, std::filesystem::path> fonts;
  return fonts;
}

}  // namespace

bool RegisterFont(const std::string& name, const std::filesystem::path& file) {
  std::error_code ec;
  // With the error code passed in, a failing file check yields false instead of throwing, and ends
  // in the same logged refusal.
  if (name.empty() || !std::filesystem::is_regular_file(file, ec)) {
    engine::Log::Error("UI: font \"{}\" not registered: no font file at \"{}\"", name, file.string());
    return false;
  }
  Fonts()[name] = file;
  // Texts already drawn in that font change.
  damage::MarkAll();
  return true;
}

std::optional<std::filesystem::path> RegisteredFontFile(const std::string& name) {
  auto it = Fonts().find(name);
  if (it == Fonts().end()) return std::nullopt;
  return it->second;
}

void ClearFonts() { Fonts().clear(); }

}  // namespace gui
