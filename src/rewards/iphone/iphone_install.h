#pragma once
// Puts the phone puzzle into the game: binds the claim views to their
// package items and fills the game's "open the phone puzzle" import. Once at start-up (binding before the packages are added
// is fine); again after gui::Reset() in tests.
namespace UI::Iphone {

void Install();
// The collection window, made anew and shown (the home page's "iphone_btn",
// the cash-out screen's phone card).
void OpenPhonePuzzle();

}  // namespace UI::Iphone
