/*
 * Splits a table text into headers, metas and rows, and builds the message of the parser's
 * exception. Parse checks the line structure and the uniqueness of the first cells as text;
 * converting cells and checking row lengths is left to the code that consumes the rows. Any
 * refusal throws before a TabFile is returned, so no partial table gets out.
 */
#include "data/settings/tab_file.h"

#include <unordered_set>

#include <fmt/format.h>

#include "data/settings/settings_error.h"
#include "platform/resources/resources.h"

namespace AppSettings {

const char* ToString(TabFileErrorKind kind) {
  switch (kind) {
    case TabFileErrorKind::MetaLineNull: return "MetaLineNull";
    case TabFileErrorKind::DuplicatedKey: return "DuplicatedKey";
    case TabFileErrorKind::MetaLineTooLong: return "MetaLineTooLong";
  }
  return "Unknown";
}

static std::string JoinArgs(const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += '|';
    out += args[i];
  }
  return out;
}

// The base is initialised first, so JoinArgs reads args before they are moved into _args. A meta
// line of 3 cells under 2 headers gives "MetaLineTooLong - 3|2".
TabFileException::TabFileException(TabFileErrorKind kind, std::vector<std::string> args)
    : SettingsException(fmt::format("{} - {}", ToString(kind), JoinArgs(args))),
      _kind(kind),
      _args(std::move(args)) {}

TabFile TabFile::Parse(std::string_view text) {
  // A text handed over directly (not through the resource loader) may still
  // carry its BOM.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TabFile file;
  // A text holding just a BOM also ends here, as an empty table.
  if (text.empty()) return file;
  std::vector<std::vector<std::string>> lines = resources::ParseTsv(text);
  if (lines.empty()) return file;
  if (lines.size() < 2) throw TabFileException(TabFileErrorKind::MetaLineNull, {});
  file._headers = std::move(lines[0]);
  file._metas = std::move(lines[1]);
  // A shorter meta line is accepted.
  if (file._metas.size() > file._headers.size()) {
    throw TabFileException(TabFileErrorKind::MetaLineTooLong,
                           {std::to_string(file._metas.size()), std::to_string(file._headers.size())});
  }
  std::unordered_set<std::string> seen;
  file._rows.reserve(lines.size() - 2);
  for (size_t i = 2; i < lines.size(); ++i) {
    TabRowCells& cells = lines[i];
    // The conditional yields a copy of the cell, kept alive by the reference. A row without cells
    // counts as having the key "".
    const std::string& key = cells.empty() ? std::string() : cells[0];
    // Keys are compared as text, so "1" and "01" both pass here although they convert to the same
    // integer.
    if (!seen.insert(key).second) throw TabFileException(TabFileErrorKind::DuplicatedKey, {key});
    file._rows.push_back(std::move(cells));
  }
  return file;
}

void TabFile::Release() {
  // clear() alone keeps the capacity; shrink_to_fit asks for it to be given back.
  _headers.clear();
  _headers.shrink_to_fit();
  _metas.clear();
  _metas.shrink_to_fit();
  _rows.clear();
  _rows.shrink_to_fit();
}

}  // namespace AppSettings
