#pragma once
// A fresh, empty data folder for one test, made the engine's data folder
// and removed afterwards.
#include <filesystem>

namespace testsupport {

class TempDataDir {
 public:
  TempDataDir();   // also calls engine::Paths::SetDataDir
  ~TempDataDir();  // removes the folder and everything in it
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
