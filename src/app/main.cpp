// The bingo binary: parses the options and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_loop.h"
#include "app/run_stats.h"
#include "platform/javabridge/jvm.h"

// Exit status 0 for help, 2 when the options, the statistics file or the Java bridge are refused
// before the run, and otherwise what Run returned.
int main(int argc, char** argv) {
  app::RunStats::Start();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  app::ParseResult parsed = app::ParseOptions(args, options);
  if (parsed.status == app::ParseStatus::Help) {
    std::printf("%s\n", app::Usage().c_str());
    return 0;
  }
  if (parsed.status == app::ParseStatus::Error) {
    std::fprintf(stderr, "bingo: %s\n%s\n", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  std::string error;
  // Refused before the run, not after minutes of it.
  if (!options.statsFile.empty() && !app::RunStats::CheckWritable(options.statsFile, &error)) {
    std::fprintf(stderr, "bingo: %s\n", error.c_str());
    return 2;
  }
  if (!options.javaSdk.empty() && !javabridge::Jvm::Start(options.javaSdk, &error)) {
    std::fprintf(stderr, "bingo: --java-sdk: %s\n", error.c_str());
    return 2;
  }
  // Stored before Run, which is handed a reference to this stored copy and not to the local one.
  app::SetCurrentOptions(options);
  int status = app::Run(app::CurrentOptions());
  if (!options.statsFile.empty() && !app::RunStats::WriteFile(options.statsFile, &error)) {
    std::fprintf(stderr, "bingo: %s\n", error.c_str());
    // A statistics file that fails to write turns a successful run into 1, but a status the run
    // itself set is kept.
    if (status == 0) status = 1;
  }
  return status;
}
