#pragma once
// Checks a '/'-separated relative path step by step: no empty step, no "."
// or "..", and every character accepted by ok. Shared by the entry names
// of archives and the names of bundles.
#include <string_view>

namespace bundles::detail {

template <typename CharOk>
bool AllStepsPlain(std::string_view path, CharOk ok) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view step = path.substr(start, slash - start);
    if (step.empty() || step == "." || step == "..") return false;
    for (char c : step)
      if (!ok(c)) return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace bundles::detail
