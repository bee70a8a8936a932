/*
 * Parses a wait condition and then checks it frame by frame against a UI text or a stored
 * preference. After a successful Parse, the caller asks Met before each frame and, while that is
 * false, NextFrame, which uses up one frame of the time-out and slows the loop to real time. The
 * time-out is counted in frames, not on a clock.
 */
#include "app/script_until.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/prefs/prefs.h"
#include "platform/ui/test_driver.h"

namespace app {

namespace {

// The first word of text and what follows the blanks after it (the rest
// may be empty or hold blanks of its own).
void Split(const std::string& text, std::string* head, std::string* rest) {
  // With no blank, sp is npos and the substr below takes the whole text as the head.
  const auto sp = text.find_first_of(" \t");
  *head = text.substr(0, sp);
  const auto from = sp == std::string::npos ? std::string::npos : text.find_first_not_of(" \t", sp);
  *rest = from == std::string::npos ? std::string() : text.substr(from);
}

}  // namespace

bool ScriptUntil::Parse(const std::string& arg, int framesPerSecond, std::string* error) {
  std::string seconds, source, rest;
  Split(arg, &seconds, &rest);
  // The input is also an output here. That works because Split finds both positions before it
  // assigns, and writes the rest last.
  Split(rest, &source, &rest);
  Split(rest, &where_, &value_);
  errno = 0;
  char* end = nullptr;
  const double s = std::strtod(seconds.c_str(), &end);
  if (seconds.empty() || errno != 0 || end != seconds.c_str() + seconds.size() || !std::isfinite(s) || s < 0) {
    *error = "until needs a time-out in seconds first, got \"" + seconds + "\"";
    return false;
  }
  if (source == "text") {
    source_ = Source::Text;
  } else if (source == "pref") {
    source_ = Source::Pref;
  } else {
    *error = "until needs \"text PATH VALUE\" or \"pref KEY VALUE\" after the time-out, got \"" + source + "\"";
    return false;
  }
  if (where_.empty()) {
    *error = "until " + source + " needs a " + (source_ == Source::Text ? "path" : "key");
    return false;
  }
  const int fps = framesPerSecond > 0 ? framesPerSecond : 60;
  secondsText_ = seconds;
  // The tolerance absorbs floating-point noise: 0.5 s at 60 fps gives 30 frames, while 0.51 s
  // rounds up to 31.
  framesLeft_ = static_cast<int64_t>(std::ceil(s * fps - 1e-6));
  frameTime_ = std::chrono::nanoseconds(1000000000LL / fps);
  lastFrame_.reset();
  return true;
}

std::optional<std::string> ScriptUntil::Current(std::string* why) const {
  if (source_ == Source::Text) return gui::TestDriver::Text(where_, why);
  // A linear search over all stored entries, repeated for every waiting frame.
  for (const auto& [key, value] : prefs::PlayerPrefs::AllEntries())
    if (key == where_) return value;
  if (why) *why = "no stored key " + where_;
  return std::nullopt;
}

bool ScriptUntil::Met() const {
  // An absent text or key never matches, not even when the expected value is empty; an existing
  // one that is empty does match then.
  std::optional<std::string> now = Current(nullptr);
  return now && *now == value_;
}

bool ScriptUntil::NextFrame(std::string* error) {
  // The value is read once more so that the error can show what was there instead, or why nothing
  // was.
  if (framesLeft_ <= 0) {
    std::string why;
    std::optional<std::string> now = Current(&why);
    const std::string seen = now ? "reads \"" + *now + "\"" : "is not there (" + why + ")";
    *error = "until: after " + secondsText_ + " s " + (source_ == Source::Text ? "the text at " : "the key ") +
             where_ + " " + seen + ", not \"" + value_ + "\"";
    return false;
  }
  --framesLeft_;
  // Each waiting frame lasts its time in real time too.
  const auto now = std::chrono::steady_clock::now();
  // The first waiting frame has no predecessor and is not delayed. Later ones sleep only for what
  // is left: at 50 fps a frame lasts 20 ms, so after 5 ms of work the sleep is 15 ms.
  if (lastFrame_ && now < *lastFrame_ + frameTime_) std::this_thread::sleep_until(*lastFrame_ + frameTime_);
  lastFrame_ = std::chrono::steady_clock::now();
  return true;
}

}  // namespace app
