#pragma once
// The game's scenes: the loading scene, which the app starts with, and the
// main scene it switches to.
#include <string>

#include "app/options.h"

namespace app {

inline const std::string kLoadingScene = "Loading";

// Registers the loading scene and the main scene with the engine.
void RegisterScenes();
// Hands the run's A/B content (--ab-file, then each --ab, a later one for
// the same group winning) to the desktop's default SDK.
void ApplyAbOptions(const Options& options);

}  // namespace app
