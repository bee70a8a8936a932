/*
 * Runs the built game as a child process through the shell and picks single answers out of what it
 * printed. RunBinary collects the output and the exit status; a caller then hands that output to
 * Answer with the command's text.
 */
#include "support/app/binary_run.h"

#include <cstdio>
#include <fstream>

#include <sys/wait.h>

namespace testsupport {

BinaryRun RunBinary(const std::filesystem::path& dir, const std::string& name, const std::string& script) {
  {
    // The inner scope closes the script file, and so flushes it, before the shell starts the game
    // that reads it.
    std::ofstream file(dir / (name + ".txt"));
    file << script;
  }
  const std::string command = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy '" BINGO_BINARY_DIR "/bingo' " +
                              "--headless --virtual-time --seed 5 --data-dir data --ab-file '" BINGO_SOURCE_DIR
                              "/assets/ab/desktop.json' --script " + name + ".txt 2>&1";
  BinaryRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::string Answer(const std::string& out, const std::string& command) {
  const std::string echo = "] " + command + "\n";
  const size_t at = out.find(echo);
  if (at == std::string::npos) return "<not run>";
  const size_t from = at + echo.size();
  // The next echo shows as a newline and "[": with "] a\nx\n[2] b\n", the answer to "a" is "x\n".
  // The last command has no next echo and keeps the rest.
  size_t to = out.find("\n[", from);
  std::string answer = out.substr(from, to == std::string::npos ? std::string::npos : to - from + 1);
  // Log lines may come in between; keep the command's own.
  std::string kept;
  size_t start = 0;
  while (start < answer.size()) {
    size_t end = answer.find('\n', start);
    if (end == std::string::npos) end = answer.size();
    const std::string line = answer.substr(start, end - start);
    if (!line.empty() && line.rfind("20", 0) != 0) kept += line + "\n";
    start = end + 1;
  }
  return kept;
}

}  // namespace testsupport
