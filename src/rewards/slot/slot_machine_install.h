#pragma once
// Puts the slot machine into the game: binds the machine's, the claim
// overlay's and the panels' classes to their package items and fills the
// game's import table with what the rewards offer it (the round page's
// slot, the extra-ball dialog's multiplier row, the task claim overlay, the
// coupon payment). Once at start-up, before the main scene (binding before
// the packages are added is fine); again after gui::Reset() in tests.
namespace UI::Slot {

void InstallSlotMachine();
// Only the bindings (the round page's slot left as it is).
void BindSlotClasses();

}  // namespace UI::Slot
