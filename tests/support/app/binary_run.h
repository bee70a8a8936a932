#pragma once
// The game binary on a script: headless on the virtual clock, with the
// desktop's A/B content, in a data folder of the test's.
#include <filesystem>
#include <string>

namespace testsupport {

struct BinaryRun {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string out;  // standard output and error
};

// Writes script to dir/<name>.txt and runs `bingo --headless --virtual-time
// --seed 5 --data-dir data --ab-file assets/ab/desktop.json --script` on it
// from dir.
BinaryRun RunBinary(const std::filesystem::path& dir, const std::string& name, const std::string& script);

// The lines the script printed for one command: what follows "] command\n"
// up to the next echoed command, log lines left out; "<not run>" when the
// command was not echoed.
std::string Answer(const std::string& out, const std::string& command);

}  // namespace testsupport
