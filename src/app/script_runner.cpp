/*
 * Reads a script into a list of trimmed command lines and plays it back between frames. Each call
 * of Pump first serves a pending "until" or "wait", which lets one frame through, and otherwise
 * runs commands back to back until one has to wait or the list ends. Commands act on the UI test
 * driver, the engine clocks and the preferences, and write their echo, answers and errors to one
 * output stream. An error marks the run as failed but does not stop the script.
 */
#include "app/script_runner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/run_stats.h"
#include "app/script_until.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "platform/render/frame.h"
#include "platform/ui/test_driver.h"

namespace app {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Splits "cmd rest of line" at the first run of blanks.
void SplitFirst(const std::string& line, std::string* head, std::string* rest) {
  const auto sp = line.find_first_of(" \t");
  if (sp == std::string::npos) {
    *head = line;
    rest->clear();
    return;
  }
  *head = line.substr(0, sp);
  *rest = Trim(line.substr(sp));
}

// Accepts the text only if strtod uses all of it, so "1.5s" is refused, as are infinities, NaN and
// values out of range. On failure *out keeps its old value.
bool ParseNumber(const std::string& s, double* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool ParseInt64(const std::string& s, int64_t* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end != s.c_str() + s.size()) return false;
  *out = v;
  return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The script's position and what it waits for. At most one of waitFrames and until is pending at a
// time, because Pump runs no further command while either is.
struct ScriptRunner::State {
  explicit State(std::ostream& o) : out(o) {}
  std::ostream& out;
  std::vector<std::string> lines;
  size_t next = 0;
  int64_t waitFrames = 0;
  std::optional<ScriptUntil> until;  // an "until" that waits
  bool done = false;
  bool failed = false;

  // Flushes at once, so the message is out even if the run ends abruptly. The failed flag is never
  // cleared, and the process exit code depends on it.
  void Error(const std::string& message) {
    out << "error: " << message << "\n";
    out.flush();
    failed = true;
  }

  // Runs one command; false when the script must stop (quit).
  bool Run(const std::string& line);
  // "scroll PATH DY" and "drag PATH DX DY": a player's drags.
  void Scroll(const std::string& arg);
  void Drag(const std::string& arg);
  // "until SECONDS text PATH VALUE" / "until SECONDS pref KEY VALUE".
  void StartUntil(const std::string& arg);
  // Before a frame: true while an "until" still waits for it.
  bool Waiting();
};

void ScriptRunner::State::Scroll(const std::string& arg) {
  std::string path, rest, error;
  SplitFirst(arg, &path, &rest);
  double dy = 0;
  // The distance is everything after the path, so a surplus word such as "10 20" fails as a number
  // instead of being ignored.
  if (path.empty() || !ParseNumber(rest, &dy)) {
    Error("scroll needs a path and a distance, got \"" + arg + "\"");
    return;
  }
  const auto state = gui::TestDriver::Scroll(path, static_cast<float>(dy), &error);
  if (!state) {
    // The driver's own message is preferred; the general one stands in when it left none.
    Error(error.empty() ? "cannot scroll " + path : error);
    return;
  }
  out << "scrolled to " << state->y << " of " << state->maxY << "\n";
}

void ScriptRunner::State::Drag(const std::string& arg) {
  std::string path, rest, dxText, dyText, error;
  SplitFirst(arg, &path, &rest);
  SplitFirst(rest, &dxText, &dyText);
  double dx = 0, dy = 0;
  if (path.empty() || !ParseNumber(dxText, &dx) || !ParseNumber(dyText, &dy)) {
    Error("drag needs a path and two distances, got \"" + arg + "\"");
    return;
  }
  if (!gui::TestDriver::Drag(path, static_cast<float>(dx), static_cast<float>(dy), &error))
    Error(error.empty() ? "cannot drag " + path : error);
}

// The parsed condition is stored only on success. After a malformed line nothing is pending, and
// the script goes on with the next command.
void ScriptRunner::State::StartUntil(const std::string& arg) {
  ScriptUntil u;
  std::string error;
  if (!u.Parse(arg, engine::Time::targetFrameRate(), &error)) Error(error);
  else until = std::move(u);
}

// The value is tested before the time is counted, so one that arrives with the last permitted
// frame still succeeds. On a time-out the error is recorded and the wait dropped, so the next
// command runs in the same Pump call.
bool ScriptRunner::State::Waiting() {
  if (!until) return false;
  std::string error;
  if (until->Met()) {
    until.reset();
    return false;
  }
  if (until->NextFrame(&error)) return true;
  Error(error);
  until.reset();
  return false;
}

bool ScriptRunner::State::Run(const std::string& line) {
  std::string cmd, arg;
  SplitFirst(line, &cmd, &arg);
  // The echo carries the frame number, which ties each command in the output to a point of the
  // run.
  out << "[" << engine::Time::frameCount() << "] " << line << "\n";

  if (cmd == "wait") {
    double seconds = 0;
    if (!ParseNumber(arg, &seconds) || seconds < 0) {
      Error("wait needs a number of seconds, got \"" + arg + "\"");
    } else {
      // Without a positive target rate, a second counts as 60 frames.
      const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
      // Whole frames; a hair of tolerance so 0.5 s at 60 fps is 30, not 31.
      waitFrames = static_cast<int64_t>(std::ceil(seconds * fps - 1e-6));
    }
  } else if (cmd == "until") {
    StartUntil(arg);
  } else if (cmd == "click") {
    std::string error;
    if (arg.empty()) Error("click needs a path");
    else if (!gui::TestDriver::Click(arg, &error)) Error(error.empty() ? "cannot click " + arg : error);
  } else if (cmd == "scroll") {
    Scroll(arg);
  } else if (cmd == "drag") {
    Drag(arg);
  } else if (cmd == "find") {
    if (arg.empty()) {
      Error("find needs a name");
    } else {
      const auto paths = gui::TestDriver::FindAll(arg);
      if (paths.empty()) out << "(none shown)\n";
      for (const auto& p : paths) out << p << "\n";
    }
  } else if (cmd == "type") {
    std::string path, text, error;
    SplitFirst(arg, &path, &text);
    if (path.empty()) Error("type needs a path and a text");
    else if (!gui::TestDriver::Type(path, text, &error)) Error(error.empty() ? "cannot type into " + path : error);
  } else if (cmd == "text") {
    std::string error;
    if (arg.empty()) {
      Error("text needs a path");
    } else if (auto t = gui::TestDriver::Text(arg, &error)) {
      // An empty text is still a text: it prints a blank line, and only a missing one is an error.
      out << *t << "\n";
    } else {
      Error(error.empty() ? "no text at " + arg : error);
    }
  } else if (cmd == "shot") {
    if (arg.empty() || !EndsWith(arg, ".png")) Error("shot needs a file name ending in .png");
    else if (!render::SaveScreenshot(arg)) Error("cannot save " + arg);
  } else if (cmd == "tree") {
    out << gui::TestDriver::DumpTree(arg);
  } else if (cmd == "prefs") {
    for (const auto& [key, value] : prefs::PlayerPrefs::AllEntries()) out << key << " = " << value << "\n";
  } else if (cmd == "stats" && arg.empty()) {
    out << RunStats::Json(RunStats::Now()) << "\n";
  } else if (cmd == "pause" && arg.empty()) {
    engine::Application::NotifyPause(true);
  } else if (cmd == "resume" && arg.empty()) {
    engine::Application::NotifyPause(false);
  } else if (cmd == "quit" && arg.empty()) {
    engine::Application::Quit();
    out.flush();
    return false;
  } else if (cmd == "clock") {
    int64_t ms = 0;
    if (!ParseInt64(arg, &ms)) Error("clock needs milliseconds since 1970 UTC, got \"" + arg + "\"");
    else engine::WallClock::SetVirtual(ms);
  } else if (cmd == "zone") {
    if (arg.empty()) {
      Error("zone needs a time zone name");
    } else {
      engine::WallClock::SetTimeZone(arg);
      // An unknown name is noticed by reading the zone back: if it differs from the one asked for,
      // the setting did not take.
      if (engine::WallClock::TimeZone() != arg) Error("unknown time zone \"" + arg + "\"");
    }
  } else {
    Error("unknown command \"" + line + "\"");
  }
  out.flush();
  return true;
}

ScriptRunner::ScriptRunner(std::ostream& out) : state_(std::make_unique<State>(out)) {}
ScriptRunner::~ScriptRunner() = default;

bool ScriptRunner::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    state_->Error("cannot read script " + file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  LoadText(text.str());
  return true;
}

// Appends to the commands already loaded and leaves the position alone, so several texts run one
// after the other.
void ScriptRunner::LoadText(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    // Blank lines and comments are not commands.
    if (line.empty() || line[0] == '#') continue;
    state_->lines.push_back(line);
  }
}

// Returning true lets exactly one frame run. With "wait 0.05" at 60 fps, waitFrames becomes 3:
// this call and the next two return true, and the fourth goes on with the following command. "wait
// 0" lets no frame pass.
bool ScriptRunner::Pump() {
  State& s = *state_;
  if (s.done) return false;
  for (;;) {
    if (s.Waiting()) return true;
    if (s.waitFrames > 0) {
      --s.waitFrames;
      return true;
    }
    if (s.next >= s.lines.size()) {
      s.done = true;
      return false;
    }
    // The position moves on before the command runs, so no command is run twice. After "quit" the
    // lines left over are never reached.
    if (!s.Run(s.lines[s.next++])) {
      s.done = true;
      return false;
    }
  }
}

bool ScriptRunner::failed() const { return state_->failed; }

}  // namespace app
