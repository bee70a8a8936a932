// Frame time as game code sees it.
#include "platform/engine/time.h"

#include <cmath>

#include "platform/engine/engine_core.h"

namespace engine::Time {

float deltaTime() { return static_cast<float>(EngineCore::S().deltaTime); }
float unscaledDeltaTime() { return static_cast<float>(EngineCore::S().unscaledDeltaTime); }
float time() { return static_cast<float>(EngineCore::S().time); }
float unscaledTime() { return static_cast<float>(EngineCore::S().unscaledTime); }
double timeAsDouble() { return EngineCore::S().time; }
double unscaledTimeAsDouble() { return EngineCore::S().unscaledTime; }
float timeScale() { return EngineCore::S().timeScale; }
void SetTimeScale(float scale) {
  // A negative or broken scale would run time backwards: keep it at 0.
  EngineCore::S().timeScale = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}
int64_t frameCount() { return EngineCore::S().frameCount; }
int targetFrameRate() { return EngineCore::S().targetFrameRate; }
void SetTargetFrameRate(int fps) { EngineCore::S().targetFrameRate = fps; }
// Follows the frame clock, so virtual runs stay reproducible.
float realtimeSinceStartup() { return static_cast<float>(EngineCore::S().unscaledTime); }

}  // namespace engine::Time
