#pragma once
// The script command "until SECONDS text PATH VALUE" (or "pref KEY VALUE"):
// frames run until the text at PATH, or the stored preference KEY, reads
// VALUE (the rest of the line), or until SECONDS of game time have passed,
// which is an error. It waits for what another thread brings about (the
// Java SDK granting a video) without guessing how long that takes: while
// it waits, each frame lasts at least its own time in real time, so with
// --virtual-time the world outside the game still gets real time to act,
// whatever the load of the machine.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

class ScriptUntil {
 public:
  // arg: everything after "until". False with *error on a malformed line.
  bool Parse(const std::string& arg, int framesPerSecond, std::string* error);
  // Checked before every frame: true once the value is there.
  bool Met() const;
  // While not met: true when one more frame may run (after the pause that
  // gives it its real time); false once the time is up, with *error.
  bool NextFrame(std::string* error);

 private:
  enum class Source { Text, Pref };
  // What the text or preference holds now; nullopt (with *why) when absent.
  std::optional<std::string> Current(std::string* why) const;

  Source source_ = Source::Text;
  std::string where_;
  std::string value_;
  std::string secondsText_;
  int64_t framesLeft_ = 0;
  std::chrono::nanoseconds frameTime_{0};
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace app
