#pragma once
// The ladder of the game's test worlds. Each fixture takes the rungs it
// needs, in this order, instead of copying them:
//   1. the world: ResetGameWorld (TearDownGameWorld undoes it and what the
//      rungs above put on it);
//   2. the tables: the shipped ones, which load on first read (the world
//      points the engine at them; RoundLogicTest, round_logic_test.h, can
//      replace some);
//   3. a player: StartSdk (support/data/records_world.h), then LoadPlayer;
//      BareGameTest (bare_game_test.h) stops here;
//   4. the main scene: MainSceneTest (main_scene_test.h), which loads the
//      scene as the loading scene would;
//   5. a round: StartRoundPage and DaubAllShown (round_page.h).
// The records' own rungs are in support/data; the whole app in the test's
// process (GameRun) stands on this ladder in support/app. These rungs and
// round_page.h are free of GoogleTest: the benchmarks and the fuzz targets
// use them too.
#include <filesystem>

#include "support/data/records_world.h"

namespace testsupport {

// A clean engine with the UI toolkit and tweens installed, the shipped
// assets and generated sounds as resources, the theme with the game's own
// icons (bingo_icons), no table or record loaded, no listener on the event
// bus, the game's statics and the game's, records' and SDK's import tables
// at their defaults, and the real preferences at prefsFile. False when the
// database cannot be opened. Nothing of the app's wiring or of the modules
// above the game: the layers that install them reset them.
bool ResetGameWorld(const std::filesystem::path& prefsFile);

// Undoes ResetGameWorld and what the fixtures install on top of it: UI,
// tweens, listeners, records, the game's statics, the import tables, the
// SDK and its A/B content (keepAbContent: the content stays, for the next
// run of a test on the same data), tables, and closes the preferences.
void TearDownGameWorld(bool keepAbContent = false);

// The round's logic's statics (the generators' cached tables and forced
// outcomes) back at their start; the world's reset does it too.
void ResetRoundStatics();

// The player's switches and records, read as the loading scene and then
// the main scene read them.
void LoadPlayer();

// The loaded player is past the tutorial and the one-time explanations, and
// today's extra-ball offers are used up: rounds run straight to their end.
void SkipFirstTimeHelp();

// Binds the dialog frames and the top bar, as the loading and main scenes do.
void BindBaseClasses();

}  // namespace testsupport
