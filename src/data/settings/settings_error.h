#pragma once
// Errors of the settings tables. A broken table is a shipping fault, so its
// load raises one of these to the caller that needed the table.
#include <stdexcept>
#include <string>
#include <vector>

namespace AppSettings {

// What the table-file parser can reject.
enum class TabFileErrorKind { MetaLineNull, DuplicatedKey, MetaLineTooLong };

const char* ToString(TabFileErrorKind kind);

// Any failed table load: missing file, bad cell, short row, duplicate key.
class SettingsException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parser's own error: "{kind} - {args joined by |}".
class TabFileException : public SettingsException {
 public:
  TabFileException(TabFileErrorKind kind, std::vector<std::string> args);
  TabFileErrorKind kind() const { return _kind; }
  const std::vector<std::string>& args() const { return _args; }

 private:
  TabFileErrorKind _kind;
  std::vector<std::string> _args;
};

}  // namespace AppSettings
