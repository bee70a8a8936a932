#pragma once
// The SQLite file behind the preferences. Internal to prefs/: PlayerPrefs
// keeps the values in memory and hands this store its pending changes.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace prefs {

// The stored types; the index is the "type" column (0 int, 1 float, 2 string).
using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value>;
// nullopt is a delete.
using ChangeMap = std::map<std::string, std::optional<Value>>;

class Store {
 public:
  enum class Outcome {
    Ok,
    NotOurs,      // unreadable, corrupt or someone else's: move it aside
    Unavailable,  // could not be used right now (locked, read-only, I/O): leave it be
  };

  struct OpenResult {
    Outcome outcome = Outcome::Unavailable;
    std::unique_ptr<Store> store;
    ValueMap values;     // every stored value, when Ok
    // Rows that could not be read, each moved to a backup key as text
    // (already in values): the changes that write that to the file.
    ChangeMap keptAside;
    std::string reason;  // why not, otherwise
  };

  // Opens or creates the file, checks that it is ours and sound, and reads
  // every value.
  static OpenResult Open(const std::filesystem::path& file);

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // One transaction: wipes the table first when clearAll, then applies the
  // changes. On failure nothing is written and the reason is returned.
  std::optional<std::string> Commit(bool clearAll, const ChangeMap& changes);

 private:
  explicit Store(sqlite3* db) : db_(db) {}
  std::optional<std::string> Prepare();

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace prefs
