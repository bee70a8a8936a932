#pragma once
// Why a round's draw is held. Every source has its own flag, which only it
// sets and clears; the draw waits while any flag is set. A single shared
// flag let one source release another's hold ("stay" in the leave dialog
// while a bingo's slot machine slid in), and a counter would not survive
// sources that raise their pause twice and their resume once.
//
// What ends each hold:
//   Bingo       its machine's close with resume (1 s later), unless a
//               further line is complete, which keeps it for its own
//               machine; a close without resume (DB, DS) hands it to the
//               machine's power-up, whose end on every grid releases it.
//   GameItem    the end of the power-up on every grid; one that waits
//               behind it keeps the hold until it has ended too.
//   LeaveDialog the question's "close" and "stay" ("leave" ends the round).
//   PrizeWindow "ResumeGame" from the prize windows.
#include <array>
#include <string>

namespace UI::Game {

enum class PauseSource : int {
  Bingo = 0,        // a found line, its animation and its slot machine
  GameItem = 1,     // a power-up from its trigger to its end on every grid
  LeaveDialog = 2,  // the "leave the round?" question
  PrizeWindow = 3,  // the prize module's windows ("PauseGame" / "ResumeGame")
};

class RoundPause {
 public:
  static constexpr int kSourceCount = 4;

  void Set(PauseSource source) { _flags[Index(source)] = true; }
  void Clear(PauseSource source) { _flags[Index(source)] = false; }
  bool IsSet(PauseSource source) const { return _flags[Index(source)]; }
  bool Any() const;
  void ClearAll() { _flags.fill(false); }
  // "Bingo,LeaveDialog" (log lines and test messages).
  std::string ToString() const;

  static const char* Name(PauseSource source);

 private:
  static int Index(PauseSource source) { return static_cast<int>(source); }
  std::array<bool, kSourceCount> _flags{};
};

}  // namespace UI::Game
