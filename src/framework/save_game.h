#pragma once
// Player records: each record class derives from SaveGame<T> and is stored
// whole, as compact JSON, under "PlayerPrefs_Persist_Data_" + its class name
// in the preferences. SaveGameManager loads each record once and keeps it.
//
//   class GameData : public Tavel::SaveGame<GameData> {
//    public:
//     TAVEL_SAVE_GAME(GameData)
//     int64_t lastSaveTime = 0;
//     std::vector<int> days;
//     TAVEL_FIELDS(lastSaveTime, days)
//   };
//
// A stored text that is not JSON of the record is never overwritten blind:
// it is kept under KEY() + ".corrupt" (".corrupt.2", ... when that is taken
// by another text), an engine-log error is written and the record starts
// from its constructor's values. A text that reads is then handed to the
// record's CheckRanges(), when it has one, which puts numbers outside what
// the game can mean back to their defaults (framework/record_check.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/json_fields.h"
#include "framework/singleton.h"

namespace Tavel {

class ISaveGame {
 public:
  virtual ~ISaveGame() = default;
  virtual void Save() = 0;
  // Writes the record without flushing: the next flush commits it, in one
  // transaction with whatever else is pending. False when it could not be
  // written (logged).
  virtual bool Stage() const = 0;
};

namespace detail {
inline constexpr std::string_view kSaveKeyPrefix = "PlayerPrefs_Persist_Data_";
// The stored text of a key ("" when none).
std::string ReadStoredRecord(const std::string& key);
// Sets key to the text that `toJson` makes (it sets its flag when bad
// UTF-8 was replaced), without flushing. Never throws: a record that cannot
// be written is logged by key, its stored text stays as it was, and false
// is returned.
bool StageRecord(const std::string& key, const std::function<std::string(bool& replaced)>& toJson);
// Flushes every staged record in one transaction.
void CommitStaged();
// Keeps an unreadable text under a backup key and logs it; returns that key.
std::string KeepCorruptRecord(const std::string& key, const std::string& text, const JsonError& err);
bool IsBlank(const std::string& text);
}  // namespace detail

// Inside the record class: its class name without namespace, which names
// its key.
#define TAVEL_SAVE_GAME(ClassName_) \
  static constexpr const char* kSaveGameClassName = #ClassName_;

template <typename T>
class SaveGame : public ISaveGame {
 public:
  static std::string KEY() { return std::string(detail::kSaveKeyPrefix) + T::kSaveGameClassName; }

  // The stored record (its ranges checked), or a new T when nothing (or
  // only white space) is stored, or when the stored text cannot be read
  // (kept aside, see top).
  static std::unique_ptr<T> Load() {
    auto record = std::make_unique<T>();
    const std::string key = KEY();
    std::string text = detail::ReadStoredRecord(key);
    if (detail::IsBlank(text)) return record;
    JsonError err;
    if (!FromJsonText(text, *record, err)) {
      detail::KeepCorruptRecord(key, text, err);
      return std::make_unique<T>();
    }
    // A record with a CheckRanges() puts members that read but mean
    // nothing to the game back to their defaults (framework/record_check.h).
    if constexpr (requires(T& r) { r.CheckRanges(); }) record->CheckRanges();
    return record;
  }

  // Writes the record under KEY() and flushes, so each save is durable on
  // its own. Text members that are not valid UTF-8 are saved with U+FFFD in
  // their place (logged); a record that cannot be written at all is logged
  // and never stops the caller.
  void Save() override {
    Stage();
    detail::CommitStaged();
  }
  bool Stage() const override {
    return detail::StageRecord(KEY(),
                               [this](bool& replaced) { return ToJsonText(static_cast<const T&>(*this), &replaced); });
  }

  std::string ToJson() const { return ToJsonText(static_cast<const T&>(*this)); }
};

// The cache of loaded records, a behaviour on "TavelFramework". Records
// live as long as it does (the whole run in the game; a test that resets
// the engine gets a new cache).
class SaveGameManager : public BehaviourSingletonAutoInstance<SaveGameManager> {
 public:
  // The cached record of class T, loaded on the first request; the same
  // object for the rest of the run.
  template <typename T>
  T* GetSaveGame() {
    if (T* cached = Find<T>()) return cached;
    return Cache<T>(SaveGame<T>::Load());
  }
  // Loads and caches T when not yet cached; else logs an error.
  template <typename T>
  void AddSaveGame() {
    if (Find<T>()) {
      LogAlreadyLoaded(T::kSaveGameClassName);
      return;
    }
    Cache<T>(SaveGame<T>::Load());
  }
  // Saves every cached record, in the order of first load, in one
  // transaction: a kill while saving leaves all of them as they were or all
  // written, so changes that belong together never part. A record that
  // cannot be written is logged and left as stored; it never keeps the
  // others back.
  void Save();
  size_t LoadedCount() const { return m_Order.size(); }

 private:
  template <typename T>
  T* Find() const {
    auto it = m_SaveGameDic.find(std::type_index(typeid(T)));
    return it == m_SaveGameDic.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <typename T>
  T* Cache(std::unique_ptr<T> record) {
    T* raw = record.get();
    m_SaveGameDic.emplace(std::type_index(typeid(T)), std::move(record));
    m_Order.push_back(raw);
    return raw;
  }
  static void LogAlreadyLoaded(const char* className);

  std::unordered_map<std::type_index, std::unique_ptr<ISaveGame>> m_SaveGameDic;
  std::vector<ISaveGame*> m_Order;  // first-load order
};

}  // namespace Tavel
