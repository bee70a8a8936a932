/*
 * Makes a uniquely named folder under the system's temporary one, points engine::Paths at it, and
 * deletes it on destruction.
 */
#include "support/temp_data_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/paths.h"

namespace testsupport {

TempDataDir::TempDataDir() {
  std::filesystem::path base = std::filesystem::temp_directory_path();  // throws when there is none
  std::string templ = (base / "bingo-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder in " + base.string());
  path_ = buf.data();
  engine::Paths::SetDataDir(path_);
}

TempDataDir::~TempDataDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
