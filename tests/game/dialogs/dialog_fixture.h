#pragma once
// The round dialogs' world: the round page's (the "game", "main" and "base"
// packages with their classes, the records, the desktop SDK with audit mode
// off, the virtual clock), a player past the tutorial who has not yet seen
// the one-time screens (slot guide, power-up explanations, four-card guide)
// and has today's extra-ball offers left, plus the "random" package the extra-ball row
// comes from, the statistics read back from the SDK's debug lines, and
// screenshots under the build folder's test-shots/dialogs.
#include <string>
#include <vector>

#include "game/round/round_fixture.h"

namespace dialogtest {

class DialogTest : public roundui::RoundTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A click through hit-testing; fails the test when it cannot land.
  static bool Click(const std::string& path);
  // True when the object at path is shown on screen.
  static bool Shown(const std::string& path);
  // The SDK's statistics lines since the last call, one per call:
  // "Statics512,<event> ebk1:<a> ebk2:<b> expands:<k=v;...>".
  static std::vector<std::string> TakeStatistics();
  // The statistics lines of one event name.
  static std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& event);
  void DialogShot(const std::string& name) const;
  // A player's answers to what a round pops up on its own: the first-use
  // explanation of a power-up. True when one was answered.
  static bool AnswerPopUps();
  // Daubs every drawn number and answers pop-ups, for seconds of play.
  void PlayFor(double seconds);
};

}  // namespace dialogtest
