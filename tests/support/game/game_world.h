#pragma once
// The game's world for tests and benchmarks: what the app sets up before a
// scene runs, reset so that each test starts a fresh run.
#include <filesystem>

namespace testsupport {

// A clean engine with the UI toolkit and tweens installed, the shipped
// assets and generated sounds as resources, the theme, no table or record
// loaded, no listener on the event bus, the game's and the records' import
// tables at their defaults, and the real preferences at prefsFile. False
// when the database cannot be opened.
bool ResetGameWorld(const std::filesystem::path& prefsFile);

// Undoes ResetGameWorld and what the fixtures install on top of it: UI,
// tweens, listeners, records, the import tables, the SDK and its A/B
// content, tables, and closes the preferences.
void TearDownGameWorld();

// Every daily task pays a fixed number of coins (1000, 2000, 5000, 10000).
void UseFixedTaskRewards();

// The loaded player is past the tutorial and the one-time explanations, and
// today's extra-ball offers are used up: rounds run straight to their end.
void SkipFirstTimeHelp();

// Binds the dialog frames and the top bar, as the loading and main scenes do.
void BindBaseClasses();

}  // namespace testsupport
