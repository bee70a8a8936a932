#pragma once
// Fills the game's import for the round page's test button.
namespace AppSettings::UI::Test {

void Install();

}  // namespace AppSettings::UI::Test
