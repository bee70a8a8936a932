#pragma once
// One entry of a module boundary's import table: a function that a module
// built on top fills in at start-up, and the default that answers until it
// does. Each entry enters itself in its table's list, so the table can be
// walked (start-up checks, test resets) without naming every entry again.
#include <functional>
#include <utility>
#include <vector>

namespace Tavel {

class ImportEntryBase {
 public:
  ImportEntryBase(const ImportEntryBase&) = delete;
  ImportEntryBase& operator=(const ImportEntryBase&) = delete;

  const char* name() const { return _name; }
  // Whether a module filled the entry (else the default answers).
  virtual bool installed() const = 0;
  // Back to the default.
  virtual void Uninstall() = 0;

 protected:
  ImportEntryBase(std::vector<ImportEntryBase*>& table, const char* name) : _name(name) { table.push_back(this); }
  ~ImportEntryBase() = default;

 private:
  const char* _name;
};

// The entries of one table, in declaration order.
using ImportList = std::vector<ImportEntryBase*>;

template <typename Signature>
class ImportEntry;

template <typename R, typename... A>
class ImportEntry<R(A...)> final : public ImportEntryBase {
 public:
  using Function = std::function<R(A...)>;

  ImportEntry(ImportList& table, const char* name, Function fallback)
      : ImportEntryBase(table, name), _fallback(std::move(fallback)) {}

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
