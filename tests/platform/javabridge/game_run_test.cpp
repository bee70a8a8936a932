// The game itself on the Java SDK double (--java-sdk), under -Xcheck:jni
// (any warning of the VM fails): a scripted headless run opens the
// get-more-cards window from the home page, watches the rewarded video
// that the double grants from its own thread, plays the round the reward
// starts to its end, and the reward is paid once: on the home page's card
// count and in the records stored in the data folder. And a run on a
// double that throws on every call reaches the home page without
// flooding the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;

// The guided cell of the first round (seed 3): the tutorial waits for it.
constexpr const char* kGuidedCell = "main/game/game/container_mid_2/card1/cardGroup_front/col_1/r3";
constexpr const char* kCardCount = "main/home/card_count/card_count";

// Runs a shell command; its exit status, or -1 when it did not exit.
int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The line the script printed for "text PATH" (the line after its echo),
// or "<none>" when the command did not run or printed nothing.
std::string TextAnswer(const std::string& script, const std::string& path) {
  const std::string echo = "] text " + path + "\n";
  const size_t at = script.find(echo);
  if (at == std::string::npos) return "<none>";
  const size_t from = at + echo.size();
  const size_t end = script.find('\n', from);
  return end == std::string::npos ? "<none>" : script.substr(from, end - from);
}

int ToInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return -1000;
  }
}

// A record the game stored, read back with the preferences store itself.
nlohmann::json StoredRecord(const std::string& className) {
  const std::string text = prefs::PlayerPrefs::GetString("PlayerPrefs_Persist_Data_" + className);
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Lines of the output where the Java VM complained of our JNI use.
std::string JniWarnings(const std::string& out) {
  std::string found;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.find("WARNING in native method") != std::string::npos || line.find("WARNING: JNI") != std::string::npos ||
        line.find("FATAL ERROR in native method") != std::string::npos || line.find("VM warning") != std::string::npos)
      found += line + "\n";
  }
  return found;
}

// Runs the game binary on the double in dir with the script; its stdout
// (the script's answers) and everything it printed.
struct GameRun {
  int status = -1;
  std::string script;
  std::string out;
};

GameRun RunGame(const fs::path& dir, const std::string& settings, const std::string& scriptText) {
  { std::ofstream(dir / "run.txt") << scriptText; }
  const std::string command = std::string("cd '") + dir.string() + "' && JAVA_TOOL_OPTIONS=-Xcheck:jni SDK_DOUBLE_SETTINGS='" +
                              settings + "' '" BINGO_BINARY_DIR "/bingo' " +
                              "--headless --virtual-time --seed 3 --data-dir data --script run.txt " +
                              "--java-sdk '" BINGO_SDK_DOUBLE_JAR "' > script.txt 2> log.txt";
  GameRun run;
  run.status = RunCommand(command);
  run.script = ReadFile(dir / "script.txt");
  run.out = run.script + ReadFile(dir / "log.txt");
  return run;
}

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("bingo-java-run-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct Case {
  const char* name;
  const char* settings;     // how the double answers the video
  size_t rewardedCalls;     // OnRewarded lines the double sends
  size_t droppedLogs;       // the bridge's note that it dropped a repeat
};

class GameOnJavaSdkTest : public ::testing::TestWithParam<Case> {};

TEST_P(GameOnJavaSdkTest, RewardedVideoFromAJavaThreadPaysOnce) {
  const Case& c = GetParam();
  const fs::path dir = FreshDir(c.name);
  std::ostringstream lines;
  lines << "wait 20\n"
         << "text " << kCardCount << "\n"
         << "click card_count\nwait 1\n"
         << "text getMoreCardsWindow/count\n"
         << "text getMoreCardsWindow/left_value/left_value\n"
         << "click claim_button\n"
         // The double grants from its own thread, in real time, and the
         // grant starts a round: wait for it, however slow the machine.
         << "until 60 text ballLeft_txt 27\n"
         // The round's tutorial waits for the guided daub.
         << "wait 5\nclick " << kGuidedCell << "\n"
         << "wait 120\n"
         << "text ballLeft_txt\ntext gameOver/top/title\n"
         << "text " << kCardCount << "\n"
         << "quit\n";
  const GameRun run = RunGame(dir, c.settings, lines.str());
  const int status = run.status;
  const std::string& out = run.out;
  EXPECT_EQ(JniWarnings(out), "");
  EXPECT_NE(out.find("Picked up JAVA_TOOL_OPTIONS: -Xcheck:jni"), std::string::npos);
  // Every script command succeeded (a failed one makes the exit status 1).
  EXPECT_EQ(status, 0) << out.substr(0, 4000);
  EXPECT_EQ(out.find("error: "), std::string::npos) << run.script;
  EXPECT_NE(out.find("javabridge: Java VM started"), std::string::npos) << out.substr(0, 4000);
  EXPECT_NE(out.find("[1260] click claim_button\n"), std::string::npos);
  EXPECT_EQ(out.find("error: no object 'claim_button'"), std::string::npos);
  // The double granted from its own thread; the window paid once.
  EXPECT_EQ(Count(out, "SdkManager_Game--Load2ShowRewsardAd,1001"), 1u);
  EXPECT_EQ(Count(out, "SdkManager_Game--OnRewarded,1001"), c.rewardedCalls);
  EXPECT_EQ(Count(out, "SdkManager_Game--OnAdClosed,1001--thread:"), 1u);
  EXPECT_EQ(Count(out, "callback already queued; this one is dropped"), c.droppedLogs);
  EXPECT_EQ(out.find("a second video reward"), std::string::npos);
  EXPECT_EQ(out.find("ERROR: AddressSanitizer"), std::string::npos);

  const std::string& script = run.script;
  // What the home page and the window showed before the video.
  const int cardsBefore = ToInt(TextAnswer(script, kCardCount));
  const std::string grantShown = TextAnswer(script, "getMoreCardsWindow/count");
  ASSERT_EQ(grantShown.rfind("x", 0), 0u) << grantShown;
  const int grant = ToInt(grantShown.substr(1));
  const int freeBefore = ToInt(TextAnswer(script, "getMoreCardsWindow/left_value/left_value"));
  ASSERT_GT(grant, 0);
  ASSERT_GT(freeBefore, 0);
  // The reward's own handler ran once, with the cards it granted.
  EXPECT_EQ(Count(out, "OnAddBingoCard-->"), 1u);
  // The round was played out.
  const size_t afterCell = script.find("] click " + std::string(kGuidedCell));
  ASSERT_NE(afterCell, std::string::npos);
  EXPECT_EQ(TextAnswer(script.substr(afterCell), "ballLeft_txt"), "0");
  EXPECT_EQ(TextAnswer(script, "gameOver/top/title"), "ROUND OVER");

  // The stored records: one grant, one free video used, the round's cost.
  ASSERT_TRUE(prefs::PlayerPrefs::Open(dir / "data" / "prefs.sqlite"));
  const nlohmann::json bingo = StoredRecord("BingoData");
  const nlohmann::json game = StoredRecord("GameData");
  prefs::PlayerPrefs::Close();
  ASSERT_TRUE(bingo.is_object()) << bingo.dump();
  ASSERT_TRUE(game.is_object()) << game.dump();
  const int cost = game.value("totalCostBingoCard", -1);
  EXPECT_EQ(cost, 1);
  EXPECT_EQ(bingo.value("bingoCard", -1), cardsBefore + grant - cost) << bingo.dump();
  EXPECT_EQ(bingo.value("freeAddBingoCardCount", -1), freeBefore - 1) << bingo.dump();
  // The home page shows the same stock after the round.
  const size_t afterRound = script.find("] text gameOver/top/title\n");
  ASSERT_NE(afterRound, std::string::npos);
  EXPECT_EQ(ToInt(TextAnswer(script.substr(afterRound), kCardCount)), cardsBefore + grant - cost);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(VideoAnswers, GameOnJavaSdkTest,
                         ::testing::Values(Case{"grant", "ad.mode=grant", 1, 0},
                                           // A second OnRewarded for the same video pays nothing more.
                                           Case{"twice", "ad.mode=twice", 2, 1},
                                           // A slow phone, or a loaded machine: the grant comes
                                           // 1.5 s of real time later, while frames run on.
                                           Case{"late", "ad.mode=grant,ad.delayMs=1500", 1, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(GameOnAThrowingSdkTest, ReachesTheHomePageWithAFewLinesPerOperation) {
  const fs::path dir = FreshDir("throwing");
  // The first launch waits up to 15 s for the SDK, asking once a frame.
  const GameRun run = RunGame(dir, "throw=*", "wait 20\ntext " + std::string(kCardCount) + "\nquit\n");
  EXPECT_EQ(run.status, 0) << run.out.substr(0, 4000);
  EXPECT_EQ(JniWarnings(run.out), "");
  EXPECT_NE(run.out.find("IllegalStateException: double: IsLoadingReady failed"), std::string::npos)
      << run.out.substr(0, 4000);
  // The home page came: the game went on without the SDK's answers.
  EXPECT_NE(TextAnswer(run.script, kCardCount), "<none>") << run.script;
  size_t loading = 0, failures = 0;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    if (line.find("SdkAndroidProxy.") == std::string::npos) continue;
    ++failures;
    if (line.find("IsLoadingReady") != std::string::npos) ++loading;
  }
  // About 900 failed asks: the first, then one line a hundred.
  EXPECT_GE(loading, 1u);
  EXPECT_LE(loading, 10u) << run.out.substr(0, 4000);
  // Every other operation: about one line each.
  EXPECT_LE(failures, loading + 40) << run.out.substr(0, 4000);
  fs::remove_all(dir);
}

}  // namespace
