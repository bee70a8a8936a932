#pragma once
// The sharing manager. The SDK runs sharing itself (invites and their
// rewards); the game only shows the home page's entry while the SDK's
// switches and its own app switch allow it, keeps the entry's red dot until
// the first press, asks the SDK now and then to look for completed shares,
// and plays an effect when the SDK reports a granted share reward. The game
// credits nothing itself. Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AppSettings::Fission {

using OnFissionSwitchChange = std::function<void()>;
using OnFissionRewardEffect = std::function<void()>;

class FissionMgr {
 public:
  static constexpr const char* TAG = "Fission-Game";
  static constexpr const char* SP_DATA_FILE_FIX = "FISSION_GAME_";
  static constexpr const char* KEY_HAS_CLICK_ICON = "hasClickIcon";
  // Ticks between share checks: the check runs on every 121st tick.
  static constexpr int GAME_CHECK_TIME_INTERVAL = 120;

  // Created on first access, alive for the whole run.
  static FissionMgr& instance();
  // A fresh manager in place of the old one (each start-up installs one).
  static void ResetInstance();

  // The entry shows while either SDK switch is open and the game allows it.
  bool ShowEnter() const { return (fissionSwitchOpen || crossSwitchOpen) && AppSwitch; }
  // The entry's red dot, until the entry has been pressed once.
  bool ShowIconRed() const;
  // "$" and the target reward value without trailing zeros ("$60", "$7.5").
  std::string ShowTargetRewardVal() const;

  void CheckInit();
  void StartShareScene();
  void CheckShare();
  void SetShareAppSwitch(bool open);
  void OnGameSwitchCheck(const std::any& obj = {});

  // The callback is called once at once; a tag already registered keeps
  // its first callback.
  void AddSwitchListener(const void* tag, OnFissionSwitchChange callback);
  void RemoveSwitchListener(const void* tag);
  void AddFissionRewardEffect(OnFissionRewardEffect effect);

  // The SDK's sharing reports, delivered on the main thread.
  void ShowShareReward(int rewardType, double rewardVal);
  void OnShareSwitchStateChange(bool fissionSwitchOpen, bool crossSwitchOpen, int rewardType,
                                double targetRewardVal);

  void ClickEnterIcon();
  void OnShowEnterIcon();
  void OnSecondTick();

  void Log(const std::string& msg) const;

  // Set every second by the main scene: a round page is shown.
  bool _isPlayGaming = false;

  bool fissionSwitchOpen = false;
  bool crossSwitchOpen = false;
  int rewardType = 0;
  double targetRewardVal = 0;
  bool hasInit = false;
  bool neeLog = false;
  bool AppSwitch = false;

  int currentTimeIndex() const { return _currentTimeIndex; }
  size_t switchListenerCount() const { return _switchListener.size(); }

 private:
  static std::unique_ptr<FissionMgr> _sInstance;

  static std::string ClickKey();
  // False (with the line written) before CheckInit.
  bool CheckHasInit() const;
  void CallSwitchListeners();

  // In registration order: listeners run in the order they came.
  std::vector<std::pair<const void*, OnFissionSwitchChange>> _switchListener;
  OnFissionRewardEffect _rewardEffect;
  int _currentTimeIndex = 0;
};

}  // namespace AppSettings::Fission
