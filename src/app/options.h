#pragma once
// The binary's command-line options.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  bool headless = false;     // no window
  bool virtualTime = false;  // frames as fast as possible on a virtual clock
  std::filesystem::path dataDir;    // empty: the user's data folder
  std::filesystem::path assetsDir;  // empty: "assets" next to the binary
  std::optional<uint64_t> seed;     // deterministic randomness
  std::optional<int64_t> frames;    // stop after this many frames
  std::optional<double> seconds;    // stop after this much unscaled game time
  std::filesystem::path script;     // drive the run from this script
  // A/B content for the desktop SDK: GROUP and its JSON text, in the order
  // given (a later one for the same group wins when applied).
  std::vector<std::pair<std::string, std::string>> ab;
  std::filesystem::path abFile;     // a JSON object of group to content
  std::filesystem::path statsFile;  // at exit, the run's figures as JSON (app/run_stats.h)
  // A test tool: run the SDK facade on a Java SDK in an embedded JVM with
  // this class path, as on a phone (empty: the desktop's default SDK).
  std::string javaSdk;
};

enum class ParseStatus { Ok, Help, Error };
struct ParseResult {
  ParseStatus status = ParseStatus::Ok;
  std::string error;  // for Error: what was wrong, one line
};

// Parses argv[1..]; both "--opt value" and "--opt=value" are accepted.
ParseResult ParseOptions(const std::vector<std::string>& args, Options& out);
// One usage line.
std::string Usage();

// The options of this run (empty defaults until SetCurrentOptions).
const Options& CurrentOptions();
void SetCurrentOptions(Options options);

}  // namespace app
