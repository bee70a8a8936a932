#include "framework/save_together.h"

#include "platform/prefs/prefs.h"

namespace Tavel::detail {

void CommitTogether(const std::vector<std::pair<std::string, std::string>>& keyTexts) {
  // The preferences flush every pending change in one transaction; a flush
  // that fails keeps them all pending for the next one, still together.
  for (const auto& [key, text] : keyTexts) prefs::PlayerPrefs::SetString(key, text);
  prefs::PlayerPrefs::Save();
}

}  // namespace Tavel::detail
