#pragma once
// The whole game as the binary runs it (`bingo --headless --virtual-time
// --seed N --ab-file assets/ab/desktop.json`), in this process: a new
// install in a temporary data folder, the loading scene first, then the
// main scene with the real slot machine, on the virtual clock. Everything
// is torn down when the run goes, so a test can make one run after another.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace UI::Main {
class GameScript;
}

namespace testsupport {

class GameRun {
 public:
  // captureLog: keep the engine log in memory for log().
  GameRun(uint64_t seed, double frameSeconds, bool captureLog = false);
  // A run on the data folder dataDir, which the caller keeps: a second run
  // there is the same player's next launch.
  GameRun(uint64_t seed, double frameSeconds, const std::filesystem::path& dataDir, bool captureLog = false);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // One frame of the run's frame length.
  void Step() { clock_.Step(); }
  void Advance(double seconds) { clock_.Advance(seconds); }
  bool RunUntil(const std::function<bool()>& ready, double maxSeconds) { return clock_.RunUntil(ready, maxSeconds); }
  // Runs until the main scene shows its home page; false when it never did.
  bool RunToHome(double maxSeconds = 30);
  // Moves the device clock (time passing while the app sleeps).
  void MoveDeviceTime(int64_t deltaMs) { clock_.MoveDeviceTime(deltaMs); }

  // Ends the run as the binary does when it stops: every behaviour's quit
  // hook (the records are saved), then the scenes go.
  void Quit();

  // Unscaled game time since the run started.
  static double Now();
  // The main scene's behaviour, once the main scene runs.
  static UI::Main::GameScript* script();
  // The engine log so far (captureLog only).
  static std::string log();

 private:
  void Start(uint64_t seed);

  std::optional<testsupport::TempDataDir> ownDir_;
  std::filesystem::path dataDir_;
  testsupport::VirtualClock clock_;
  bool captureLog_ = false;
};

}  // namespace testsupport
