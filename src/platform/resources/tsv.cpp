#include "platform/resources/resources.h"

namespace resources {

std::vector<std::vector<std::string>> ParseTsv(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  size_t pos = 0;
  // Each pass takes one line; the text after the last line break, when
  // empty, is no row.
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    auto& row = rows.emplace_back();
    size_t cellStart = 0;
    while (true) {
      size_t tab = line.find('\t', cellStart);
      if (tab == std::string_view::npos) {
        row.emplace_back(line.substr(cellStart));
        break;
      }
      row.emplace_back(line.substr(cellStart, tab - cellStart));
      cellStart = tab + 1;
    }
    if (end == std::string_view::npos) break;
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return rows;
}

}  // namespace resources
