#pragma once
// The prize views' start-up wiring: the lucky gift's flying class for the
// package item "LuckyPackage", the home page's two prize windows in the
// game's import table, and the countdown font "daojishi".
namespace Real::ui {

// Once at start-up, after Real::Install() (again after a test reset).
void InstallViews();
// Registers the font resource "Font/daojishi" with the toolkit under the
// name the prize packages use; false (logged) when it is missing.
bool RegisterCountdownFont();

}  // namespace Real::ui
