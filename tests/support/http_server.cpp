/*
 * Runs a Python script as a child process and learns its port from what it prints. The constructor
 * forks, points the child's stdout at a pipe and reads until the port line arrives, the pipe ends
 * or the time is up. port_ stays 0 if no port was read, which is what running() reports.
 */
#include "support/http_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace testsupport {

LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder) {
  int out[2];
  if (pipe(out) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The port line comes on stdout; the request log (stderr) goes nowhere.
    dup2(out[1], STDOUT_FILENO);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    const std::string dir = folder.string();
    // -u leaves Python's stdout unbuffered, so the port line reaches the pipe at once.
    execlp("python3", "python3", "-u", BINGO_SOURCE_DIR "/tests/support/http_server.py", dir.c_str(),
           static_cast<char*>(nullptr));
    // Reached only when execlp fails.
    _exit(127);
  }
  // If the parent kept its write end, read would never report the end of the stream after the
  // child died.
  close(out[1]);
  if (pid_ < 0) {
    close(out[0]);
    return;
  }
  // Bounded wait for "port N".
  std::string seen;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  const std::regex portLine("port ([0-9]+)");
  while (port_ == 0 && std::chrono::steady_clock::now() < end) {
    pollfd p{out[0], POLLIN, 0};
    // Waking every 100 ms lets the loop notice the deadline while the child is silent.
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    std::smatch m;
    if (std::regex_search(seen, m, portLine)) port_ = std::stoi(m[1]);
  }
  readFd_ = out[0];  // kept open: the server never meets a closed pipe
}

LocalHttpServer::~LocalHttpServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (readFd_ >= 0) close(readFd_);
}

std::string LocalHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

}  // namespace testsupport
