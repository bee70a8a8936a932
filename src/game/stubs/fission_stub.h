#pragma once
// STAND-IN for the sharing manager (AppSettings::Fission::FissionMgr) until
// sharing is built. The main scene only ticks it; the home page ships no
// "fissionBtn", so sharing is never started and the tick does nothing, as
// the real manager behaves when it was never started. Replace this file
// with the real manager; keep the names.
namespace AppSettings::Fission {

class FissionMgr {
 public:
  // Whether a round is being played (set by the main scene each tick).
  static inline bool _isPlayGaming = false;
  static void OnSecondTick() {}
};

}  // namespace AppSettings::Fission
