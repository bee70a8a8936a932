/*
 * Prepares the records, package and log capture that the dialog tests share, and undoes the global
 * parts afterwards. Statistics are read from the captured log, so capturing has to be on while a
 * test acts. PlayFor combines the pop-up answers, the daubing and the clock into a simple player.
 */
#include "game/dialogs/dialog_fixture.h"

#include <sstream>

#include "data/records/data_mgr.h"
#include "game/game_imports.h"
#include "platform/engine/log.h"
#include "platform/ui/object.h"
#include "platform/ui/package.h"
#include "platform/ui/test_driver.h"
#include "support/screenshot.h"
#include "support/ui_lookup.h"

namespace dialogtest {

void DialogTest::SetUp() {
  roundui::RoundTest::SetUp();
  // A returning player past the tutorial who has not yet seen the
  // one-time screens, with today's extra-ball offers all left.
  Data::DataMgr::Instance().Game->isShowSlotGuide = false;
  Data::BingoData& bingo = *Data::DataMgr::Instance().Bingo;
  bingo.isUseTripleItems = bingo.isUseAddGoldItems = bingo.isUseMustHitItems = bingo.isUseAnyDaubItems = false;
  bingo.isFirstFourCardMode = true;
  bingo.addBallCount = Data::BingoData::DefaultAddBallCount;
  ASSERT_TRUE(gui::Package::AddPackage("random"));
  // The factory is global, so a row installed by an earlier test must not reach this one.
  UI::Game::Imports().CreateAddBallRow.Uninstall();
  engine::Log::Capture(true);
}

void DialogTest::TearDown() {
  engine::Log::Capture(false);
  UI::Game::Imports().CreateAddBallRow.Uninstall();
  roundui::RoundTest::TearDown();
}

bool DialogTest::Click(const std::string& path) { return testsupport::ClickAt(path); }

bool DialogTest::Shown(const std::string& path) { return testsupport::ShownAt(path); }

std::vector<std::string> DialogTest::TakeStatistics() {
  std::vector<std::string> lines;
  std::istringstream in(engine::Log::Captured());
  // Capturing is started afresh once the text has been copied, so the next call sees only newer
  // lines.
  engine::Log::Capture(true);
  const std::string tag = "SdkManager_Game--";
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find(tag + "Statics51");
    if (at != std::string::npos) lines.push_back(line.substr(at + tag.size()));
  }
  return lines;
}

// The comma and the space around the name demand a whole match: "add" does not pick up "add_ball".
std::vector<std::string> DialogTest::Only(const std::vector<std::string>& lines, const std::string& event) {
  std::vector<std::string> picked;
  for (const std::string& line : lines)
    if (line.find("," + event + " ") != std::string::npos) picked.push_back(line);
  return picked;
}

bool DialogTest::AnswerPopUps() {
  if (!Shown("getItemsWindow/base_dialog/dialog_button")) return false;
  return gui::TestDriver::Click("getItemsWindow/base_dialog/dialog_button");
}

void DialogTest::PlayFor(double seconds) {
  // Time moves in half-second steps, so the total is rounded up: 1.2 seconds run as 1.5.
  for (double t = 0; t < seconds; t += 0.5) {
    AnswerPopUps();
    if (page() && !page()->hasExited()) DaubAllShown();
    Run(0.5);
  }
}

void DialogTest::DialogShot(const std::string& name) const { testsupport::SaveShot("dialogs", name); }

}  // namespace dialogtest
