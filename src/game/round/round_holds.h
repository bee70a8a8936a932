#pragma once
// What holds a round's draw, and the power-ups and slot machines that take
// and hand over those holds. The round page reports each event here in the
// order it meets them and does what the answers say; the view, the cards,
// the bar and the timers stay with the page. The rules are RoundPause's.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "game/logic/game_item.h"
#include "game/round/round_pause.h"

namespace UI::Game {

class RoundHolds {
 public:
  // --- a bingo and its slot machine
  // A grid found a new line: it holds the draw until its machine closes.
  // A resume still due from the last machine no longer ends this hold.
  void BingoFound();
  // The machine slides in (after a bingo, or on its own in test mode).
  void SlotShown();
  // The machine slid out. A close without resume owes a power-up; the
  // answer is true when the round resumes after all (that power-up has
  // ended already).
  bool SlotClosed(bool isResume);
  // The bingo no longer shows; isResume as SlotClosed answered, and no
  // further line was found. True: release the bingo's hold after the
  // page's resume delay (ResumeDelayOver), as no power-up is still owed.
  bool BingoDone(bool isResume);
  // The resume delay after a machine is over.
  void ResumeDelayOver();

  // --- power-ups, one at a time
  // A power-up was won: true when it runs now, false when it waits behind
  // the one under way.
  bool ItemWon(const GameItemMeta& meta);
  // The power-up under way ended on every grid.
  void ItemEnded();
  // The power-up that ended came from a slot machine. True: it was the
  // last one owed and no bingo shows, so its machine's close resumes now.
  bool SlotItemEnded();
  // The next power-up that waited, now running; none while one runs or a
  // bingo shows.
  std::optional<GameItemMeta> TakeWaitingItem();

  // --- the leave question and the prize windows
  void LeaveAsked() { _pause.Set(PauseSource::LeaveDialog); }
  // "close" or "stay"; "leave" ends the round instead.
  void LeaveStayed() { _pause.Clear(PauseSource::LeaveDialog); }
  void PrizePaused() { _pause.Set(PauseSource::PrizeWindow); }
  void PrizeResumed() { _pause.Clear(PauseSource::PrizeWindow); }

  // The round was left: its power-ups and any due resume are dropped; the
  // flags stay as they were.
  void RoundLeft();

  // --- state
  const RoundPause& pause() const { return _pause; }
  bool IsHeld() const { return _pause.Any(); }
  const std::optional<GameItemMeta>& runningItem() const { return _runningItem; }
  size_t waitingItemCount() const { return _waitingItems.size(); }
  bool isBingoShowing() const { return _isBingoShowing; }
  int slotItemsOwed() const { return _slotItemsOwed; }
  bool isResumeDue() const { return _isResumeDue; }
  // "held Bingo,GameItem; running 1001; waiting 1; owed 0; bingo"
  // (log lines and test messages).
  std::string ToString() const;

 private:
  RoundPause _pause;
  // Power-ups run one at a time: one that comes while another is under way
  // (or while a bingo shows) waits here. Two at once let the later one's
  // marks hide the earlier one's on shared cells and mixed their grids'
  // end reports.
  std::optional<GameItemMeta> _runningItem;
  std::deque<GameItemMeta> _waitingItems;
  // From a found line until its slot machine has closed.
  bool _isBingoShowing = false;
  // Power-ups owed by machines that closed without resuming (their DB or
  // DS): the last one's end resumes the round. Below 0 while a power-up
  // ended before its own machine had finished closing.
  int _slotItemsOwed = 0;
  // A machine closed with resume; the bingo's hold ends after the delay.
  bool _isResumeDue = false;
};

}  // namespace UI::Game
