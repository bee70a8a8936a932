/*
 * Builds a fresh game world for each test, puts a round page on the screen and drives it through
 * clicks, bus events and the virtual clock. SetUp creates the host that StartRound needs, and
 * StartRound hooks the page's game-over callback so that every exit lands in gameOvers_. The
 * waiting helpers look the page up again on each frame, because it may be disposed while they run.
 * A typical test takes a number from RowNumbers or ColumnNumbers, forces it as the next ball, runs
 * until it is drawn and then clicks it.
 */
#include "game/round/round_fixture.h"

#include <cstdlib>

#include "game/round/round_bindings.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/game_world.h"
#include "support/game/round_page.h"
#include "support/screenshot.h"

namespace roundui {

using UI::Game::BallGenerator;
using UI::Game::CardGrid;
using UI::Game::GamePage;
using UI::Game::ItemData;

void RoundTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // This switch is static and would outlast the test, so TearDown turns it back on.
  engine::Log::SetStderrEnabled(false);
  ASSERT_TRUE(testsupport::ResetGameWorld(dir_ / "prefs.sqlite"));
  testsupport::StartSdk();
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":0})");
  testsupport::UseFixedTaskRewards();
  testsupport::LoadPlayer();
  testsupport::SkipFirstTimeHelp();

  testsupport::BindBaseClasses();
  UI::Game::BindRoundClasses();
  ASSERT_TRUE(gui::Package::AddPackage("main"));
  ASSERT_TRUE(gui::Package::AddPackage("base"));
  ASSERT_TRUE(gui::Package::AddPackage("game"));

  host_ = engine::GameObject::Create("RoundHost")->AddComponent<RoundHost>();
  clock_.Step();
}

void RoundTest::TearDown() {
  testsupport::TearDownGameWorld();
  engine::Log::SetStderrEnabled(true);
}

GamePage* RoundTest::StartRound(int count) {
  GamePage* shown = testsupport::StartRoundPage(host_, count, [this](GamePage& page) {
    // The callback only records the call and does not remove the page, so a test can still inspect
    // it after the exit.
    page.OnGameOverAction = [this](int type, int cardCount, bool isFullAdShow) {
      gameOvers_.push_back({type, cardCount, isFullAdShow});
    };
  });
  EXPECT_NE(shown, nullptr);
  // The check above does not end the function, so a page that failed to start is handed on as
  // null.
  if (!shown) return nullptr;
  page_ = shown->handleAs<GamePage>();
  return shown;
}

void RoundTest::RunToFirstBall() {
  ASSERT_TRUE(clock_.RunUntil([this] { return page() && page()->ballCount() >= 1; }, 10));
}

bool RoundTest::RunToNextBall(double limit) {
  // Balls already drawn do not count: with 7 drawn, the wait ends at the eighth.
  const int before = page() ? page()->ballCount() : 0;
  return clock_.RunUntil([this, before] { return page() && page()->ballCount() > before; }, limit);
}

// A missing grid, cell or button only returns false, while a click that does not land also fails
// the test.
bool RoundTest::ClickCell(CardGrid* grid, const ItemData* cell) {
  gui::Button* button = grid ? grid->CellButton(cell) : nullptr;
  if (!button) return false;
  std::string error;
  const bool ok = gui::TestDriver::Click(gui::TestDriver::PathOf(button), &error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

bool RoundTest::ClickNumber(CardGrid* grid, int number) {
  const ItemData* cell = grid ? grid->logic().CellWithNumber(number) : nullptr;
  return cell && ClickCell(grid, cell);
}

int RoundTest::DaubAllShown() {
  if (!page() || page()->isGameOver()) return 0;
  // Nothing to daub under a full-page animation (the ready and round-over banners).
  gui::Component* top = page()->GetChildAs<gui::Component>("top_layer");
  // Returns 0 just as when no number is open, so 0 does not mean that the round is over.
  if (top && top->GetController("c1")->selectedIndex() == 1) return 0;
  std::vector<std::string> missed;
  const int clicks = testsupport::DaubAllShown(page(), &missed);
  for (const std::string& miss : missed) ADD_FAILURE() << miss;
  return clicks;
}

// False also means "not yet", which lets RunToGameOverAndLeave call this on every frame until the
// press lands.
bool RoundTest::LeaveFromGameOver() {
  gui::Object* leave = gui::TestDriver::Find("gameOver/leave");
  if (!leave || !leave->IsShownInHierarchy()) return false;
  std::string error;
  return gui::TestDriver::Click("gameOver/leave", &error);
}

bool RoundTest::RunToGameOverAndLeave(double limit) {
  // The first wait ends with the press or with an exit already recorded; the second gives the page
  // 2 seconds to report its exit. Exits from earlier in the same test count too.
  return clock_.RunUntil([this] { return LeaveFromGameOver() || !gameOvers_.empty(); }, limit) &&
         clock_.RunUntil([this] { return !gameOvers_.empty(); }, 2);
}

void RoundTest::ForceNextBall(int number) {
  // Only the number is set; the ball's other fields keep their defaults.
  BallGenerator::Ball ball;
  ball.number = number;
  Tavel::EventManager::TriggerEvent(Constant::Event::OnNextBall, ball);
}

std::vector<int> RoundTest::RowNumbers(const CardGrid* grid, int row) {
  std::vector<int> numbers;
  for (int column = 1; column <= 5; ++column) {
    const ItemData* cell = grid->logic().CellAt(column, row);
    // The centre has no number to call, so a line through it yields four numbers instead of five.
    if (cell && !cell->meta().IsCenter()) numbers.push_back(cell->meta().number);
  }
  return numbers;
}

std::vector<int> RoundTest::ColumnNumbers(const CardGrid* grid, int column) {
  std::vector<int> numbers;
  for (int row = 1; row <= 5; ++row) {
    const ItemData* cell = grid->logic().CellAt(column, row);
    if (cell && !cell->meta().IsCenter()) numbers.push_back(cell->meta().number);
  }
  return numbers;
}

void RoundTest::Shot(const std::string& name) const { testsupport::SaveShot("round", name); }

}  // namespace roundui
