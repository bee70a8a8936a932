/*
 * Runs the settings window: OnInit looks up the rows, shows the stored switch states and connects
 * the clicks. The switch handlers read the settings record afresh, flip the controller, copy the
 * result into the record and save it. The other rows lead to the import table, the SDK or the
 * pattern window. Rows missing from the package are tolerated, as the helpers ignore null.
 */
#include "game/settings/settings_window.h"

#include <functional>

#include "data/records/data_mgr.h"
#include "game/game_imports.h"
#include "game/settings/play_rules_window.h"
#include "game/util/common_util.h"
#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/config.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::Window {

namespace {

constexpr const char* kSwitch = "switch";
// Pages of the "switch" controller: on is 0, so the index must not be read as a boolean.
constexpr int kOn = 0;
constexpr int kOff = 1;

gui::Controller* SwitchOf(gui::Component* sw) { return sw ? sw->GetController(kSwitch) : nullptr; }

// A switch that shows off turns on, any other turns off; true when on.
bool Flip(gui::Controller* sw) {
  // The new state is worked out from the shown page: index 1 gives true and moves to 0, index 0
  // gives false and moves to 1. The caller must pass a non-null controller.
  const bool on = sw->selectedIndex() != kOn;
  sw->SetSelectedIndex(on ? kOn : kOff);
  return on;
}

// Only changes what is displayed; nothing is written to the record.
void ShowSwitch(gui::Component* sw, bool on) {
  if (gui::Controller* c = SwitchOf(sw)) c->SetSelectedIndex(on ? kOn : kOff);
}

void OnClick(gui::Component* row, std::function<void()> fn) {
  if (row) row->onClick().Add(std::move(fn));
}

}  // namespace

void SettingsWindow::Open() { gui::MakeWindow<SettingsWindow>()->WrapperShow(); }

void SettingsWindow::OnInit() {
  gui::Package::AddPackage(kPackage);
  gui::Package::AddPackage("base");
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, kItem);
  if (!pane) {
    engine::Log::Error("SettingsWindow: no {}/{}", kPackage, kItem);
    return;
  }
  SetContentPane(std::move(pane));
  gui::Component* content = contentPane();
  if (gui::Controller* status = content->GetController("withdrawStatus")) {
    // Page 0 when isFunOpen() is true, page 1 otherwise. This comes before the background's height
    // is read, because the page decides that height.
    status->SetSelectedIndex(Util::CommonUtil::isFunOpen() ? 0 : 1);
    // The panel shrinks without the cash-out row; the window keeps to it.
    if (gui::Object* bg = content->FindChild("bg")) content->SetHeight(bg->height());
  }
  // Centred only now, since the height may just have changed.
  Center();
  SetModal(true);

  _closeBtn = content->GetChildAs<gui::Button>("close");
  _withdrawCom = content->GetChildAs<gui::Component>("withdraw");
  _soundCom = content->GetChildAs<gui::Component>("sound");
  _vibrationsCom = content->GetChildAs<gui::Component>("vibrations");
  _privacyCom = content->GetChildAs<gui::Component>("privacy");
  _teamOfUseCom = content->GetChildAs<gui::Component>("teams_of_use");
  _contactUsCom = content->GetChildAs<gui::Component>("contact_us");
  _playInsBtn = content->GetChildAs<gui::Component>("playInsBtn");
  _soundSwitch = content->GetChildAs<gui::Component>("sound/sound_switch");
  _vibrateSwitch = content->GetChildAs<gui::Component>("vibrations/vibrate_switch");

  _gameConfig = Data::DataMgr::Instance().GameConfigData;
  // With no settings record both switches show off.
  ShowSwitch(_soundSwitch, _gameConfig && _gameConfig->isOpenSound);
  ShowSwitch(_vibrateSwitch, _gameConfig && _gameConfig->isOpenVibrate);

  if (_closeBtn) _closeBtn->onClick().Add([this] { Hide(); });
  // The cash-out screen opens over the settings, which stay.
  OnClick(_withdrawCom, [] { UI::Game::Imports().OpenWithdrawWindow(); });
  OnClick(_soundCom, [this] { SoundSwitchClick(); });
  OnClick(_vibrationsCom, [this] { VibrateSwitchClick(); });
  OnClick(_privacyCom, [] { Sdk::SdkMgr::Instance().Jump2PrivacyCenter(); });
  OnClick(_teamOfUseCom, [] { Sdk::SdkMgr::Instance().Jump2TermsUseCenter(); });
  OnClick(_contactUsCom, [] { Sdk::SdkMgr::Instance().Jump2Email(); });
  // The pattern window is opened before this one hides, so it takes the place of the settings,
  // unlike the cash-out screen.
  OnClick(_playInsBtn, [this] {
    UI::Main::PlayRulesWindow::Open();
    Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "intro");
    Hide();
  });
}

void SettingsWindow::SoundSwitchClick() {
  _gameConfig = Data::DataMgr::Instance().GameConfigData;
  gui::Controller* sw = SwitchOf(_soundSwitch);
  // Checked before anything changes, so a missing switch or record leaves both the display and the
  // stored choice as they were.
  if (!_gameConfig || !sw) {
    engine::Log::Error("SettingsWindow: no sound switch or settings record");
    return;
  }
  _gameConfig->isClickSoundSwitch = true;
  const bool on = Flip(sw);
  _gameConfig->isOpenSound = on;
  // The choice takes effect at once: click sounds and background music follow the same switch.
  gui::Config::SetClickSoundEnabled(on);
  if (on) {
    Util::SoundUtil::MainBGM(1);
  } else {
    Util::SoundUtil::StopMainBGM();
  }
  // Last, so that the save includes both the new state and the mark that the player has used the
  // switch.
  _gameConfig->Save();
}

void SettingsWindow::VibrateSwitchClick() {
  _gameConfig = Data::DataMgr::Instance().GameConfigData;
  gui::Controller* sw = SwitchOf(_vibrateSwitch);
  if (!_gameConfig || !sw) {
    engine::Log::Error("SettingsWindow: no vibration switch or settings record");
    return;
  }
  _gameConfig->isClickVibrateSwitch = true;
  // Flip moves the switch and returns the new state in one step, so display and record agree.
  // Unlike sound, nothing has to be started or stopped here.
  _gameConfig->isOpenVibrate = Flip(sw);
  _gameConfig->Save();
}

}  // namespace UI::Game::Window
