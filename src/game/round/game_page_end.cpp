// The round page's end: after the last ball the one-time offer of extra
// balls (and their fly-in), the round-over banner with the round's
// statistics and the game-over window, and the early leave behind the top
// bar's close button.
#include "data/records/data_mgr.h"
#include "data/records/saturating.h"
#include "game/dialogs/add_ball_window.h"
#include "game/dialogs/game_over_window.h"
#include "game/dialogs/leave_tips_window.h"
#include "game/logic/guide_stage.h"
#include "game/main/header_nav_bar.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "game/roundend/fly_balls.h"
#include "game/roundend/round_statistics.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/transition.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game {

using Sdk::SdkConst;

namespace {
constexpr const char* kPackage = "game";

// A null holder or a missing controller is skipped, so callers can pass _topLayer without checking
// it.
void SelectPage(gui::Component* holder, const char* controller, int page) {
  if (!holder) return;
  if (gui::Controller* c = holder->FindController(controller)) c->SetSelectedIndex(page);
}
}  // namespace

// ---------------------------------------------------------------- end of the draw

void GamePage::OnGameOver() {
  _ballRoutine = {};
  if (_exited) return;
  // The first tutorial round, or a round already marked over, gets no offer. Setting the flag
  // marks the offer as spent, and ShowRoundOver ignores the call if the banner has already been
  // started.
  if (BingoGuideMgr::GetGuideStage() == GuideStage::GuideStageOne || _isGameOver) {
    _isShowAddBallWindow = true;
    ShowRoundOver();
    return;
  }
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  // A count below 0 (an old record) offers nothing either.
  if (_isShowAddBallWindow || !bingo || bingo->addBallCount <= 0) {
    ShowRoundOver();
    return;
  }
  auto* window = gui::MakeWindow<Window::AddBallWindow>(_headerNav);
  window->Sound = [] { Util::SoundUtil::RandomWindowShow(); };
  // The claim arrives later, when the page may be gone or left, so the callbacks hold a Ref and
  // check both before touching the page.
  gui::Ref<GamePage> self = handleAs<GamePage>();
  window->OnClaim = [self](int randomMulValue) {
    GamePage* page = self.get();
    if (!page || page->_exited) return;
    // A claim of 0 or less means no extra balls, and the round ends as if nothing had been
    // offered.
    if (randomMulValue <= 0) {
      page->ShowRoundOver();
      return;
    }
    page->ShowFlyBalls(randomMulValue, [self, randomMulValue] {
      GamePage* shown = self.get();
      if (!shown || shown->_exited) return;
      // Set only once the balls have flown in. When the extra draw ends and OnGameOver runs again,
      // this flag sends it straight to ShowRoundOver, so there is no second offer.
      shown->_isShowAddBallWindow = true;
      // The counters restart instead of adding to the old draw: a claim of 5 gives _ballMax 5 and
      // _ballCount 0, and the label shows 5.
      shown->_ballMax = randomMulValue;
      shown->_ballCount = 0;
      if (shown->_ballLeftTxt) shown->_ballLeftTxt->SetText(std::to_string(randomMulValue));
      // The extra balls run on the same behaviour, past StartGame's
      // once-only check.
      shown->StartBallRoutine();
    });
  };
  window->WrapperShow();
}

void GamePage::ShowFlyBalls(int randomMulValue, std::function<void()> callback) {
  gui::Object* ballLeft = _ballContainer ? _ballContainer->FindChild("ball_left") : nullptr;
  RoundEnd::FlyBalls::Show(_topLayer, ballLeft, randomMulValue, std::move(callback));
}

// ---------------------------------------------------------------- round over

void GamePage::ShowRoundOver() {
  // Several paths lead here, so the flag keeps the play count, the statistics and the banner to
  // one run per round.
  if (_roundOverShown || _exited) return;
  _roundOverShown = true;
  // From here on OnGameItemTrigger and RunWaitingItem return early, so no new power-up starts
  // under the banner.
  _isGameOver = true;
  Data::GameData* game = Data::DataMgr::Instance().Game;
  // Goes up by one per finished round, not by elapsed time. It is raised before the statistics are
  // sent, so they include this round.
  if (game) game->totalPlayTime = Data::SaturatingAdd<int64_t>(game->totalPlayTime, 1);
  SelectPage(_topLayer, "c1", 1);
  Util::SoundUtil::GameOver();
  gui::Owned<gui::Component> banner = gui::Package::CreateObjectAs<gui::Component>(kPackage, "roundOver");
  std::vector<RoundEnd::GridStatus> grids;
  for (const CardGrid* grid : Grids()) grids.push_back(RoundEnd::StatusOf(*grid));
  // Sent before the banner is needed, so the statistics go out even when the banner cannot be
  // shown.
  RoundEnd::SendRoundStatistics(_cardCount, game ? game->totalPlayTime : 0, grids, _gameRewardMgr.rewardDict(),
                                _totalItemTriggerCount);
  // Looked up while the banner is still owned here; the pointer stays usable below because only
  // ownership moves to the layer. If anything is missing, the game-over window opens at once, so
  // the round still ends.
  gui::Transition* come = banner ? banner->FindTransition("come") : nullptr;
  if (!banner || !come || !_topLayer) {
    OnRoundOverShown();
    return;
  }
  // OnRoundOverShown finds the banner by this name to dispose of it.
  banner->SetName("roundOver");
  banner->SetTouchable(false);
  gui::Component* shown = _topLayer->AddChild(std::move(banner));
  shown->Center();
  gui::Ref<GamePage> self = handleAs<GamePage>();
  come->Play([self] {
    if (GamePage* page = self.get()) page->OnRoundOverShown();
  });
}

void GamePage::OnRoundOverShown() {
  if (_exited) return;
  // Undoes the page switch made in ShowRoundOver. On the path without a banner the lookup below
  // finds nothing and the window simply opens.
  SelectPage(_topLayer, "c1", 0);
  if (gui::Object* banner = _topLayer ? _topLayer->FindChild("roundOver") : nullptr) banner->Dispose();
  auto* window = gui::MakeWindow<Window::GameOverWindow>(_gameRewardMgr, _cardCount);
  window->Sound = [] { Util::SoundUtil::GameOverWindowShow(); };
  window->SetRound(lifetime());
  gui::Ref<GamePage> self = handleAs<GamePage>();
  window->OnGameOverDialogClick = [self](int type, int cardCount, bool isFullAdShow) {
    if (GamePage* page = self.get()) page->ExitGame(type, cardCount, isFullAdShow);
  };
  window->WrapperShow();
  Util::VibrateUtil::VibrateLight();
}

// ---------------------------------------------------------------- leaving early

void GamePage::OnCloseClick() {
  if (_exited) return;
  // The hold is taken before the question shows, so the draw waits behind it. Staying releases
  // only this hold; a bingo or a running power-up keeps its own.
  _holds.LeaveAsked();
  auto* window = gui::MakeWindow<Window::LeaveTipsWindow>();
  gui::Ref<GamePage> self = handleAs<GamePage>();
  gui::Ref<Window::LeaveTipsWindow> windowRef = window->handleAs<Window::LeaveTipsWindow>();
  window->OnDialogClick = [self, windowRef](int type) {
    // The dialog hides before the page is checked, so it also closes when the page is gone or
    // already left.
    if (Window::LeaveTipsWindow* shown = windowRef.get()) shown->Hide();
    GamePage* page = self.get();
    if (!page || page->_exited) return;
    if (type != Window::LeaveTipsWindow::LEAVE) {
      page->_holds.LeaveStayed();
      return;
    }
    page->ExitGame(0, 0, false);
    page->GameStatistic(SdkConst::C_OVER, {{"g_ad_rewards_all", std::to_string(Sdk::SdkMgr::Instance().GetAdTimes())}});
  };
  window->WrapperShow();
}

// ---------------------------------------------------------------- statistics

void GamePage::GameStatistic(const std::string& eventName,
                             const std::vector<std::pair<std::string, std::string>>& ext) {
  Sdk::StringPairs expands;
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  // Reads 0 when there is no game record. The caller's pairs follow it, so the leave event carries
  // g_level_start and then g_ad_rewards_all.
  expands.emplace_back("g_level_start", std::to_string(game ? game->totalStartTime : 0));
  for (const auto& entry : ext) expands.push_back(entry);
  Sdk::SdkMgr::Instance().Statics512(eventName, std::to_string(_cardCount), "", &expands);
}

}  // namespace UI::Game
