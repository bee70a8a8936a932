#pragma once
// A forked child that is killed (SIGKILL) part-way, for tests of what a
// kill leaves in the store: at one of its commits, or at a moment of the
// parent's choosing. The parent must have closed its preferences (no
// database connection crosses a fork) and run no threads the child needs;
// the child opens what it uses itself and ends with _exit.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Runs body in a child, which then ends with _exit: status 0, or 1 when an
// expectation failed in it. Waits and returns the wait status.
int RunChild(const std::function<void()>& body);

// In a child: kill this process at its n-th commit of the preferences
// (from 1), just before it is written (after = false) or just after.
void KillAtCommit(int n, bool after);

// Runs `body` in a child killed just before, then just after, its n-th
// commit counted from its call of arm(), for n = 1, 2, ... until a child
// ends by itself (it makes fewer commits than n). `prepare` runs in this
// process before each child (to put the store back), `check` after each
// kill. Returns how many commits the child makes; a failure when a child
// fails or none ends within maxCommits.
int KillAtEachCommit(const std::function<void()>& prepare,
                     const std::function<void(const std::function<void()>& arm)>& body,
                     const std::function<void()>& check, int maxCommits = 40);

// A copy of a preferences database (with its journal files) that can be put
// back; the database must be closed while it is copied or put back.
class DatabaseCopy {
 public:
  explicit DatabaseCopy(std::filesystem::path db);
  ~DatabaseCopy();
  DatabaseCopy(const DatabaseCopy&) = delete;
  DatabaseCopy& operator=(const DatabaseCopy&) = delete;
  void Take();
  void PutBack() const;

 private:
  std::filesystem::path db_;
  std::filesystem::path copies_;
  std::vector<std::string> taken_;
};

// Runs body in a child whose first call of ready() tells the parent it is
// under way, then kills it at a chosen moment.
class KilledChild {
 public:
  explicit KilledChild(const std::function<void(const std::function<void()>& ready)>& body);
  ~KilledChild();  // kills and reaps a child still there
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;

  // Waits for the child's ready(); false when it ended before.
  bool WaitReady();
  // Waits `delay`, kills the child if it still runs and reaps it; returns
  // the wait status.
  int KillAfter(std::chrono::microseconds delay);

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};

// Whether a wait status is that of a process killed by SIGKILL, and of one
// that ended by itself with status 0 (no failed expectation).
bool WasKilled(int status);
bool ExitedCleanly(int status);

}  // namespace testsupport
