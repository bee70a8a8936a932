#pragma once
// Global switches of the toolkit.
#include <functional>
#include <string>

namespace gui::Config {

// The click sound: the game installs a player (the toolkit knows no audio);
// buttons call it with their sound (or the default) unless switched off.
void SetSoundPlayer(std::function<void(const std::string& sound)> player);
void SetDefaultClickSound(const std::string& sound);
const std::string& defaultClickSound();
void SetClickSoundEnabled(bool on);
bool clickSoundEnabled();
void PlayClickSound(const std::string& buttonSound);  // used by buttons

// The enhanced text outline (smoother, thicker outlines); the renderer reads it.
void SetEnhancedOutline(bool on);
bool enhancedOutline();

// Pointer travel (root units) after which a press is a drag, not a click.
float dragThreshold();

void ResetDefaults();

}  // namespace gui::Config
