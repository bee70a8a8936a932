#pragma once
// A local HTTP server for one test: Python's http.server serving a folder
// on 127.0.0.1, on a port the system picks (read from the server's first
// line, so no port is guessed). Stopped when it goes out of scope.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace testsupport {

class LocalHttpServer {
 public:
  explicit LocalHttpServer(const std::filesystem::path& folder);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool running() const { return port_ != 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:<port>/"
  std::string url() const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  int readFd_ = -1;
};

}  // namespace testsupport
