// A process killed with SIGKILL in the middle of its flushes, over and over:
// every reopen must see whole flushes only, and every flush that returned.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <string>

#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "support/temp_data_dir.h"

namespace {

namespace PP = prefs::PlayerPrefs;

constexpr int kRounds = 30;
constexpr int kBatchKeys = 12;

std::string Key(int k) { return "batch/" + std::to_string(k); }

// About 1.5 KB per key, so a flush spans many pages of the WAL.
std::string Payload(int generation, int k) {
  std::string head = "gen=" + std::to_string(generation) + " key=" + std::to_string(k) + " ";
  return head + std::string(1500, static_cast<char>('a' + (generation + k) % 26));
}

// The child: flush generation after generation and report each one done.
[[noreturn]] void FlushForever(const std::filesystem::path& file, int reportFd) {
  engine::Log::SetStderrEnabled(false);
  if (!PP::Open(file)) _exit(3);
  int generation = PP::GetInt("gen", 0);
  for (int n = 0; n < 1000000; ++n) {
    ++generation;
    for (int k = 0; k < kBatchKeys; ++k) PP::SetString(Key(k), Payload(generation, k));
    if (generation % 2) {
      PP::SetInt("odd", generation);
    } else {
      PP::DeleteKey("odd");
    }
    PP::SetInt("gen", generation);
    PP::Save();
    // Pipe writes this small are atomic: a report is whole or absent.
    if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
  }
  _exit(0);
}

// The last generation the child reported; `last` when none.
int LastReported(int fd, int last) {
  int g = 0;
  ssize_t n;
  while ((n = read(fd, &g, sizeof g)) == sizeof g) last = g;
  EXPECT_EQ(n, 0) << "a report came out torn";
  return last;
}

TEST(PrefsCrashTest, SigkillWhileFlushingNeverLeavesHalfAFlush) {
  testsupport::TempDataDir dir;
  const auto file = dir / "prefs.sqlite";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(0, 30000);

  int lastSeen = 0;
  int roundsWithProgress = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    PP::Close();  // no connection may cross the fork
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      FlushForever(file, fds[1]);
    }
    close(fds[1]);
    // Odd rounds let the child get into its loop first; even rounds may
    // also kill it while it opens the file or before its first flush.
    int reported = -1;
    bool firstReport = round % 2 == 0 || read(fds[0], &reported, sizeof reported) == sizeof reported;
    usleep(static_cast<useconds_t>(delayUs(rng)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
    ASSERT_TRUE(firstReport);
    reported = LastReported(fds[0], reported);
    close(fds[0]);

    ASSERT_TRUE(PP::Open(file));
    int gen = PP::GetInt("gen", 0);
    EXPECT_GE(gen, reported) << "a flush that returned was lost";
    EXPECT_GE(gen, lastSeen) << "an older state came back";
    if (gen > lastSeen) ++roundsWithProgress;
    for (int k = 0; k < kBatchKeys; ++k) {
      if (gen == 0) {
        EXPECT_FALSE(PP::HasKey(Key(k)));
      } else {
        EXPECT_EQ(PP::GetString(Key(k)), Payload(gen, k)) << "key " << k << " is not of generation " << gen;
      }
    }
    EXPECT_EQ(PP::HasKey("odd"), gen % 2 == 1);
    if (gen % 2 == 1) {
      EXPECT_EQ(PP::GetInt("odd"), gen);
    }
    lastSeen = gen;
  }
  PP::Close();
  // At least the odd rounds were killed among real flushes.
  EXPECT_GE(roundsWithProgress, kRounds / 2);
}

}  // namespace
