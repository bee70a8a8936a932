#pragma once
// The key-value preferences: int, float and string values under text keys,
// on one SQLite database in the data folder (WAL, synchronous=FULL, bound
// parameters only). A set value is readable at once; Save() writes every
// pending change (sets and deletes) in one transaction. A flush that fails
// keeps its changes for the next one. Every value has one type: a getter of
// another type gives its default. A stored row that cannot be read (its
// type tag does not match its value) is never dropped: Open moves it to
// "<key>.corrupt" (".corrupt.2", ... when that holds another text) as a
// string, with an engine-log error. The accessors open the default file on
// first use when nothing was opened. Meant for the main thread; calls from
// other threads are serialised.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace prefs::PlayerPrefs {

// Opens (or creates) the database file. A file that cannot be opened or is
// not ours is moved aside, never deleted, with an engine-log error, and a
// fresh one is used. Returns false only when no database could be had at
// all (values then live in memory for the run).
bool Open(const std::filesystem::path& dbFile);
// Opens "prefs.sqlite" in engine::Paths::DataDir() unless already open.
bool EnsureOpen();
void Close();  // flushes first; the app calls it at quit
bool IsOpen();

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes pending changes in one transaction.
void Save();

// Every stored key with its value as text, sorted by key (script "prefs").
std::vector<std::pair<std::string, std::string>> AllEntries();

// For tests that stop the process at a flush: called just before and just
// after each transaction that writes something (empty: none). It runs
// under the preferences' lock and must not call them.
enum class CommitPoint { Before, After };
void SetCommitProbe(std::function<void(CommitPoint)> probe);

}  // namespace prefs::PlayerPrefs
