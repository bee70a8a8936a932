#pragma once
// What answers the main scene's prize calls until the prize module is
// installed: a one-time set-up that logs, the module's own one-second tick
// once set up, owner-keyed listeners, and a prize switch that stays off (so
// the home page's prize button stays hidden). The default prize entries of
// the game's import table call it.
#include <vector>

#include "game/real_event_type.h"

namespace UI::Game {

class PrizeStandIn {
 public:
  static constexpr const char* Tag = "RealReward";

  static PrizeStandIn& Instance();

  // Logs once; later calls do nothing.
  void CheckInit();
  // Nothing before CheckInit; then raises its own OnSecondTick.
  void OnSecondTick();
  void AddListener(const void* objKey, Real::RealEventType eventKey, Real::RealCallBack callBack);
  void RemoveListener(const void* objKey);
  // Raises eventKey to its listeners (tests stand in for the module's own
  // events this way).
  void PushEvent(Real::RealEventType eventKey);
  // Forgets the set-up and every listener.
  void Reset();

  bool isInit() const { return _isInit; }

 private:
  struct Listener {
    int id;
    const void* owner;
    Real::RealEventType type;
    Real::RealCallBack callBack;
  };
  std::vector<Listener> _listeners;
  int _nextId = 0;
  bool _isInit = false;
};

}  // namespace UI::Game
