/*
 * Keeps one process-wide set of counters and times and turns it into figures on demand. Start
 * resets the set and places the process start on the steady clock, so it has to run before the
 * frame calls, whose counts it would otherwise wipe. The frame calls then update the counters, Now
 * combines them with the kernel's resource usage, and Json formats the result. WriteFile puts that
 * line into a file, after the same check that CheckWritable offers on its own.
 */
#include "app/run_stats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace app {

namespace {
using Clock = std::chrono::steady_clock;

// These defaults hold only until Start runs: without it, processStart is the moment S() was first
// called and mainSeconds stays 0.
struct State {
  uint64_t framesRun = 0;
  uint64_t framesDrawn = 0;
  Clock::time_point processStart = Clock::now();
  double mainSeconds = 0;
  std::optional<double> firstFrameSeconds;
};

State& S() {
  static State s;
  return s;
}

// How long this process has run, from the kernel's start time in
// /proc/self/stat (clock ticks since boot); nullopt where it is unreadable.
std::optional<double> ProcessAgeSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in brackets may hold blanks: count fields after it.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  // Field 3 (the state) is the first after the name; the start time is field 22.
  for (int i = 3; i <= 22; ++i)
    if (!(fields >> field)) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
  const long perSecond = sysconf(_SC_CLK_TCK);
  timespec boot{};
  if (errno != 0 || *end != '\0' || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
    return std::nullopt;
  // Both times count from boot, so their difference is the age: 5000.25 s since boot and a start
  // at tick 500000, with 100 ticks a second, give 0.25 s.
  const double age = double(boot.tv_sec) + double(boot.tv_nsec) * 1e-9 - double(ticks) / double(perSecond);
  return age > 0 ? age : 0.0;
}

double SecondsSinceStart() {
  return std::chrono::duration<double>(Clock::now() - S().processStart).count();
}

std::string Fixed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
}  // namespace

void RunStats::Start() {
  State& s = S();
  s = State{};
  // Without /proc the times count from here.
  const double age = ProcessAgeSeconds().value_or(0.0);
  // Moving the start back by the age lets later readings be plain steady-clock differences, which
  // changes to the wall clock do not disturb.
  s.processStart = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age));
  s.mainSeconds = age;
}

void RunStats::FrameRun() { ++S().framesRun; }

void RunStats::FramePresented() {
  State& s = S();
  // The old count is tested, so only the first frame presented after Start sets the time.
  if (s.framesDrawn++ == 0) s.firstFrameSeconds = SecondsSinceStart();
}

RunFigures RunStats::Now() {
  const State& s = S();
  RunFigures f;
  f.framesRun = s.framesRun;
  f.framesDrawn = s.framesDrawn;
  f.firstFrameSeconds = s.firstFrameSeconds;
  f.mainSeconds = s.mainSeconds;
  f.wallSeconds = SecondsSinceStart();
  rusage u{};
  // If the call fails, the CPU and memory figures stay 0.
  if (getrusage(RUSAGE_SELF, &u) == 0) {
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    f.cpuSeconds = seconds(u.ru_utime) + seconds(u.ru_stime);
    f.peakRssKb = u.ru_maxrss;  // kilobytes on Linux
  }
  return f;
}

std::string RunStats::Json(const RunFigures& f) {
  return "{\"frames_run\":" + std::to_string(f.framesRun) + ",\"frames_drawn\":" + std::to_string(f.framesDrawn) +
         ",\"first_frame_s\":" + (f.firstFrameSeconds ? Fixed(*f.firstFrameSeconds) : std::string("null")) +
         ",\"main_s\":" + Fixed(f.mainSeconds) + ",\"wall_s\":" + Fixed(f.wallSeconds) +
         ",\"cpu_s\":" + Fixed(f.cpuSeconds) + ",\"peak_rss_kb\":" + std::to_string(f.peakRssKb) + "}";
}

bool RunStats::CheckWritable(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  // A path ending in a slash has no file name and is refused as a folder even if nothing exists
  // there.
  if (file.filename().empty() || std::filesystem::is_directory(file, ec)) {
    *error = "the stats file " + file.string() + " is a folder";
    return false;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    *error = "no folder " + folder.string() + " for the stats file";
    return false;
  }
  // The file is replaced by a rename, which needs the folder writable.
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    *error = "cannot write the stats file into " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool RunStats::WriteFile(const std::filesystem::path& file, std::string* error) {
  if (!CheckWritable(file, error)) return false;
  std::filesystem::path temp = file;
  // The process id keeps two runs with the same target from sharing a temporary file.
  temp += ".tmp." + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << Json(Now()) << "\n";
    // Closing flushes the buffer, so a full disk shows in the stream's state before the old file
    // is replaced.
    out.close();
    if (!out) {
      *error = "cannot write " + temp.string();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    *error = "cannot replace " + file.string() + ": " + ec.message();
    // The message is already built, so ec can be reused here and the outcome of the clean-up is
    // dropped.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace app
