#pragma once
// Every start-up wiring of the binary, in this one file: each call hands one
// module what another offers (a frame hook, a name or a drawing registered
// with the platform, the click sound, the SDK's Java bridge and log switch,
// the entries of an import table). SetUpEngine runs the two steps; nothing
// else wires.
#include "app/options.h"

namespace app {

// Right after the engine's reset (which drops the frame hooks), before the
// data folder is chosen: the data folder's name, then the UI toolkit's and
// the tween engine's frame hooks, in that order.
void InstallPlatform();
// Once the folders, the theme and the A/B content are set, before the first
// scene: the bingo drawings, the click sound, the SDK's Java bridge (on the
// desktop too with --java-sdk) and log switch, then each module's Install().
void InstallModules(const Options& options);

}  // namespace app
