#include "support/kill_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"

namespace testsupport {

namespace {
// A failed expectation in the child shows in its exit status.
[[noreturn]] void EndChild() { _exit(::testing::Test::HasFailure() ? 1 : 0); }
}  // namespace

int RunChild(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    EndChild();
  }
  int status = 0;
  if (pid < 0) return -1;
  waitpid(pid, &status, 0);
  return status;
}

void KillAtCommit(int n, bool after) {
  const auto wanted = after ? prefs::PlayerPrefs::CommitPoint::After : prefs::PlayerPrefs::CommitPoint::Before;
  prefs::PlayerPrefs::SetCommitProbe([n, wanted, seen = 0](prefs::PlayerPrefs::CommitPoint point) mutable {
    if (point == prefs::PlayerPrefs::CommitPoint::Before) ++seen;
    if (seen == n && point == wanted) raise(SIGKILL);
  });
}

KilledChild::KilledChild(const std::function<void(const std::function<void()>& ready)>& body) {
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return;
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
    EndChild();
  }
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
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

bool WasKilled(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace testsupport
