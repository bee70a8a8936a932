#pragma once
// A parsed TAB-separated table text: a header line, a meta line the game
// never reads, then one row per line keyed by the text of its first cell.
#include <string>
#include <string_view>
#include <vector>

namespace AppSettings {

using TabRowCells = std::vector<std::string>;

class TabFile {
 public:
  // Throws TabFileException on a text of one line (MetaLineNull), a meta
  // line longer than the header (MetaLineTooLong) or a repeated first-cell
  // text (DuplicatedKey). An empty text is a table without rows.
  static TabFile Parse(std::string_view text);

  const std::vector<std::string>& Headers() const { return _headers; }
  const std::vector<std::string>& Metas() const { return _metas; }
  // Rows in file order (row 1 is the first line after the meta line).
  const std::vector<TabRowCells>& Rows() const { return _rows; }
  // Frees the parsed text; the object stays usable as an empty table.
  void Release();

 private:
  std::vector<std::string> _headers;
  std::vector<std::string> _metas;
  std::vector<TabRowCells> _rows;
};

}  // namespace AppSettings
