#pragma once
// The pattern every settings table follows. A row type lists its columns
// (name and member, in file order); a table class names its file. The
// table loads its file on first access, keys the rows by their first
// column, keeps them in file order and hands them out for the whole run.
//
//   struct FooSetting : TabRow<FooSetting> {
//     int Id = 0; float Weight = 0;
//     static constexpr auto Columns() { return std::tuple{Col("Id", &FooSetting::Id), Col("Weight", &FooSetting::Weight)}; }
//   };
//   class FooSettings : public SettingsTable<FooSettings, FooSetting> {
//    public: static constexpr std::string_view Name = "Foo";
//   };
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "data/settings/row_field.h"
#include "data/settings/setting_module.h"
#include "data/settings/settings_error.h"
#include "data/settings/tab_file.h"
#include "platform/engine/log.h"

namespace AppSettings {

class IReloadableSettings {
 public:
  virtual ~IReloadableSettings() = default;
  virtual void ReloadAll() = 0;
  virtual int Count() const = 0;
};

// One column of a row type: its header name and the member it fills.
template <typename Row, typename T>
struct Column {
  std::string_view name;
  T Row::*member;
};
template <typename Row, typename T>
constexpr Column<Row, T> Col(std::string_view name, T Row::*member) {
  return {name, member};
}

// Expansions of a column list X(type, Name) (data/settings/config_columns.h)
// inside a row type whose alias S names itself: the members, and the
// entries of Columns() (each with its comma).
#define BINGO_ROW_MEMBER(type, name) type name = 0;
#define BINGO_ROW_COLUMN(type, name) ::AppSettings::Col(#name, &S::name),

// Base of every row type: fills the members from the cells of a parsed row.
template <typename Derived>
struct TabRow : RowFieldBase {
  // Sets every member from the cell of its column. Throws SettingsException
  // (naming the column) on a short row or a cell that does not convert.
  void Reload(const TabRowCells& row) {
    std::string error = TryReload(row);
    if (!error.empty()) throw SettingsException(error);
  }

  // Empty on success, else what went wrong.
  std::string TryReload(const TabRowCells& row) {
    constexpr size_t count = std::tuple_size_v<decltype(Derived::Columns())>;
    if (row.size() < count) {
      return fmt::format("Row has {} cells, {} columns expected", row.size(), count);
    }
    std::string error;
    Derived& self = static_cast<Derived&>(*this);
    size_t index = 0;
    std::apply(
        [&](const auto&... column) {
          // Stops at the first failing column.
          ((error.empty() && !Convert(row[index], self.*(column.member))
                ? (void)(error = fmt::format("Cell '{}' of column {} does not convert", row[index], column.name))
                : (void)0,
            ++index),
           ...);
        },
        Derived::Columns());
    return error;
  }
};

template <typename Row>
using RowKey = std::remove_reference_t<decltype(std::declval<Row&>().*(std::get<0>(Row::Columns()).member))>;

template <typename Row>
constexpr std::string_view KeyColumnName() {
  return std::get<0>(Row::Columns()).name;
}

// Converts cell 0 with the first column's conversion.
template <typename Row>
bool ParsePrimaryKey(const TabRowCells& row, RowKey<Row>& key) {
  if (row.empty()) return RowFieldBase::Convert(std::string_view(), key);
  return RowFieldBase::Convert(row[0], key);
}

template <typename Derived, typename Row>
class SettingsTable : public IReloadableSettings {
 public:
  using RowType = Row;
  using Key = RowKey<Row>;

  // Rows in file order, read lazily: nothing happens until the first step
  // of an enumeration, which loads the table.
  class RowSequence {
   public:
    class iterator {
     public:
      using value_type = Row;
      using difference_type = std::ptrdiff_t;
      using reference = const Row&;
      using pointer = const Row*;
      using iterator_category = std::forward_iterator_tag;
      iterator() = default;
      iterator(const Derived* table, size_t index) : _table(table), _index(index) {}
      reference operator*() const { return *_table->_rows[_index]; }
      pointer operator->() const { return _table->_rows[_index].get(); }
      iterator& operator++() {
        ++_index;
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++_index;
        return old;
      }
      // An iterator past the last row equals end(); the row count is read
      // afresh, so rows added while enumerating are still reached.
      bool operator==(const iterator& other) const { return Done() == other.Done() && (Done() || _index == other._index); }

     private:
      bool Done() const { return !_table || _index >= _table->_rows.size(); }
      const Derived* _table = nullptr;
      size_t _index = 0;
    };
    iterator begin() const { return iterator(&Derived::GetInstance(), 0); }
    iterator end() const { return iterator(); }
  };

  static const std::vector<std::string>& TabFilePaths() {
    static const std::vector<std::string> paths{std::string(Derived::Name) + ".bytes"};
    return paths;
  }
  // "CouponAmountConfigSettings" and "AppSettings.CouponAmountConfigSettings".
  static std::string ClassName() { return std::string(Derived::Name) + "Settings"; }
  static std::string FullName() { return "AppSettings." + ClassName(); }

  // The one table object; loads it (duplicate keys refused) when no load
  // has completed yet.
  static Derived& GetInstance() {
    Derived& table = Instance();
    if (table._reloadCount == 0) DoReloadAll(true, nullptr);
    return table;
  }
  // The row with that key, or null. A float key must match exactly.
  static const Row* Get(Key primaryKey) {
    Derived& table = GetInstance();
    auto it = table._dict.find(primaryKey);
    return it == table._dict.end() ? nullptr : it->second;
  }
  static RowSequence GetAll() { return RowSequence(); }
  static typename RowSequence::iterator GetEnumerator() { return RowSequence().begin(); }
  static int ReloadCount() { return Instance()._reloadCount; }
  // Run after each completed load; nothing in the game sets it.
  static std::function<void()>& OnReload() {
    static std::function<void()> callback;
    return callback;
  }

  void ReloadAll() override { DoReloadAll(false, nullptr); }
  static void ReloadAllWithString(const std::string& context) { DoReloadAll(false, &context); }
  // Rows held; does not load by itself.
  int Count() const override { return static_cast<int>(_rows.size()); }

  // The loader proper. Every row of the file is converted before any is
  // kept, so a load that fails changes nothing: a failed first load leaves
  // the table empty and unloaded, to fail the same way at the next access.
  // A reload updates rows in place (same objects) and adds new keys; rows
  // are never removed.
  static void DoReloadAll(bool throwWhenDuplicatePrimaryKey, const std::string* customContent) {
    Derived& table = Instance();
    for (const std::string& fileName : TabFilePaths()) {
      std::shared_ptr<TabFile> file;
      if (customContent) {
        file = std::make_shared<TabFile>(TabFile::Parse(*customContent));
      } else {
        file = SettingModule::Get(fileName, false);
      }
      struct Release {
        const std::string& name;
        std::shared_ptr<TabFile>& file;
        ~Release() { SettingModule::Release(name, file); }
      } release{fileName, file};

      struct Staged {
        Key key;
        std::unique_ptr<Row> row;
      };
      std::vector<Staged> staged;
      staged.reserve(file->Rows().size());
      std::unordered_map<Key, size_t> stagedIndex;
      size_t rowNumber = 0;
      for (const TabRowCells& cells : file->Rows()) {
        ++rowNumber;
        Key key{};
        if (!ParsePrimaryKey<Row>(cells, key)) {
          throw SettingsException(fmt::format("Bad key, Class: {0}, File: {1}, Row: {2}, Cell: '{3}'", ClassName(),
                                              fileName, rowNumber, cells.empty() ? std::string() : cells[0]));
        }
        auto row = std::make_unique<Row>();
        std::string error = row->TryReload(cells);
        if (!error.empty()) {
          throw SettingsException(
              fmt::format("{3}, Class: {0}, File: {1}, Row: {2}", ClassName(), fileName, rowNumber, error));
        }
        bool held = table._dict.count(key) > 0;
        auto earlier = stagedIndex.find(key);
        if (throwWhenDuplicatePrimaryKey && (held || earlier != stagedIndex.end())) {
          throw SettingsException(
              fmt::format("DuplicateKey, Class: {0}, File: {1}, Key: {2}", ClassName(), fileName, key));
        }
        if (earlier != stagedIndex.end()) {
          staged[earlier->second].row = std::move(row);  // the later row of the file wins
        } else {
          stagedIndex.emplace(key, staged.size());
          staged.push_back({key, std::move(row)});
        }
      }
      for (Staged& s : staged) {
        auto it = table._dict.find(s.key);
        if (it != table._dict.end()) {
          *it->second = std::move(*s.row);
        } else {
          table._rows.push_back(std::move(s.row));
          table._dict.emplace(s.key, table._rows.back().get());
        }
      }
    }
    if (OnReload()) OnReload()();
    table._reloadCount += 1;
    engine::Log::Info("Reload settings: {0}, Row Count: {1}, Reload Count: {2}", FullName(), table.Count(),
                      table._reloadCount);
  }

  // The table object as it is, without loading it.
  static Derived& Object() { return Instance(); }

  // Forgets every row and the load count, as before the first access, so
  // tests and benchmarks can load again from text.
  static void Unload() {
    Derived& table = Instance();
    table._dict.clear();
    table._rows.clear();
    table._reloadCount = 0;
  }

 protected:
  SettingsTable() = default;

 private:
  static Derived& Instance() {
    static Derived instance;
    return instance;
  }

  std::vector<std::unique_ptr<Row>> _rows;
  std::unordered_map<Key, Row*> _dict;
  int _reloadCount = 0;
};

}  // namespace AppSettings
