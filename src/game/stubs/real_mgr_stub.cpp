/*
 * Keeps a list of listeners keyed by owner and event type, and calls the matching ones on each
 * push. The one-second tick becomes such a push, but only after CheckInit has run.
 */
#include "game/stubs/real_mgr_stub.h"

#include <algorithm>

#include "sdk/debug_utils.h"

namespace Real {

void RealMgr::CheckInit() {
  if (_isInit) return;
  _isInit = true;
  Sdk::DebugUtils::Log("{} stand-in: prize module not built yet, switch off", Tag);
}

void RealMgr::OnSecondTick() {
  if (!_isInit) return;
  PushEvent(RealEventType::OnSecondTick);
}

// A null key or an empty callback is ignored. One owner may register several times; RemoveListener
// drops all its entries together.
void RealMgr::AddListener(const void* objKey, RealEventType eventKey, RealCallBack callBack) {
  if (!objKey || !callBack) return;
  listeners_.push_back({objKey, eventKey, std::move(callBack)});
}

void RealMgr::RemoveListener(const void* objKey) {
  std::erase_if(listeners_, [objKey](const Listener& l) { return l.owner == objKey; });
}

void RealMgr::PushEvent(RealEventType eventKey) {
  // A copy: a listener may add or remove listeners.
  std::vector<Listener> current = listeners_;
  // The loop runs over the copy, so additions and removals made by a callback take effect from the
  // next push.
  for (const Listener& l : current)
    if (l.type == eventKey) l.callBack();
}

}  // namespace Real

namespace Real::ui {

void OpenRealRewardMainWindow(int openType) {
  Sdk::DebugUtils::Log("RealReward stand-in: main prize window (open type {}) not built yet", openType);
}

void OpenRealRewardPreviewWindow() {
  Sdk::DebugUtils::Log("RealReward stand-in: prize preview window not built yet");
}

}  // namespace Real::ui
