/*
 * Forks children that run a test body and get killed at a set point, and keeps database files so
 * that each run can start from the same state. KillAtEachCommit combines RunChild, which forks and
 * waits, with KillAtCommit, which sets a commit probe inside the child. KilledChild leaves the
 * moment to the parent, after a byte on a pipe has said that the child is under way. Results are
 * raw wait statuses, read with WasKilled and ExitedCleanly.
 */
#include "support/kill_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"

namespace testsupport {

namespace {
// The results of the running test so far (the parent's, before a fork).
int PartsSoFar() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test ? test->result()->total_part_count() : 0;
}

// A failed expectation of the child's own (after `firstPart`) shows in its
// exit status.
[[noreturn]] void EndChild(int firstPart) {
  // _exit does not flush stdio, so the child's failure messages could be lost without this.
  std::fflush(stdout);
  std::fflush(stderr);
  bool failed = false;
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    const ::testing::TestResult* result = test->result();
    // The fork copies the parent's results too. With 3 parts recorded before it, the loop starts
    // at index 3 and an earlier failure is not blamed on the child.
    for (int i = firstPart; i < result->total_part_count(); ++i) failed = failed || result->GetTestPartResult(i).failed();
  }
  _exit(failed ? 1 : 0);
}
}  // namespace

int RunChild(const std::function<void()>& body) {
  const int firstPart = PartsSoFar();
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    EndChild(firstPart);
  }
  int status = 0;
  if (pid < 0) return -1;
  waitpid(pid, &status, 0);
  return status;
}

void KillAtCommit(int n, bool after) {
  const auto wanted = after ? prefs::PlayerPrefs::CommitPoint::After : prefs::PlayerPrefs::CommitPoint::Before;
  // The count rises at Before and still holds at the matching After. With n = 2 and after set, the
  // calls come as Before (1), After, Before (2), After, and the last one kills.
  prefs::PlayerPrefs::SetCommitProbe([n, wanted, seen = 0](prefs::PlayerPrefs::CommitPoint point) mutable {
    if (point == prefs::PlayerPrefs::CommitPoint::Before) ++seen;
    if (seen == n && point == wanted) raise(SIGKILL);
  });
}

int KillAtEachCommit(const std::function<void()>& prepare,
                     const std::function<void(const std::function<void()>& arm)>& body,
                     const std::function<void()>& check, int maxCommits) {
  for (int n = 1; n <= maxCommits; ++n) {
    for (const bool after : {false, true}) {
      prepare();
      const int status = RunChild([&] { body([&] { KillAtCommit(n, after); }); });
      // A clean end means that the n-th commit was never reached: a body with two commits ends by
      // itself at n = 3, and 2 is returned.
      if (ExitedCleanly(status)) return n - 1;
      EXPECT_TRUE(WasKilled(status)) << "commit " << n << (after ? ", after" : ", before")
                                     << ": the child failed (status " << status << ")";
      // EXPECT_TRUE does not stop the function, and check is meant for a store that a kill has
      // left.
      if (!WasKilled(status)) return n - 1;
      SCOPED_TRACE(std::string("killed ") + (after ? "after" : "before") + " commit " + std::to_string(n));
      check();
    }
  }
  ADD_FAILURE() << "the child never ended within " << maxCommits << " commits";
  return maxCommits;
}

DatabaseCopy::DatabaseCopy(std::filesystem::path db) : db_(std::move(db)) {
  copies_ = db_.parent_path() / (db_.filename().string() + ".copies");
}

DatabaseCopy::~DatabaseCopy() {
  std::error_code ec;
  std::filesystem::remove_all(copies_, ec);
}

void DatabaseCopy::Take() {
  std::filesystem::create_directories(copies_);
  taken_.clear();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path file = db_.string() + suffix;
    // The journal files may be absent; taken_ lists what was really copied, so PutBack restores
    // just that set.
    if (!std::filesystem::exists(file)) continue;
    std::filesystem::copy_file(file, copies_ / file.filename(), std::filesystem::copy_options::overwrite_existing);
    taken_.push_back(file.filename().string());
  }
}

void DatabaseCopy::PutBack() const {
  // All three go first: a journal newer than the copy must not stay beside the older database, and
  // copy_file without options fails when its target exists.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db_.string() + suffix);
  for (const std::string& name : taken_) std::filesystem::copy_file(copies_ / name, db_.parent_path() / name);
}

KilledChild::KilledChild(const std::function<void(const std::function<void()>& ready)>& body) {
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return;
  const int firstPart = PartsSoFar();
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int fd = fds[1];
    bool told = false;
    body([fd, &told] {
      if (told) return;
      told = true;
      const char byte = 1;
      (void)!write(fd, &byte, 1);
    });
    EndChild(firstPart);
  }
  // With this end closed, read returns 0 when the child ends without calling ready, so WaitReady
  // gives false instead of blocking.
  close(fds[1]);
  readFd_ = fds[0];
}

KilledChild::~KilledChild() {
  if (readFd_ >= 0) close(readFd_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool KilledChild::WaitReady() {
  if (readFd_ < 0) return false;
  char byte = 0;
  return read(readFd_, &byte, 1) == 1;
}

int KilledChild::KillAfter(std::chrono::microseconds delay) {
  if (pid_ <= 0) return -1;
  std::this_thread::sleep_for(delay);
  // A child that has already ended keeps its pid until it is waited for, so the status then shows
  // its own end, not a kill.
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  // The pid may be reused once the child is reaped; clearing it keeps the destructor from
  // signalling another process.
  pid_ = -1;
  return status;
}

bool WasKilled(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace testsupport
