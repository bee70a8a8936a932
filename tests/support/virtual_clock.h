#pragma once
// Drives the engine on virtual time: fixed frame steps, and a virtual
// device clock (and optionally a time zone) that the engine advances with
// the frames. Everything is put back when it goes out of scope.
#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

class VirtualClock {
 public:
  // 2024-03-01 12:00:00 UTC.
  static constexpr int64_t kDefaultStartMs = 1709294400000LL;

  explicit VirtualClock(int64_t startUtcMs = kDefaultStartMs, double frameSeconds = 1.0 / 60.0);
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  double frameSeconds() const { return frame_; }
  void SetFrameSeconds(double s) { frame_ = s; }

  // Runs one frame of frameSeconds (or dt when given).
  void Step(double dt = 0);
  void StepFrames(int frames);
  // Runs frames until at least `seconds` of unscaled time passed.
  void Advance(double seconds);
  // Runs frames until ready() or maxSeconds of unscaled time passed;
  // returns ready().
  bool RunUntil(const std::function<bool()>& ready, double maxSeconds);

  // Moves the device clock without running frames (the player changed the
  // phone's clock, or time passed while the app slept).
  void SetDeviceTime(int64_t utcMs);
  void MoveDeviceTime(int64_t deltaMs);
  // IANA zone name, e.g. "Europe/Berlin"; restored at the end.
  void SetTimeZone(const std::string& zone);

 private:
  double frame_;
  std::string previousZone_;
};

}  // namespace testsupport
