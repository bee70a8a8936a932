// The data folder's place: the app's registered folder name under the
// user's data folder; the engine has no name of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"

namespace {

namespace fs = std::filesystem;
namespace paths = engine::Paths;

// Sets (or unsets, with nullopt) an environment variable for one scope.
class EnvVar {
 public:
  // The old value is copied before the variable changes, because setenv and unsetenv may
  // invalidate the pointer getenv returned. The name is kept as a bare pointer, so it has to
  // outlive the object; string literals do.
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // A variable that was absent is unset again, not left as an empty string, since the two are
  // different states of the environment.
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the old value a second time, at the end of its own scope.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathsTest, RefusesNamesThatAreNotOnePlainFolder) {
  // Registers a good name first, so the loop can show that a refusal leaves the earlier name in
  // place.
  ASSERT_TRUE(paths::SetAppFolderName("first"));
  engine::Log::SetStderrEnabled(false);
  engine::Log::Capture(true);
  // The explicit length 5 keeps the embedded NUL; without it the string would end at "nul". The
  // 256 characters are one more than the longest name accepted below.
  for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                std::string("/abs"), std::string("../up"), std::string("a\\b"),
                                std::string("line\nbreak"), std::string("nul\0x", 5), std::string("del\x7f"),
                                std::string(256, 'n')}) {
    EXPECT_FALSE(paths::SetAppFolderName(bad)) << bad;
    EXPECT_EQ(paths::AppFolderName(), "first") << bad;
  }
  const std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
  // The line break is logged as a question mark, so a refused name cannot split its log line.
  EXPECT_NE(log.find("refused the application folder name \"line?break\""), std::string::npos) << log;
  // Dots are refused only when they make up the whole name, as "." or ".."; a leading dot or a
  // pair inside a name is fine.
  for (const std::string& good : {std::string("bingo"), std::string("My Game 2"), std::string(".hidden"),
                                 std::string("a..b"), std::string(255, 'n')}) {
    EXPECT_TRUE(paths::SetAppFolderName(good)) << good;
    EXPECT_EQ(paths::AppFolderName(), good);
  }
}

TEST(PathsTest, DefaultDataDirUsesTheRegisteredName) {
  // The name is state of the whole process and the test above leaves its last good one behind, so
  // this test registers its own.
  ASSERT_TRUE(paths::SetAppFolderName("some-app"));
  const fs::path cwd = fs::current_path();
  {
    EnvVar xdg("XDG_DATA_HOME", "/x/share");
    EnvVar home("HOME", "/h");
    EXPECT_EQ(paths::DefaultDataDir(), fs::path("/x/share/some-app"));
  }
  {
    // A relative XDG_DATA_HOME is to be ignored.
    EnvVar xdg("XDG_DATA_HOME", "relative/share");
    EnvVar home("HOME", "/h");
    EXPECT_EQ(paths::DefaultDataDir(), fs::path("/h/.local/share/some-app"));
  }
  {
    EnvVar xdg("XDG_DATA_HOME", std::nullopt);
    EnvVar home("HOME", "/h");
    EXPECT_EQ(paths::DefaultDataDir(), fs::path("/h/.local/share/some-app"));
  }
  // An unset HOME and an empty one count the same: with no usable base the folder falls back to
  // the working directory, as "some-app-data".
  for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
    EnvVar xdg("XDG_DATA_HOME", std::nullopt);
    EnvVar home("HOME", none);
    EXPECT_EQ(paths::DefaultDataDir(), cwd / "some-app-data");
  }
}

// Run in a fresh process: no test before it has registered a name there.
TEST(PathsTest, WithoutANameTheDataStaysInTheWorkingFolder) {
  // The threadsafe style runs the test binary anew for the child, whereas a plain fork would
  // inherit the name registered by earlier tests. The child reports through its exit code, 0 only
  // if all three checks hold. XDG_DATA_HOME is set, yet without a name the folder is still "data"
  // in the working directory.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        EnvVar xdg("XDG_DATA_HOME", "/x/share");
        EnvVar home("HOME", "/h");
        engine::Log::SetStderrEnabled(false);
        engine::Log::Capture(true);
        const bool unnamed = paths::AppFolderName().empty();
        const bool inCwd = paths::DefaultDataDir() == fs::current_path() / "data";
        const bool logged = engine::Log::Captured().find("no application folder name") != std::string::npos;
        std::_Exit(unnamed && inCwd && logged ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
