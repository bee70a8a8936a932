// The game itself on the Java SDK double (--java-sdk): a scripted headless
// run opens the get-more-cards window, watches the rewarded video that the
// double grants from its own thread, and the reward is paid once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  ::pclose(pipe);
  return out;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(GameOnJavaSdkTest, RewardedVideoFromAJavaThreadPaysOnce) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("bingo-java-run-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream script(dir / "run.txt");
    script << "wait 20\nclick card_count\nwait 1\nclick claim_button\nwait 4\nwait 15\nquit\n";
  }
  std::string command = std::string("cd '") + dir.string() + "' && '" BINGO_BINARY_DIR "/bingo' " +
                        "--headless --virtual-time --seed 3 --data-dir data --script run.txt " +
                        "--java-sdk '" BINGO_SDK_DOUBLE_JAR "' 2>&1";
  std::string out = RunCommand(command);
  EXPECT_NE(out.find("javabridge: Java VM started"), std::string::npos) << out.substr(0, 4000);
  EXPECT_NE(out.find("[1260] click claim_button\n"), std::string::npos);
  EXPECT_EQ(out.find("error: no object 'claim_button'"), std::string::npos);
  // The double granted from its own thread, once; the window paid once.
  EXPECT_EQ(Count(out, "SdkManager_Game--Load2ShowRewsardAd,1001"), 1u);
  EXPECT_EQ(Count(out, "SdkManager_Game--OnRewarded,1001"), 1u);
  EXPECT_EQ(Count(out, "SdkManager_Game--OnAdClosed,1001--thread:"), 1u);
  EXPECT_EQ(out.find("a second video reward"), std::string::npos);
  EXPECT_EQ(out.find("ERROR: AddressSanitizer"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
