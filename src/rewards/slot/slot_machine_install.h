#pragma once
// Puts the slot machine into the game: binds the machine's, the claim
// overlay's and the panels' classes to their package items and installs
// the machine as the round page's slot. Once at start-up, before the main
// scene (binding before the packages are added is fine); again after
// gui::Reset() in tests.
namespace UI::Slot {

void InstallSlotMachine();
// Only the bindings (the round page's slot left as it is).
void BindSlotClasses();

}  // namespace UI::Slot
