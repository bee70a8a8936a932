#pragma once

namespace tween {

// Runs the tween engine in the engine's tween stage, once a frame, with the
// frame's scaled and unscaled delta. Call it at set-up, and again after
// engine::Engine::Reset() (which drops the stage hook): a fresh install
// also drops every tween left from before. A second call while installed
// changes nothing.
void Install();
bool IsInstalled();

}  // namespace tween
