/*
 * Moves record text between the header's templates and the preferences. Staging only sets a
 * pending text and a separate commit flushes it, so records staged in a row go out in one flush.
 * Unreadable text is copied to a backup key and flushed at once.
 */
#include "framework/save_game.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"

namespace Tavel {
namespace detail {

std::string ReadStoredRecord(const std::string& key) { return prefs::PlayerPrefs::GetString(key, ""); }

bool StageRecord(const std::string& key, const std::function<std::string(bool& replaced)>& toJson) {
  try {
    bool replaced = false;
    // Made before SetString, so a throw here leaves the stored text untouched.
    std::string text = toJson(replaced);
    if (replaced)
      engine::Log::Warning("SaveGame: {} holds text that is not valid UTF-8; saved with U+FFFD in its place", key);
    prefs::PlayerPrefs::SetString(key, text);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("SaveGame: {} could not be saved ({}); its stored text is unchanged", key, e.what());
    return false;
  }
}

void CommitStaged() { prefs::PlayerPrefs::Save(); }

bool IsBlank(const std::string& text) {
  // Taking unsigned char matters: isspace is undefined for negative values. Empty text counts as
  // blank.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string KeepCorruptRecord(const std::string& key, const std::string& text, const JsonError& err) {
  namespace PlayerPrefs = prefs::PlayerPrefs;
  // Never overwrite an older backup that holds another text.
  std::string backup = key + ".corrupt";
  // If K.corrupt holds another text, K.corrupt.2 is tried next. A key that already holds this same
  // text ends the search, so loading one bad record repeatedly adds no further backups.
  for (int n = 2; PlayerPrefs::HasKey(backup) && PlayerPrefs::GetString(backup) != text; ++n)
    backup = key + ".corrupt." + std::to_string(n);
  PlayerPrefs::SetString(backup, text);
  PlayerPrefs::Save();
  engine::Log::Error("SaveGame: stored record {} cannot be read ({}{}{}); kept under {}, starting from defaults",
                     key, err.path, err.path.empty() ? "" : ": ", err.what, backup);
  return backup;
}

}  // namespace detail

void SaveGameManager::Save() {
  for (const ISaveGame* record : m_Order) record->Stage();
  detail::CommitStaged();
}

void SaveGameManager::LogAlreadyLoaded(const char* className) {
  engine::Log::Error("SaveGameManager.AddSaveGame: already loaded, SaveGame: name={}", className);
}

}  // namespace Tavel
