/*
 * Reads and writes the preferences table in an SQLite file. Store::Open first decides whether the
 * file is ours, without writing to it, then sets the journal mode, creates the table in an empty
 * file, loads every row and prepares the write statements. Its outcome tells the caller whether
 * the file is usable, belongs aside, or is merely out of reach for now. Rows that do not match
 * their type tag are turned into pending changes for the caller to commit. After that only Commit
 * touches the table, one transaction per call.
 */
#include "platform/prefs/store.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include "platform/engine/log.h"

namespace prefs {
namespace {

// Marks the file as ours: "BGOP" in the header's application id.
constexpr int kApplicationId = 0x42474F50;
// Stored as user_version. Open refuses other versions, so raising this makes existing files count
// as not ours unless a migration is added.
constexpr int kSchemaVersion = 1;

// Our own constants only go into this text; keys and values are always bound.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  value"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = {};"
    "PRAGMA user_version = {};"
    "COMMIT;";

// Failures that say nothing about the file's content: never a reason to
// move it aside.
bool IsTransient(int rc) {
  // Extended codes carry the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
  // 0xff is 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

// Owns one prepared statement for a scope. Check PrepareCode before using get(), which is null
// when preparing failed.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int PrepareCode() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

std::string Describe(sqlite3* db, int rc, std::string_view what) {
  // The connection's message describes its most recent call, so this must run before any further
  // call on the connection. A message that only repeats the generic text is left out.
  const char* msg = db ? sqlite3_errmsg(db) : nullptr;
  const char* str = sqlite3_errstr(rc);
  if (msg && std::string_view(msg) != str) return fmt::format("{}: {} ({})", what, str, msg);
  return fmt::format("{}: {}", what, str);
}

// Runs a statement that yields one integer.
int QueryInt(sqlite3* db, const char* sql, int& out) {
  Statement st(db, sql);
  if (st.PrepareCode() != SQLITE_OK) return st.PrepareCode();
  int rc = sqlite3_step(st.get());
  // These queries yield a row on a sound database, so finishing without one is reported as
  // corruption, not as success with out unset.
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
  out = sqlite3_column_int(st.get(), 0);
  return SQLITE_OK;
}

std::string ColumnBytes(sqlite3_stmt* st, int col) {
  // The blob pointer is fetched before the length, the order SQLite asks for. It is null for NULL
  // and for an empty blob, and both become an empty string. Using the length keeps NUL bytes
  // inside the text.
  const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
  int n = sqlite3_column_bytes(st, col);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// Reads one row's value by its type tag; false for a row we cannot read.
bool ReadValue(sqlite3_stmt* st, Value& out) {
  // The tag is the index Commit stored: 0 int, 1 float, 2 string. The storage class is checked as
  // well because SQLite would otherwise convert silently, reading the text "abc" as the integer 0.
  int type = sqlite3_column_int(st, 1);
  int storage = sqlite3_column_type(st, 2);
  switch (type) {
    case 0: {
      if (storage != SQLITE_INTEGER) return false;
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      // SQLite integers have 64 bits. 2147483648 under tag 0 does not fit an int, so the row
      // counts as unreadable and is kept aside whole, not cut down.
      if (v < INT_MIN || v > INT_MAX) return false;
      out = static_cast<int>(v);
      return true;
    }
    case 1:
      // SQLite keeps a NaN as NULL.
      if (storage == SQLITE_NULL) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return false;
      out = static_cast<float>(sqlite3_column_double(st, 2));
      return true;
    case 2:
      if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return false;
      out = ColumnBytes(st, 2);
      return true;
    default:
      return false;
  }
}

// A row's value as text, whatever its storage: what is kept of a row that
// cannot be read.
std::string RawText(sqlite3_stmt* st, int col) {
  // Chosen by storage class, not by the type tag, since the tag is what may be wrong here.
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT: return fmt::format("{}", sqlite3_column_double(st, col));
    case SQLITE_NULL: return "";
    default: return ColumnBytes(st, col);
  }
}

const char* StorageName(int storage) {
  switch (storage) {
    case SQLITE_INTEGER: return "integer";
    case SQLITE_FLOAT: return "real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "blob";
    default: return "null";
  }
}

struct Unreadable {
  std::string key;
  std::string text;
  std::string why;
};

// Every unreadable row is moved to "<key>.corrupt" (".corrupt.2", ... when
// that name holds another text) as a string, in values and in the changes
// to flush, and its own row is deleted: nothing is dropped unseen, and the
// next write of the key cannot overwrite it.
ChangeMap KeepAside(const std::vector<Unreadable>& rows, ValueMap& values, const std::filesystem::path& file) {
  // Holds the keys of readable and unreadable rows alike. Without the latter, a copy could land on
  // the name of another unreadable row, whose own delete would then clash with it in the change
  // map.
  std::set<std::string> taken;
  for (const auto& [key, value] : values) taken.insert(key);
  for (const Unreadable& row : rows) taken.insert(row.key);
  ChangeMap changes;
  for (const Unreadable& row : rows) {
    std::string backup = row.key + ".corrupt";
    // For "score" with text "abc": a free "score.corrupt" is used, and so is one already holding
    // the string "abc". If it holds "old", the copy goes to "score.corrupt.2".
    for (int n = 2; taken.count(backup) && !(values.count(backup) && values[backup] == Value(row.text)); ++n)
      backup = row.key + ".corrupt." + std::to_string(n);
    taken.insert(backup);
    values.insert_or_assign(backup, Value(row.text));
    changes[backup] = Value(row.text);
    changes[row.key] = std::nullopt;
    engine::Log::Error("Preferences: entry {} in {} cannot be read ({}); kept under {}", row.key, file.string(),
                       row.why, backup);
  }
  return changes;
}

}  // namespace

Store::OpenResult Store::Open(const std::filesystem::path& file) {
  OpenResult r;
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  // A missing file passes, as SQLite creates it below. A directory or device is turned away before
  // SQLite touches it.
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    r.outcome = Outcome::NotOurs;
    r.reason = "not a regular file";
    return r;
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Takes over the handle before rc is checked: SQLite usually returns one even when opening
  // fails, and it must be closed all the same.
  std::unique_ptr<Store> store(new Store(raw));
  auto fail = [&](int code, std::string_view what) {
    std::error_code existsError;
    bool exists = std::filesystem::exists(file, existsError);
    // CANTOPEN with no file there means the path could not be created, so there is nothing to move
    // aside. With a file present, it counts against that file.
    if (IsTransient(code) || ((code & 0xff) == SQLITE_CANTOPEN && !exists)) {
      r.outcome = Outcome::Unavailable;
    } else {
      r.outcome = Outcome::NotOurs;
    }
    r.reason = Describe(raw, code, what);
    r.store.reset();
    store.reset();  // closes the file before anyone moves it
    return std::move(r);
  };
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(raw, 1);
  // Waits up to two seconds for another connection's lock. After that the busy code is transient
  // and the file stays where it is.
  sqlite3_busy_timeout(raw, 2000);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

  // Nothing is written before the file is known to be ours.
  int appId = 0, userVersion = 0, objects = 0;
  // Opening reads nothing from the file yet, so a file that is not a database first shows itself
  // here, usually as SQLITE_NOTADB, which leads to NotOurs.
  if ((rc = QueryInt(raw, "PRAGMA application_id", appId)) != SQLITE_OK) return fail(rc, "read header");
  if ((rc = QueryInt(raw, "PRAGMA user_version", userVersion)) != SQLITE_OK) return fail(rc, "read header");
  if ((rc = QueryInt(raw, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return fail(rc, "read schema");
  }
  // An empty or new file reads as zero in all three. A database of another program that never set
  // an application id still has schema objects, so it is not taken for a fresh one.
  bool fresh = appId == 0 && userVersion == 0 && objects == 0;
  if (!fresh) {
    if (appId != kApplicationId) {
      r.outcome = Outcome::NotOurs;
      r.reason = fmt::format("not a preferences database (application id {:#x}, {} schema objects)",
                             static_cast<unsigned>(appId), objects);
      return r;  // store closes on the way out
    }
    if (userVersion != kSchemaVersion) {
      r.outcome = Outcome::NotOurs;
      r.reason = fmt::format("unknown preferences schema version {}", userVersion);
      return r;
    }
    Statement check(raw, "PRAGMA quick_check");
    if (check.PrepareCode() != SQLITE_OK) return fail(check.PrepareCode(), "quick_check");
    // One step is enough: a sound file gives the single row "ok", anything else is the first
    // finding.
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc, "quick_check");
    std::string verdict = ColumnBytes(check.get(), 0);
    if (verdict != "ok") {
      // One log line: the first findings are enough to tell what happened.
      for (char& c : verdict) {
        if (c == '\n' || c == '\r') c = ' ';
      }
      if (verdict.size() > 160) verdict = verdict.substr(0, 160) + "...";
      r.outcome = Outcome::NotOurs;
      r.reason = fmt::format("quick_check failed: {}", verdict);
      return r;
    }
  }

  {
    Statement wal(raw, "PRAGMA journal_mode=WAL");
    if (wal.PrepareCode() != SQLITE_OK) return fail(wal.PrepareCode(), "journal_mode");
    rc = sqlite3_step(wal.get());
    if (rc != SQLITE_ROW) return fail(rc, "journal_mode");
    std::string mode = ColumnBytes(wal.get(), 0);
    if (mode != "wal") engine::Log::Warning("Preferences: {} runs in journal mode '{}', not WAL", file.string(), mode);
  }
  if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return fail(rc, "synchronous");
  }
  // The header marks and the table are set in one transaction, so an interrupted creation does not
  // leave a table without its application id, which the next Open would refuse.
  if (fresh) {
    std::string schema = fmt::format(kCreateSchema, kApplicationId, kSchemaVersion);
    rc = sqlite3_exec(raw, schema.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      // Described before the rollback, which would replace the connection's error message.
      std::string reason = Describe(raw, rc, "create schema");
      sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
      r.outcome = IsTransient(rc) ? Outcome::Unavailable : Outcome::NotOurs;
      r.reason = reason;
      return r;
    }
  }

  {
    Statement all(raw, "SELECT key, type, value FROM prefs");
    if (all.PrepareCode() != SQLITE_OK) return fail(all.PrepareCode(), "read values");
    std::vector<Unreadable> unreadable;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
      Value v;
      if (ReadValue(all.get(), v)) {
        r.values.insert_or_assign(ColumnBytes(all.get(), 0), std::move(v));
      } else {
        unreadable.push_back({ColumnBytes(all.get(), 0), RawText(all.get(), 2),
                              fmt::format("type tag {} with a {} value", sqlite3_column_int(all.get(), 1),
                                          StorageName(sqlite3_column_type(all.get(), 2)))});
      }
    }
    // The loop ends on errors as well as at the last row. Accepting a partial read would show
    // missing keys as never set.
    if (rc != SQLITE_DONE) return fail(rc, "read values");
    if (!unreadable.empty()) r.keptAside = KeepAside(unreadable, r.values, file);
  }

  // Prepared last, since the statements need the table to exist. By now the content has been read
  // successfully, so a failure here is not held against the file.
  if (auto err = store->Prepare()) {
    r.outcome = Outcome::Unavailable;
    r.reason = *err;
    return r;
  }
  r.outcome = Outcome::Ok;
  r.store = std::move(store);
  return r;
}

// The statements go first: sqlite3_close refuses to close a connection that still has unfinalized
// ones.
Store::~Store() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  sqlite3_close(db_);  // checkpoints the WAL when it is the last connection
}

std::optional<std::string> Store::Prepare() {
  struct {
    sqlite3_stmt** slot;
    const char* sql;
  } const statements[] = {
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    // The persistent flag tells SQLite that these statements are kept for long, as they serve
    // every Commit until the store closes.
    int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
    if (rc != SQLITE_OK) return Describe(db_, rc, "prepare");
  }
  return std::nullopt;
}

// Applies the wipe, then the changes, all or nothing. Returns nullopt on success and otherwise the
// reason; the caller's changes are left untouched, so it can pass them again.
std::optional<std::string> Store::Commit(bool clearAll, const ChangeMap& changes) {
  auto step = [this](sqlite3_stmt* st) {
    // Reset makes the statement reusable after success or failure. Clearing the bindings drops the
    // pointers into the caller's map, so none outlives its entry.
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  };
  auto abort = [this](int rc, std::string_view what) {
    std::string reason = Describe(db_, rc, what);
    // Some errors, such as a full disk, may already have rolled the transaction back. Autocommit
    // is on again then, and a ROLLBACK would itself fail.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return std::optional<std::string>(reason);
  };

  // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
  // halfway through the changes.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return abort(rc, "begin");
  // Must precede the changes: after DeleteAll and SetInt("a", 1) the table has to end up with just
  // "a".
  if (clearAll && (rc = step(eraseAll_)) != SQLITE_OK) return abort(rc, "delete all");
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* st = value ? upsert_ : erase_;
    // SQLITE_STATIC makes no copy: key and value must stay unchanged until the step below, which
    // holds because changes is const and outlives the call.
    sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
      // The variant's index is the type tag in the file, so reordering its alternatives would make
      // stored rows unreadable or misread.
      sqlite3_bind_int(st, 2, static_cast<int>(value->index()));
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(st, 3, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        // A float widens to double exactly and so reads back unchanged. SQLite stores a NaN as
        // NULL, which ReadValue turns back into a NaN for this tag.
        sqlite3_bind_double(st, 3, *f);
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text64(st, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    if ((rc = step(st)) != SQLITE_OK) return abort(rc, value ? "write" : "delete");
  }
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  // A commit can fail with the transaction still open, for example when busy; abort then rolls it
  // back so that the next BEGIN can work.
  if (rc != SQLITE_OK) return abort(rc, "commit");
  return std::nullopt;
}

}  // namespace prefs
