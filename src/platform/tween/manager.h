#pragma once
// The tween engine's clock and bulk operations. Install() (install.h) calls
// Update once a frame from the engine's tween stage; tests may call it
// directly.
#include <cstdint>

namespace tween {

class Manager {
 public:
  // Advances every running top-level tween: scaled ones by scaledDt,
  // unscaled ones by unscaledDt (seconds), each times its own time scale.
  // Tweens made during the update first advance on the next one.
  static void Update(double scaledDt, double unscaledDt);

  // Kill every live tween, or those whose target / owner matches (nested
  // ones too: a nested match stops alone, its sequence runs on). Returns
  // how many were killed.
  static int KillAll(bool complete = false);
  static int KillTarget(const void* target, bool complete = false);
  static int KillOwner(uint64_t owner, bool complete = false);

  static bool IsTweening(const void* target);
  // Live top-level tweens and sequences (waiting, running or paused).
  static int ActiveCount();

  // Drops every tween without callbacks: a fresh tween engine.
  static void Clear();
};

// A fresh id for SetOwner / KillOwner; never 0.
uint64_t NewOwnerId();

}  // namespace tween
