#pragma once
// Figures of a run for measuring it from outside (--stats-file and the
// script's "stats" command): frames run and frames presented, the time from
// process start to the first frame presented, CPU and peak resident memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct RunFigures {
  uint64_t framesRun = 0;
  uint64_t framesDrawn = 0;                // presented in the window
  std::optional<double> firstFrameSeconds;  // process start to the first frame presented
  double mainSeconds = 0;                   // process start to main()
  double wallSeconds = 0;                   // process start to now
  double cpuSeconds = 0;                    // user + system, every thread
  int64_t peakRssKb = 0;
};

class RunStats {
 public:
  // Call first in main(): forgets earlier counts and notes how long the
  // process ran before main (the loader and static set-up).
  static void Start();
  static void FrameRun();
  static void FramePresented();

  static RunFigures Now();
  // One line, a JSON object: {"frames_run":..,"frames_drawn":..,...}.
  static std::string Json(const RunFigures& figures);

  // Whether `file` can be written at exit (its folder exists and is
  // writable, and it is not a folder); false with one line in *error.
  static bool CheckWritable(const std::filesystem::path& file, std::string* error);
  // Writes Json(Now()) and a newline to `file` through a temporary file in
  // the same folder, so a reader never sees half an object.
  static bool WriteFile(const std::filesystem::path& file, std::string* error);
};

}  // namespace app
