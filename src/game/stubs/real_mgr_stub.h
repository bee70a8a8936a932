#pragma once
// STAND-IN for the prize module (Real::RealMgr and its switch controller)
// until the prize activity is built. It offers only what the main scene
// calls: the one-time set-up, the one-second tick, the owner-keyed listeners
// and a prize switch that stays off, so the home page's prize button stays
// hidden. Replace this file with the real module; keep the names.
#include <functional>
#include <vector>

#include "framework/singleton.h"

namespace Real {

enum class RealEventType : int {
  OnFuncAbChanged = 0,
  OnSecondTick = 1,
  OnProgressChanged = 2,
  RefreshSpin = 3,
  OnNewActivityComing = 4,
  RewardFlyAnimation = 5,
};

using RealCallBack = std::function<void()>;

class RealFuncController {
 public:
  // The prize switch: off until the prize module exists.
  bool IsFunOpen() const { return false; }
  bool IsActivityStarted() const { return false; }
};

class RealMgr : public Tavel::Singleton<RealMgr> {
 public:
  static constexpr const char* Tag = "RealReward";

  RealFuncController* FuncController = &funcController_;

  // Logs once; later calls do nothing.
  void CheckInit();
  // Nothing before CheckInit; then raises the module's own OnSecondTick.
  void OnSecondTick();
  void AddListener(const void* objKey, RealEventType eventKey, RealCallBack callBack);
  void RemoveListener(const void* objKey);
  void PushEvent(RealEventType eventKey);

  bool isInit() const { return _isInit; }

 private:
  struct Listener {
    const void* owner;
    RealEventType type;
    RealCallBack callBack;
  };
  RealFuncController funcController_;
  std::vector<Listener> listeners_;
  bool _isInit = false;
};

}  // namespace Real

namespace Real::ui {
// STAND-IN for the prize dialogs: log and show nothing.
void OpenRealRewardMainWindow(int openType);
void OpenRealRewardPreviewWindow();
}  // namespace Real::ui
