#pragma once
// The app's loop for a script under test: Pump before every frame, one
// 1/60 s frame per true (a --virtual-time run), at most 100,000 frames.
#include "app/script_runner.h"
#include "platform/engine/engine.h"

namespace apptest {

inline int RunScript(app::ScriptRunner& runner) {
  int frames = 0;
  while (runner.Pump() && frames < 100000) {
    engine::Engine::Step(1.0 / 60);
    ++frames;
  }
  return frames;
}

}  // namespace apptest
