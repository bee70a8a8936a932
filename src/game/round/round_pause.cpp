/*
 * Reports whether any hold is set and lists the set ones by name for logs. Names follow the enum's
 * order, not the order of setting, and with no flag set the text is empty.
 */
#include "game/round/round_pause.h"

namespace UI::Game {

bool RoundPause::Any() const {
  for (bool f : _flags)
    if (f) return true;
  return false;
}

const char* RoundPause::Name(PauseSource source) {
  switch (source) {
    case PauseSource::Bingo: return "Bingo";
    case PauseSource::GameItem: return "GameItem";
    case PauseSource::LeaveDialog: return "LeaveDialog";
    case PauseSource::PrizeWindow: return "PrizeWindow";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

std::string RoundPause::ToString() const {
  std::string text;
  for (int i = 0; i < kSourceCount; ++i) {
    if (!_flags[i]) continue;
    if (!text.empty()) text += ",";
    text += Name(static_cast<PauseSource>(i));
  }
  return text;
}

}  // namespace UI::Game
