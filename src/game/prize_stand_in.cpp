/*
 * Keeps its listeners in one shared instance and calls them in the order they were added; ticks
 * reach them only after CheckInit, while PushEvent itself works without it.
 */
#include "game/prize_stand_in.h"

#include <algorithm>

#include "sdk/debug_utils.h"

namespace UI::Game {

PrizeStandIn& PrizeStandIn::Instance() {
  static PrizeStandIn instance;
  return instance;
}

void PrizeStandIn::CheckInit() {
  if (_isInit) return;
  _isInit = true;
  Sdk::DebugUtils::Log("{} stand-in: prize module not built yet, switch off", Tag);
}

void PrizeStandIn::OnSecondTick() {
  if (!_isInit) return;
  PushEvent(Real::RealEventType::OnSecondTick);
}

void PrizeStandIn::AddListener(const void* objKey, Real::RealEventType eventKey, Real::RealCallBack callBack) {
  if (!objKey || !callBack) return;
  _listeners.push_back({++_nextId, objKey, eventKey, std::move(callBack)});
}

void PrizeStandIn::RemoveListener(const void* objKey) {
  // Drops all of the owner's entries, whatever their event type; an unknown owner changes nothing.
  std::erase_if(_listeners, [objKey](const Listener& l) { return l.owner == objKey; });
}

void PrizeStandIn::PushEvent(Real::RealEventType eventKey) {
  // A copy: a listener may add or remove listeners. One removed meanwhile
  // is skipped, its owner may be gone.
  const std::vector<Listener> current = _listeners;
  for (const Listener& l : current) {
    if (l.type != eventKey) continue;
    const bool still = std::any_of(_listeners.begin(), _listeners.end(), [&](const Listener& x) { return x.id == l.id; });
    if (still) l.callBack();
  }
}

void PrizeStandIn::Reset() {
  // _nextId runs on, so a listener added after a Reset inside a callback cannot match an id in
  // PushEvent's copy.
  _listeners.clear();
  _isInit = false;
}

}  // namespace UI::Game
