#pragma once
// Puts sharing into the game: a fresh sharing manager, the game's sharing
// entries of its import table, and the SDK's sharing reports delivered to
// the manager. Once at start-up, before the main scene; tests install again
// for each run.
namespace AppSettings::Fission {

void Install();
// Back to no sharing: the entries' defaults, reports only logged, the
// manager forgotten.
void Uninstall();

}  // namespace AppSettings::Fission
