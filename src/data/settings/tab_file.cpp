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

TabFileException::TabFileException(TabFileErrorKind kind, std::vector<std::string> args)
    : SettingsException(fmt::format("{} - {}", ToString(kind), JoinArgs(args))),
      kind_(kind),
      args_(std::move(args)) {}

TabFile TabFile::Parse(std::string_view text) {
  // A text handed over directly (not through the resource loader) may still
  // carry its BOM.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TabFile file;
  if (text.empty()) return file;
  std::vector<std::vector<std::string>> lines = resources::ParseTsv(text);
  if (lines.empty()) return file;
  if (lines.size() < 2) throw TabFileException(TabFileErrorKind::MetaLineNull, {});
  file.headers_ = std::move(lines[0]);
  file.metas_ = std::move(lines[1]);
  if (file.metas_.size() > file.headers_.size()) {
    throw TabFileException(TabFileErrorKind::MetaLineTooLong,
                           {std::to_string(file.metas_.size()), std::to_string(file.headers_.size())});
  }
  std::unordered_set<std::string> seen;
  file.rows_.reserve(lines.size() - 2);
  for (size_t i = 2; i < lines.size(); ++i) {
    TabRowCells& cells = lines[i];
    const std::string& key = cells.empty() ? std::string() : cells[0];
    if (!seen.insert(key).second) throw TabFileException(TabFileErrorKind::DuplicatedKey, {key});
    file.rows_.push_back(std::move(cells));
  }
  return file;
}

void TabFile::Release() {
  headers_.clear();
  headers_.shrink_to_fit();
  metas_.clear();
  metas_.shrink_to_fit();
  rows_.clear();
  rows_.shrink_to_fit();
}

}  // namespace AppSettings
