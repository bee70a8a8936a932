/*
 * Keeps the toolkit's click sound and outline settings in one process-wide record, which the
 * setters and getters reach through Data(). PlayClickSound reads that record to decide whether to
 * play, and which sound goes to the installed player.
 */
#include "platform/ui/config.h"

namespace gui::Config {
namespace {
struct ConfigData {
  std::function<void(const std::string&)> player;
  std::string defaultSound = "Audio/click";
  bool clickSound = true;
  bool enhancedOutline = false;
};
ConfigData& Data() {
  static ConfigData d;
  return d;
}
}  // namespace

void SetSoundPlayer(std::function<void(const std::string&)> player) { Data().player = std::move(player); }
void SetDefaultClickSound(const std::string& sound) { Data().defaultSound = sound; }
const std::string& defaultClickSound() { return Data().defaultSound; }
void SetClickSoundEnabled(bool on) { Data().clickSound = on; }
bool clickSoundEnabled() { return Data().clickSound; }

void PlayClickSound(const std::string& buttonSound) {
  auto& d = Data();
  if (!d.clickSound || !d.player) return;
  const std::string& s = buttonSound.empty() ? d.defaultSound : buttonSound;
  // Still empty when the button names no sound and the default was set to "": the player is then
  // not called.
  if (!s.empty()) d.player(s);
}

void SetEnhancedOutline(bool on) { Data().enhancedOutline = on; }
bool enhancedOutline() { return Data().enhancedOutline; }
float dragThreshold() { return 12.0f; }

void ResetDefaults() {
  auto player = Data().player;  // the installed player is wiring, not a switch
  // A fresh record brings back the member initializers, so a field added to ConfigData is reset
  // here without extra code.
  Data() = ConfigData{};
  Data().player = std::move(player);
}

}  // namespace gui::Config
