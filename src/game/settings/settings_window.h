#pragma once
// The settings: the sound and vibration switches, the cash-out entry, the
// privacy, terms and contact pages and the bingo-pattern rules. Opened by
// the top bar's settings button.
#include "game/base/base_window.h"

namespace Data {
class GameConfigData;
}

namespace UI::Game::Window {

class SettingsWindow : public UI::Base::BaseWindow {
 public:
  static constexpr const char* kPackage = "setting";
  static constexpr const char* kItem = "settingsWindow";

  // A new settings window, shown.
  static void Open();

  // The switch handlers: flip the switch, store the choice at once.
  void SoundSwitchClick();
  void VibrateSwitchClick();

 protected:
  void OnInit() override;

 private:
  gui::Button* _closeBtn = nullptr;         // "close"
  gui::Component* _withdrawCom = nullptr;   // "withdraw"
  gui::Component* _soundCom = nullptr;      // "sound"
  gui::Component* _vibrationsCom = nullptr; // "vibrations"
  gui::Component* _privacyCom = nullptr;    // "privacy"
  gui::Component* _teamOfUseCom = nullptr;  // "teams_of_use"
  gui::Component* _contactUsCom = nullptr;  // "contact_us"
  gui::Component* _playInsBtn = nullptr;    // "playInsBtn"
  gui::Component* _soundSwitch = nullptr;   // "sound/sound_switch"
  gui::Component* _vibrateSwitch = nullptr; // "vibrations/vibrate_switch"
  Data::GameConfigData* _gameConfig = nullptr;
};

}  // namespace UI::Game::Window
