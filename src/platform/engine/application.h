#pragma once
// The application as game code sees it: run state, pause, quit, platform,
// screen size and safe area.
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android };

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

namespace Application {
bool isPlaying();        // true while the engine runs frames
bool isPaused();
RuntimePlatform platform();
void SetPlatform(RuntimePlatform p);  // tests only
// Asks the loop to stop after this frame; behaviours get OnApplicationQuit.
void Quit();
bool quitRequested();
// Called by the window driver (minimise/restore) and by the script's
// pause/resume: every behaviour's OnApplicationPause(paused), once per change.
void NotifyPause(bool paused);
}  // namespace Application

namespace Screen {
int width();
int height();
void SetSize(int w, int h);
Rect safeArea();
void SetSafeArea(Rect r);
// Sleep timeout: -1 never sleep (SleepTimeout.NeverSleep), -2 system setting.
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
int sleepTimeout();
void SetSleepTimeout(int v);
}  // namespace Screen

}  // namespace engine
