#pragma once
// Start-up and the frame loop of the bingo binary.
#include <cstdint>
#include <string>

#include "app/options.h"

namespace app {

// Sets up the engine for a run: data and asset folders, the log file, the
// preferences, the seed switch and the virtual clock; and wires the modules
// (modules.h).
void SetUpEngine(const Options& options);
// Registers the scenes and starts loading the first one.
void StartFirstScene();
// The scene that runs until the game's own scenes exist.
inline const std::string kPlaceholderScene = "Placeholder";

// The whole run: window or headless, real or virtual time, until the
// window closes, the game quits, a limit is reached or the script ends.
// Returns the process exit code.
int Run(const Options& options);

}  // namespace app
