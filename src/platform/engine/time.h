#pragma once
// Frame time as game code sees it: scaled and unscaled delta and time.
#include <cstdint>

namespace engine::Time {

float deltaTime();            // scaled seconds of the current frame
float unscaledDeltaTime();    // real seconds of the current frame
float time();                 // scaled seconds since start
float unscaledTime();         // unscaled seconds since start
double timeAsDouble();        // same as time(), exact, for waits
double unscaledTimeAsDouble();
float timeScale();
void SetTimeScale(float scale);
int64_t frameCount();
int targetFrameRate();
void SetTargetFrameRate(int fps);
float realtimeSinceStartup(); // unscaled seconds since the engine started

}  // namespace engine::Time
