#pragma once
// The one place where the modules built on top of the game and the records
// fill in the import tables of those below them (game/game_imports.h,
// data/data_imports.h). Once at start-up, before the first scene.
namespace app {

void InstallModules();

}  // namespace app
