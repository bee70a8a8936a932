#pragma once
// The UI tree by path, as gui::TestDriver reads paths ("main/home/play_btn"),
// for the tests' checks and taps.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/object.h"
#include "platform/ui/test_driver.h"

namespace testsupport {

// The object at path is there and shown, its parents too.
inline bool ShownAt(const std::string& path) {
  gui::Object* obj = gui::TestDriver::Find(path);
  return obj && obj->IsShownInHierarchy();
}

// A click through hit-testing on the object at path; a click that cannot
// land fails the test.
inline bool ClickAt(const std::string& path) {
  std::string error;
  const bool ok = gui::TestDriver::Click(path, &error);
  EXPECT_TRUE(ok) << path << ": " << error;
  return ok;
}

}  // namespace testsupport
