#pragma once
// Screenshots of the tests: the screen as players see it, saved as PNG
// under the build folder's test-shots for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/frame.h"

namespace testsupport {

// test-shots/<relative> in the build folder.
inline std::filesystem::path ShotPath(const std::filesystem::path& relative) {
  return std::filesystem::path(BINGO_BINARY_DIR) / "test-shots" / relative;
}

// Saves the screen as test-shots/<folder>/<name>.png, making the folders it
// needs; a save that fails fails the test. Returns the file.
inline std::filesystem::path SaveShot(const std::string& folder, const std::string& name) {
  const std::filesystem::path file = ShotPath(std::filesystem::path(folder) / (name + ".png"));
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(render::SaveScreenshot(file)) << file;
  return file;
}

}  // namespace testsupport
