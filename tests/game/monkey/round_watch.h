#pragma once
// Follows the rounds of a run from outside, frame by frame: when each round
// page appears, how many grids it plays, and when its game-over window
// shows (or that it was left without one).
#include <string>
#include <vector>

#include "platform/ui/object.h"

namespace UI::Game {
class GamePage;
}

namespace monkey {

struct RoundRecord {
  int grids = 0;
  int guideStage = 0;  // the tutorial stage the round was played in
  double start = 0;
  double gameOverAt = -1;  // -1 until its game-over window showed
  bool left = false;       // the page went without a game-over window
  int balls = 0;           // balls drawn in the round, extra ones included
  int bingos = 0;
  int powerUps = 0;
};

class RoundWatch {
 public:
  // Looks at the game now (call after every frame).
  void Observe();
  const std::vector<RoundRecord>& rounds() const { return rounds_; }
  // A round went without its game-over window.
  bool AnyLeft() const;
  // Rounds that reached their game-over window.
  int finished() const;
  // The round under way has gone longer than `bound` seconds without its
  // game-over window.
  bool Overdue(double bound) const;
  // The round under way, for failure messages: its draw, holds, power-ups
  // and the windows shown.
  std::string Describe() const;

 private:
  UI::Game::GamePage* current() const;

  gui::Ref<UI::Game::GamePage> page_;
  std::vector<RoundRecord> rounds_;
};

}  // namespace monkey
