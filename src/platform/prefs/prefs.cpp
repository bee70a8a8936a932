/*
 * Keeps the preferences as an in-memory map in front of a Store. Getters read only the map;
 * setters and deletes change the map and record the same change as pending, and a save hands the
 * pending set to Store::Commit as one transaction. All of it lives in one State behind one mutex,
 * which the public functions take before calling the helpers. The first access opens the default
 * file, and opening another file flushes and closes the current one first.
 */
#include "platform/prefs/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/prefs/store.h"

namespace prefs::PlayerPrefs {
namespace {

namespace fs = std::filesystem;

// The mutex is not recursive: the helpers named Locked, and Ready, expect the caller to hold it
// and must not call the public functions.
struct State {
  std::mutex mutex;
  bool opened = false;  // an open was attempted; store is null when it failed
  fs::path file;
  std::unique_ptr<Store> store;
  ValueMap values;    // what readers see, pending changes included
  ChangeMap pending;  // not yet flushed, applied after a wipe when clearAll
  bool clearAll = false;
  bool warnedMemoryOnly = false;
  // Opened by EnsureOpen or first use: follows the data folder when it is
  // changed (tests give each case its own).
  bool followsDataDir = false;
  // The folder the default file was opened in, compared with the current one on every access
  // through Ready.
  fs::path dataDir;
  std::function<void(CommitPoint)> commitProbe;
};

// Destroying this static at exit closes the store but does not flush, so pending changes need a
// Save or Close before then.
State& S() {
  static State state;
  return state;
}

// A rename or a newly created file survives a power loss only once its directory is synced too.
// This is best effort: a folder that cannot be opened is skipped.
void SyncDir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string Timestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%SZ", &tm);
  return buf;
}

// Looks at the link itself, so a dangling symlink counts as existing and its name is not taken for
// a free one.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

// Moves the file and its WAL and shared-memory companions to
// "<name>.corrupt-<timestamp>" (plus "-wal"/"-shm", so the copy still opens
// whole). Never deletes anything. Returns the new name of the main file.
std::optional<fs::path> MoveAside(const fs::path& file) {
  std::string base = file.filename().string() + ".corrupt-" + Timestamp();
  fs::path target = file.parent_path() / base;
  // One free number is sought for all three names together, so the set keeps a common stem: if
  // "x.corrupt-T-wal" is taken, the whole set goes to "x.corrupt-T-2".
  for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm")); ++n) {
    target = file.parent_path() / fmt::format("{}-{}", base, n);
  }
  // The companions go first: a stale WAL left beside a fresh file would be
  // replayed into it.
  for (std::string_view suffix : {"-wal", "-shm", ""}) {
    fs::path from = WithSuffix(file, suffix);
    if (!Exists(from)) continue;
    std::error_code ec;
    fs::rename(from, WithSuffix(target, suffix), ec);
    if (ec) {
      engine::Log::Error("Preferences: cannot move {} aside: {}", from.string(), ec.message());
      return std::nullopt;
    }
  }
  SyncDir(file.parent_path());
  return target;
}

void SaveLocked(State& s) {
  // With nothing pending no transaction is made and the probe is not called. A wipe counts as a
  // change even when no keys are pending.
  if (!s.clearAll && s.pending.empty()) return;
  if (!s.store) {
    if (!s.warnedMemoryOnly) {
      engine::Log::Warning("Preferences: no database; changes are kept in memory for this run only");
      s.warnedMemoryOnly = true;
    }
    return;
  }
  if (s.commitProbe) s.commitProbe(CommitPoint::Before);
  if (auto err = s.store->Commit(s.clearAll, s.pending)) {
    // Kept pending: the next flush tries again with everything.
    engine::Log::Error("Preferences: flush to {} failed ({}); {} changes kept for the next flush",
                       s.file.string(), *err, s.pending.size() + (s.clearAll ? 1 : 0));
    return;
  }
  // Cleared only after the commit succeeded. The wipe flag goes with the changes, or the next
  // flush would delete what this one wrote.
  s.pending.clear();
  s.clearAll = false;
  if (s.commitProbe) s.commitProbe(CommitPoint::After);
}

void CloseLocked(State& s) {
  if (!s.opened) return;
  // The flush must come before the maps are cleared. What it could not write is lost with them,
  // hence the error below.
  SaveLocked(s);
  if (s.store && (!s.pending.empty() || s.clearAll)) {
    engine::Log::Error("Preferences: closing {} with {} unwritten changes", s.file.string(), s.pending.size());
  }
  s.store.reset();
  s.values.clear();
  s.pending.clear();
  s.clearAll = false;
  s.opened = false;
  s.warnedMemoryOnly = false;
  s.followsDataDir = false;
}

bool OpenLocked(State& s, const fs::path& file) {
  CloseLocked(s);
  // Set before anything can fail: a failed open then counts as an attempt, and accessors work from
  // memory instead of retrying on each call.
  s.opened = true;
  s.file = file;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    engine::Log::Error("Preferences: cannot create the folder of {}: {}; values live in memory for this run",
                       file.string(), ec.message());
    return false;
  }

  // Asked before Store::Open, which creates a missing file and would make the answer always true.
  bool existed = Exists(file);
  Store::OpenResult r = Store::Open(file);
  if (r.outcome == Store::Outcome::NotOurs) {
    auto aside = MoveAside(file);
    if (!aside) {
      engine::Log::Error("Preferences: {} is not a usable preferences database ({}) and stays in place; "
                         "values live in memory for this run",
                         file.string(), r.reason);
      return false;
    }
    engine::Log::Error("Preferences: {} is not a usable preferences database ({}); moved aside to {}, "
                       "starting with a fresh one",
                       file.string(), r.reason, aside->filename().string());
    existed = false;
    r = Store::Open(file);
  }
  if (r.outcome != Store::Outcome::Ok) {
    engine::Log::Error("Preferences: cannot open {}: {}; values live in memory for this run", file.string(),
                       r.reason);
    return false;
  }
  // Only a file created just now needs its directory entry synced.
  if (!existed) SyncDir(file.parent_path());
  s.store = std::move(r.store);
  s.values = std::move(r.values);
  // The values already hold the copies under their new names; the pending set carries the matching
  // writes and deletes to disk. If this save fails they stay pending like other changes.
  if (!r.keptAside.empty()) {
    // Written at once: the copies must be on disk before anything else is.
    s.pending = std::move(r.keptAside);
    SaveLocked(s);
  }
  return true;
}

bool OpenDefaultLocked(State& s) {
  const fs::path& dataDir = engine::Paths::DataDir();
  bool ok = OpenLocked(s, dataDir / "prefs.sqlite");
  // Must follow OpenLocked, whose CloseLocked resets the flag. It is set after a failed open too,
  // so a later change of data folder leads to a new attempt.
  s.followsDataDir = true;
  s.dataDir = dataDir;
  return ok;
}

// A file chosen through Open never follows the data folder; only one opened by default does.
bool NeedsDefaultOpen(const State& s) {
  return !s.opened || (s.followsDataDir && engine::Paths::DataDir() != s.dataDir);
}

// Accessors open the default file on first use, like the engine's own
// preferences; a failed open is not retried until Close or Open.
State& Ready() {
  State& s = S();
  if (NeedsDefaultOpen(s)) OpenDefaultLocked(s);
  return s;
}

template <typename T>
T GetTyped(const std::string& key, T defaultValue) {
  // The lock comes before Ready, which may open or switch the database.
  std::lock_guard lock(S().mutex);
  State& s = Ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // After SetInt("a", 1), GetFloat("a", 2.5f) gives 2.5 although HasKey("a") is true: nothing is
  // converted between types.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;  // stored as another type
}

void SetValue(const std::string& key, Value value) {
  std::lock_guard lock(S().mutex);
  State& s = Ready();
  // Replaces an earlier pending set or delete of the key, so only the last change is written. The
  // value is copied here because the next line moves it.
  s.pending.insert_or_assign(key, value);
  s.values.insert_or_assign(key, std::move(value));
}

}  // namespace

bool Open(const std::filesystem::path& dbFile) {
  std::lock_guard lock(S().mutex);
  return OpenLocked(S(), dbFile);
}

bool EnsureOpen() {
  std::lock_guard lock(S().mutex);
  State& s = S();
  if (!NeedsDefaultOpen(s)) return s.store != nullptr;
  return OpenDefaultLocked(s);
}

void Close() {
  std::lock_guard lock(S().mutex);
  CloseLocked(S());
}

// Does not open anything, and is false after a failed open even though values are then served from
// memory.
bool IsOpen() {
  std::lock_guard lock(S().mutex);
  return S().store != nullptr;
}

int GetInt(const std::string& key, int defaultValue) { return GetTyped<int>(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return GetTyped<float>(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
  return GetTyped<std::string>(key, defaultValue);
}

void SetInt(const std::string& key, int value) { SetValue(key, value); }
void SetFloat(const std::string& key, float value) { SetValue(key, value); }
void SetString(const std::string& key, const std::string& value) { SetValue(key, value); }

bool HasKey(const std::string& key) {
  std::lock_guard lock(S().mutex);
  return Ready().values.count(key) > 0;
}

void DeleteKey(const std::string& key) {
  std::lock_guard lock(S().mutex);
  State& s = Ready();
  // Deleting an unknown key records nothing, so it causes no transaction. A key set but not yet
  // flushed still gets a delete, as the database may hold an older value.
  if (s.values.erase(key) == 0 && !s.pending.count(key)) return;
  s.pending.insert_or_assign(key, std::nullopt);
}

void DeleteAll() {
  std::lock_guard lock(S().mutex);
  State& s = Ready();
  s.values.clear();
  // Earlier changes are moot once everything is wiped. Later sets gather in pending and are
  // written after the wipe, in the same transaction.
  s.pending.clear();
  s.clearAll = true;
}

void Save() {
  std::lock_guard lock(S().mutex);
  SaveLocked(Ready());
}

void SetCommitProbe(std::function<void(CommitPoint)> probe) {
  std::lock_guard lock(S().mutex);
  S().commitProbe = std::move(probe);
}

std::vector<std::pair<std::string, std::string>> AllEntries() {
  std::lock_guard lock(S().mutex);
  State& s = Ready();
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(s.values.size());
  for (const auto& [key, value] : s.values) {
    // The text does not tell types apart: int 1 and string "1" both come out as "1".
    std::string text = std::visit(
        [](const auto& v) -> std::string {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            return v;
          } else {
            return fmt::format("{}", v);
          }
        },
        value);
    out.emplace_back(key, std::move(text));
  }
  return out;
}

}  // namespace prefs::PlayerPrefs
