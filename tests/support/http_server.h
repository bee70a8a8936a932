#pragma once
// A local HTTP server for one test: Python's http.server serving a folder
// on 127.0.0.1, on a port the system picks (read from the server's first
// line, so no port is guessed), with paths that stall, trickle, never end
// or redirect (tests/support/http_server.py). Stopped when it goes out of
// scope.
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
  // Addresses of the misbehaving paths: the headers of the file, then
  // silence; the file at one byte every 0.2 s; a body without end; a
  // redirect loop; a redirect to `location`.
  std::string stallUrl(const std::string& file) const { return url() + "stall/" + file; }
  std::string trickleUrl(const std::string& file) const { return url() + "trickle/" + file; }
  std::string endlessUrl() const { return url() + "endless/body"; }
  std::string loopUrl() const { return url() + "loop/0"; }
  std::string redirectUrl(const std::string& location) const { return url() + "to/" + location; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  int readFd_ = -1;
};

}  // namespace testsupport
