#pragma once
// Start-up of the prize module: the game's prize entries (set-up, tick,
// listeners, switch and activity state, the slot machine's show and hide)
// answered by RealMgr.
namespace Real {

void Install();
// Tests: a new presenter (set up again on the next CheckInit), no dialog
// held, no package counted.
void ResetForTests();

}  // namespace Real
