// The main of every test binary that brings none of its own.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Every screenshot a test saves also checks the renderer's partial
  // repairs against a full drawing.
  ::setenv("BINGO_CHECK_REPAIRS", "1", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
