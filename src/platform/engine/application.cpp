// Application run state, pause and quit; the screen.
#include "platform/engine/application.h"

#include "platform/engine/engine_core.h"
#include "platform/engine/log.h"

namespace engine {

namespace Application {

bool isPlaying() { return EngineCore::S().playing; }
bool isPaused() { return EngineCore::S().paused; }
RuntimePlatform platform() { return EngineCore::S().platform; }
void SetPlatform(RuntimePlatform p) { EngineCore::S().platform = p; }

// Only raises a flag; nothing is torn down inside the call, so a behaviour may call it in
// mid-frame.
void Quit() { EngineCore::S().quitRequested = true; }
bool quitRequested() { return EngineCore::S().quitRequested; }

void NotifyPause(bool paused) {
  auto& s = EngineCore::S();
  if (s.paused == paused || s.shutDown) return;
  // Set before the callbacks, so a behaviour that asks isPaused sees the new state, and a nested
  // call with the same value returns at once.
  s.paused = paused;
  Log::Info("engine: application {}", paused ? "paused" : "resumed");
  for (Behaviour* b : EngineCore::SortedBehaviours()) {
    // Tested at each behaviour's turn, because an earlier callback may have destroyed a later one
    // in the list.
    if (b->IsDestroyed() || !EngineCore::IsAwoken(b)) continue;
    EngineCore::Call("OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  }
}

}  // namespace Application

namespace Screen {

int width() { return EngineCore::S().screenWidth; }
int height() { return EngineCore::S().screenHeight; }
void SetSize(int w, int h) {
  auto& s = EngineCore::S();
  // If either side is zero or negative, both keep their old values.
  if (w <= 0 || h <= 0) return;
  s.screenWidth = w;
  s.screenHeight = h;
}
Rect safeArea() {
  auto& s = EngineCore::S();
  // Until SetSafeArea is called the area follows the screen, 720 by 1280 giving {0, 0, 720, 1280};
  // afterwards SetSize no longer changes it.
  if (s.safeAreaSet) return s.safeArea;
  return Rect{0, 0, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
}
void SetSafeArea(Rect r) {
  auto& s = EngineCore::S();
  s.safeArea = r;
  s.safeAreaSet = true;
}
int sleepTimeout() { return EngineCore::S().sleepTimeout; }
void SetSleepTimeout(int v) { EngineCore::S().sleepTimeout = v; }

}  // namespace Screen
}  // namespace engine
