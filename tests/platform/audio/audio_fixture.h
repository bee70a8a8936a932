#pragma once
// A fresh audio device per test, on SDL's "dummy" driver (real-time pace,
// into nothing) or its "disk" driver (what was mixed, written to a file),
// with the generated clips and a temporary folder as resource roots.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace audiotest {

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The disk driver writes what it mixes to a file, 23 times faster than
  // real time with a 1 ms pause between buffers.
  void OpenDisk();
  // The dummy driver mixes at real-time pace into nothing.
  void OpenDummy();
  // The 16-bit samples the disk driver wrote (device closed first).
  std::vector<int16_t> Written();
  // The loudest of them.
  int LoudestWritten();
  // The file the disk driver writes.
  std::filesystem::path DiskFile() const { return dir_ / "out.raw"; }

  std::filesystem::path dir_;

 private:
  void Open(const char* driver);
};

}  // namespace audiotest
