#pragma once
// One entry of a module boundary's import table: a function that a module
// built on top fills in at start-up, and the default that answers until it
// does. Each entry belongs to the group of the module that fills it and
// enters itself in its group and in its table's list, so a table can be
// walked (start-up checks, test resets) and a module's entries put back
// together, without naming every entry again.
#include <functional>
#include <utility>
#include <vector>

namespace Tavel {

class ImportEntryBase;
class ImportGroup;

// Entries in declaration order.
using ImportList = std::vector<ImportEntryBase*>;

// A boundary's table derives from this: its groups, each followed by the
// entries it holds.
struct ImportTable {
  ImportTable() = default;
  ImportTable(const ImportTable&) = delete;
  ImportTable& operator=(const ImportTable&) = delete;

  // Every entry and every group of the table, in declaration order.
  ImportList entries;
  std::vector<ImportGroup*> groups;

  // Every entry of the table back to its default (tests).
  void Uninstall();
};

// The entries of a table that one module fills in its Install(), in
// declaration order. Declared in the table before its entries.
class ImportGroup {
 public:
  // module: the folder of the module that fills the group ("rewards/slot").
  ImportGroup(ImportTable& table, const char* module) : _table(table.entries), _module(module) {
    table.groups.push_back(this);
  }
  ImportGroup(const ImportGroup&) = delete;
  ImportGroup& operator=(const ImportGroup&) = delete;

  const char* module() const { return _module; }
  const ImportList& entries() const { return _entries; }
  // Every entry of the group back to its default.
  void Uninstall();

 private:
  friend class ImportEntryBase;

  ImportList& _table;
  const char* _module;
  ImportList _entries;
};

class ImportEntryBase {
 public:
  ImportEntryBase(const ImportEntryBase&) = delete;
  ImportEntryBase& operator=(const ImportEntryBase&) = delete;

  const char* name() const { return _name; }
  const ImportGroup& group() const { return _group; }
  // Whether a module filled the entry (else the default answers).
  virtual bool installed() const = 0;
  // Back to the default.
  virtual void Uninstall() = 0;

 protected:
  ImportEntryBase(ImportGroup& group, const char* name) : _name(name), _group(group) {
    group._table.push_back(this);
    group._entries.push_back(this);
  }
  ~ImportEntryBase() = default;

 private:
  const char* _name;
  const ImportGroup& _group;
};

inline void ImportGroup::Uninstall() {
  for (ImportEntryBase* entry : _entries) entry->Uninstall();
}

inline void ImportTable::Uninstall() {
  for (ImportEntryBase* entry : entries) entry->Uninstall();
}

template <typename Signature>
class ImportEntry;

template <typename R, typename... A>
class ImportEntry<R(A...)> final : public ImportEntryBase {
 public:
  using Function = std::function<R(A...)>;

  ImportEntry(ImportGroup& group, const char* name, Function fallback)
      : ImportEntryBase(group, name), _fallback(std::move(fallback)) {}

  R operator()(A... args) const {
    // A copy: the call may install another function in this entry.
    Function f = _installed ? _installed : _fallback;
    return f(std::forward<A>(args)...);
  }

  // An empty function brings the default back.
  void Install(Function f) { _installed = std::move(f); }
  bool installed() const override { return static_cast<bool>(_installed); }
  void Uninstall() override { _installed = nullptr; }

 private:
  Function _fallback;
  Function _installed;
};

}  // namespace Tavel
