#pragma once
// The round page's world: a clean engine with the UI toolkit and tweens,
// the shipped UI packages ("main" for the top bar, "base" for dialogs,
// "game") with the game's classes bound, the theme, the generated sounds on
// a silent device, the real preferences in a temporary folder with the
// records loaded, the desktop SDK with audit mode off, a deterministic
// seed and the virtual clock. A host behaviour stands in for the main
// scene's: the ball routine runs on it.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/event_manager.h"
#include "game/logic/ball_generator.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_items.h"
#include "game/round/game_page.h"
#include "platform/engine/object.h"
#include "support/event_log.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace roundui {

using testsupport::EventLog;

// The main scene's behaviour in these tests: only a host for routines.
class RoundHost : public engine::Behaviour {};

struct GameOverCall {
  int type = -1;
  int cardCount = -1;
  bool isFullAdShow = false;
};

class RoundTest : public ::testing::Test {
 public:
  // Presses "leave" on the game-over window when it shows; true when pressed.
  bool LeaveFromGameOver();

 protected:
  void SetUp() override;
  void TearDown() override;

  // A new round page on the screen, started with count cards.
  UI::Game::GamePage* StartRound(int count);
  UI::Game::GamePage* page() const { return page_.get(); }
  // Runs frames until `seconds` of game time passed.
  void Run(double seconds) { clock_.Advance(seconds); }
  // Runs until the first ball is drawn (the ready animation, then 1 s).
  void RunToFirstBall();
  // Runs until the next ball is drawn; false when none came within limit.
  bool RunToNextBall(double limit = 10);

  // Clicks the cell of `number` on a grid through hit-testing; false when
  // the cell is not there or the click did not land on it.
  bool ClickNumber(UI::Game::CardGrid* grid, int number);
  bool ClickCell(UI::Game::CardGrid* grid, const UI::Game::ItemData* cell);
  // Clicks every drawn, undaubed number of the shown grids. Returns the
  // clicks made.
  int DaubAllShown();
  // Runs until the game-over window shows, leaves through it; true once the
  // page has left.
  bool RunToGameOverAndLeave(double limit);
  // Forces the next ball (the test window's way).
  static void ForceNextBall(int number);
  // The numbers of one line of a grid (row 1..5 or column 1..5),
  // centre left out.
  static std::vector<int> RowNumbers(const UI::Game::CardGrid* grid, int row);
  static std::vector<int> ColumnNumbers(const UI::Game::CardGrid* grid, int column);
  // Saves the screen under the build folder's test-shots/round.
  void Shot(const std::string& name) const;

  std::vector<GameOverCall> gameOvers_;
  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  testsupport::SeedSwitch seed_{20240301};
  RoundHost* host_ = nullptr;

 private:
  gui::Ref<UI::Game::GamePage> page_;
};

}  // namespace roundui
