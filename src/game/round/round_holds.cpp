#include "game/round/round_holds.h"

namespace UI::Game {

void RoundHolds::BingoFound() {
  _isBingoShowing = true;
  _isResumeDue = false;
  _pause.Set(PauseSource::Bingo);
}

void RoundHolds::SlotShown() { _pause.Set(PauseSource::Bingo); }

bool RoundHolds::SlotClosed(bool isResume) {
  // Closed without resume: the power-up it handed over ends the hold, or
  // has ended it already.
  if (!isResume && ++_slotItemsOwed <= 0) isResume = true;
  return isResume;
}

bool RoundHolds::BingoDone(bool isResume) {
  // Without resume the power-up the machine handed over ends the hold.
  _isBingoShowing = false;
  if (!isResume) return false;
  _isResumeDue = _slotItemsOwed <= 0;
  return _isResumeDue;
}

void RoundHolds::ResumeDelayOver() {
  if (!_isResumeDue) return;
  _isResumeDue = false;
  _pause.Clear(PauseSource::Bingo);
}

bool RoundHolds::ItemWon(const GameItemMeta& meta) {
  _pause.Set(PauseSource::GameItem);
  if (_runningItem) {
    _waitingItems.push_back(meta);
    return false;
  }
  _runningItem = meta;
  return true;
}

void RoundHolds::ItemEnded() {
  _runningItem.reset();
  // A power-up that still waits keeps the draw held.
  if (_waitingItems.empty()) _pause.Clear(PauseSource::GameItem);
}

bool RoundHolds::SlotItemEnded() {
  _slotItemsOwed -= 1;
  // Below 0 its machine is still closing and resumes then; above 0 a
  // later machine's power-up ends the hold; a line found meanwhile shows
  // and its own machine resumes (resuming here would draw under it).
  return _slotItemsOwed == 0 && !_isBingoShowing;
}

std::optional<GameItemMeta> RoundHolds::TakeWaitingItem() {
  if (_runningItem || _waitingItems.empty() || _isBingoShowing) return std::nullopt;
  _runningItem = _waitingItems.front();
  _waitingItems.pop_front();
  _pause.Set(PauseSource::GameItem);
  return _runningItem;
}

void RoundHolds::RoundLeft() {
  _runningItem.reset();
  _waitingItems.clear();
  _isResumeDue = false;
}

std::string RoundHolds::ToString() const {
  std::string text = "held " + (_pause.Any() ? _pause.ToString() : std::string("nothing"));
  text += "; running " + (_runningItem ? std::to_string(_runningItem->id) : std::string("none"));
  text += "; waiting " + std::to_string(_waitingItems.size());
  text += "; owed " + std::to_string(_slotItemsOwed);
  if (_isBingoShowing) text += "; bingo";
  if (_isResumeDue) text += "; resume due";
  return text;
}

}  // namespace UI::Game
