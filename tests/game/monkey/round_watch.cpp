/*
 * Follows the game's rounds by polling and keeps one record for each round page it sees. Observe
 * does all the writing, so it has to be called regularly while frames run; the other methods only
 * read what it stored or the page it watches. Times are those of the call that noticed a change,
 * not of the change itself.
 */
#include "game/monkey/round_watch.h"

#include <fmt/format.h>

#include "game/logic/guide_stage.h"
#include "game/main/game_script.h"
#include "game/round/game_page.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "support/app/game_run.h"

namespace monkey {

using testsupport::GameRun;

namespace {
bool GameOverShown() {
  gui::Object* window = gui::TestDriver::Find("gameOver");
  return window && window->IsShownInHierarchy();
}
}  // namespace

UI::Game::GamePage* RoundWatch::current() const { return page_.get(); }

void RoundWatch::Observe() {
  UI::Main::GameScript* main = GameRun::script();
  UI::Game::GamePage* shown = main ? main->gamePage() : nullptr;
  UI::Game::GamePage* watched = current();
  // Points into rounds_, so it must not be used after the push_back below, which may move the
  // records.
  RoundRecord* record = rounds_.empty() ? nullptr : &rounds_.back();

  // Once the page is gone, this is skipped and the record keeps its last counts.
  if (watched && record) {
    record->balls = static_cast<int>(watched->ballGenerator().removedBallList().size());
    record->bingos = watched->totalBingoCount();
    record->powerUps = watched->totalItemTriggerCount();
    // A negative time means not over yet, so the first sighting is kept. The page's flag alone is
    // not enough: the window must show as well.
    if (record->gameOverAt < 0 && watched->isGameOver() && GameOverShown()) record->gameOverAt = GameRun::Now();
  }
  // The watched page went (or was left) before its game-over window.
  if (record && record->gameOverAt < 0 && !record->left && (!watched || watched->hasExited())) record->left = true;

  // Comes last, so the previous round is judged before page_ moves on to the new one.
  if (shown && shown != watched && !shown->hasExited()) {
    page_ = shown->handleAs<UI::Game::GamePage>();
    RoundRecord next;
    next.grids = shown->cardCount();
    next.guideStage = static_cast<int>(UI::Game::BingoGuideMgr::GetGuideStage());
    next.start = GameRun::Now();
    rounds_.push_back(next);
  }
}

bool RoundWatch::AnyLeft() const {
  for (const RoundRecord& r : rounds_)
    if (r.left) return true;
  return false;
}

int RoundWatch::finished() const {
  int n = 0;
  for (const RoundRecord& r : rounds_)
    if (r.gameOverAt >= 0) ++n;
  return n;
}

// Judges only the newest round. With a bound of 600, one that started at 100 is overdue once the
// clock is past 700, not at 700 itself.
bool RoundWatch::Overdue(double bound) const {
  if (rounds_.empty()) return false;
  const RoundRecord& r = rounds_.back();
  return r.gameOverAt < 0 && !r.left && GameRun::Now() - r.start > bound;
}

std::string RoundWatch::Describe() const {
  std::string text;
  if (const UI::Game::GamePage* page = current()) {
    // Each page taken up adds one record, so the size of rounds_ is the watched round's number,
    // counted from 1.
    text += fmt::format(
        "round {} of {} grids: ball {}/{}, bingos {}, held by [{}], routine {}, game over {}, power-up {} "
        "(+{} waiting)\n",
        rounds_.size(), page->cardCount(), page->ballCount(), page->ballMax(), page->totalBingoCount(),
        page->pause().ToString(), page->isBallRoutineRunning() ? "running" : "stopped", page->isGameOver(),
        page->runningItem() ? std::to_string(page->runningItem()->id) : "none", page->waitingItemCount());
  } else {
    text += "no round page\n";
  }
  gui::Root* root = gui::Root::Instance();
  if (gui::Window* top = root->TopWindow()) text += "top window: " + top->name() + "\n";
  text += fmt::format("modal: {}\n", root->HasAnyModalWindow());
  return text;
}

}  // namespace monkey
