/*
 * Builds the round's summary, keeps it in step with its buttons and hands one result to the owner.
 * OnInit fills the list, lays the window out around it and sends the statistics; OnShown then
 * decides whether an advertisement is due. A press goes through CountRound and, with enough cards,
 * through ShowAdIfNeed to GiveResult; with too few cards it takes the detour over OpenGetMoreCards
 * and OnCardsAdded. _resultGiven closes all these paths after the first answer, and RemoveGuide
 * ends the tutorial pointer on each way out.
 */
#include "game/dialogs/game_over_window.h"

#include <algorithm>
#include <cmath>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/timer_manager.h"
#include "framework/utils/utils.h"
#include "game/dialogs/game_over_rows.h"
#include "game/dialogs/get_more_cards_flow.h"
#include "game/guide/guide_layer.h"
#include "game/logic/guide_stage.h"
#include "game/task/task_progress.h"
#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "platform/ui/transition.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_time_mgr.h"

namespace UI::Game::Window {

namespace Event = Constant::Event;
using Sdk::SdkConst;
using Tavel::CallBackFunc;
using Tavel::EventManager;

namespace {
constexpr const char* kPackage = "game";
// Room under the list for the two buttons.
constexpr float kListToButtons = 36;
// Added below the taller button to get the background's height.
constexpr float kButtonsToEdge = 44;

bool IsGuideStageOne() { return BingoGuideMgr::GetGuideStage() == GuideStage::GuideStageOne; }
}  // namespace

GameOverWindow::GameOverWindow(const Data::GameRewardMgr& gameRewardMgr, int cardCount)
    : _rewardDict(gameRewardMgr.rewardDict()), _cardCount(cardCount) {}

// Worked out anew at each call: OnInit writes it on the button and a press asks for it again, so
// the two agree as long as the guide stage stays the same in between.
int GameOverWindow::AgainCount() const { return IsGuideStageOne() ? kTutorialAgainCount : _cardCount; }

UI::Game::Guide::GuideLayer* GameOverWindow::guideLayer() const { return _guideLayer.get(); }

void GameOverWindow::Close() { Hide(); }

// ---------------------------------------------------------------- first show

void GameOverWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, "gameOver");
  if (!pane) {
    engine::Log::Error("GameOverWindow: no {}/gameOver", kPackage);
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  _againBtn = content->GetChildAs<gui::Button>("again_btn");
  _leaveBtn = content->GetChildAs<gui::Button>("leave");
  _list = content->GetChildAs<gui::List>("list");
  if (_againBtn) {
    if (auto* cards = _againBtn->GetChildAs<gui::TextField>("cards")) {
      // SetVar only stores the value for the text's template; FlushVars makes the text show it.
      cards->SetVar("count", std::to_string(AgainCount()));
      cards->FlushVars();
    }
    _againBtn->onClick().Add([this] { OnAgainClick(); }, this);
  }
  if (_leaveBtn) _leaveBtn->onClick().Add([this] { OnLeaveClick(); }, this);
  InitList();
  // _listening pairs this with the removal in OnHide, so the listener is added once and removed
  // once.
  if (!_listening) {
    EventManager::AddListener(Event::OnGameStart, CallBackFunc(this, &GameOverWindow::OnGameStart));
    _listening = true;
  }
  SendLevelUp();
  RoundStatistic(SdkConst::S_OVER);
}

void GameOverWindow::InitList() {
  // rows.rows holds only what is shown, while rows.positions also counts rewards without a row.
  // Height and timing below go by positions.
  const GameOverList rows = GameOverRows::Build(_rewardDict);
  _positions = rows.positions;
  float rowHeight = 0;
  if (_list) {
    for (const GameOverRow& row : rows.rows) {
      gui::Owned<gui::Component> item = gui::Package::CreateObjectAs<gui::Component>(kPackage, "rewardItem");
      if (!item) {
        engine::Log::Error("GameOverWindow: no {}/rewardItem", kPackage);
        break;
      }
      // Named by position, not by index in the list, so the numbers can have gaps: "reward1",
      // "reward3".
      item->SetName("reward" + std::to_string(row.position));
      if (gui::Controller* c1 = item->FindController("c1")) c1->SetSelectedIndex(row.page);
      if (gui::Object* title = item->FindChild("title")) title->SetText(row.title);
      gui::Component* shown = _list->AddChild(std::move(item));
      rowHeight = shown->height();
      if (gui::Transition* come = shown->FindTransition("come")) {
        // The row's parts start transparent and come in at their moment.
        std::function<void()> done;
        if (row.sound) done = [] { Util::SoundUtil::GameOverItemOnceShow(); };
        come->Play(Guard(std::move(done)), 1, row.delay);
      }
    }
    // Only a tally with nothing above 0 gets the placeholder; a reward without a row has already
    // taken a position. The placeholder then counts as one position, which gives it its height
    // below and its share of the guide delay.
    if (_positions == 0) {
      if (gui::Owned<gui::Component> none = gui::Package::CreateObjectAs<gui::Component>(kPackage, "noResultItem")) {
        none->SetName("noResult");
        rowHeight = _list->AddChild(std::move(none))->height();
      }
      _positions = 1;
    }
  }
  LayoutContent(rowHeight * static_cast<float>(_positions));
  if (IsGuideStageOne()) {
    // One GuideDelayDuration after the last position's delay. With 3 positions: 3 x 0.25 + 0.4 +
    // 1.0 = 2.15 s, the last row having started at 1.15 s.
    const float delay =
        static_cast<float>(_positions) * GameOverRows::kDelayStep + GameOverRows::kDelayBase + GuideDelayDuration;
    // The handle is kept so that RemoveGuide can cancel the pointer before it appears.
    _guideDelayTimer = Tavel::TimerManager::Once(
        delay, [this] { ShowGuide(); }, false, this);
    _guideDelayTimer.Start();
  }
}

// Works from top to bottom, since each step needs the one before: list height, button line,
// background, content, window. With the list at y 200 and 300 high, the buttons go to 200 + 300 +
// 36 = 536; if the taller one is 80 high, the background becomes 536 + 80 + 44 = 660.
void GameOverWindow::LayoutContent(float listHeight) {
  gui::Component* content = contentPane();
  if (!content) return;
  float bottom = 0;
  if (_list) {
    _list->SetHeight(listHeight);
    bottom = _list->y() + listHeight + kListToButtons;
  }
  float buttonsHeight = 0;
  for (gui::Button* button : {_againBtn, _leaveBtn}) {
    if (!button) continue;
    button->SetY(bottom);
    // Both buttons stand on the same line, so the taller one decides, not the sum.
    buttonsHeight = std::max(buttonsHeight, button->height());
  }
  if (gui::Object* bg = content->FindChild("bg")) {
    if (_list) bg->SetHeight(bottom + buttonsHeight + kButtonsToEdge);
    content->SetHeight(bg->height());
    SetSize(width(), bg->height());
  }
  // OnInit centred the window at its old size; the new height needs it done again.
  Center();
}

// ---------------------------------------------------------------- each showing

void GameOverWindow::OnShown() {
  _isFullAdShow = false;
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  sdk.LoadAd(Sdk::SdkConst::AD_FULL_POSITION);
  staticsBean = Sdk::SdkStaticsBean::Builder().SetEbk1(SdkConst::STATICS_FULL_SUMMARY).Build();
  // Content that is not an object, or no member, paces at 1.
  const int interval = sdk.GetAB<int>(SdkConst::FUN_BINGO, "slot_intervals", 1);
  // The filter is asked once per showing and the answer kept in needShowAd, so a press later
  // follows the decision made here.
  intervalFilter = Sdk::SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, interval);
  needShowAd = intervalFilter->NeedShow();
  if (needShowAd) sdk.LoadAd(Sdk::SdkConst::AD_FULL_POSITION);
}

void GameOverWindow::OnHide() {
  // The pointer is a child of the root, not of this window, so hiding the window would leave it on
  // the screen.
  RemoveGuide();
  if (_listening) {
    EventManager::RemoveListener(Event::OnGameStart, CallBackFunc(this, &GameOverWindow::OnGameStart));
    _listening = false;
  }
}

void GameOverWindow::OnGameStart(const std::any&) {
  // After "again" the window stays up, untouchable, until this event takes it away.
  if (isShowing()) Hide();
}

// ---------------------------------------------------------------- buttons

void GameOverWindow::CountRound() {
  if (_roundCounted) return;
  _roundCounted = true;
  // Tells a round that was set but has since ended from one that was never set; expired() is true
  // for both. An ended round still has its control block, so it orders differently from an empty
  // pointer in one of the two directions and can still serve as the round's identity.
  const bool hasRound = _round.owner_before(std::weak_ptr<void>()) || std::weak_ptr<void>().owner_before(_round);
  UI::Task::TaskProgress::CountFinishedRound(hasRound ? _round : lifetime());
}

void GameOverWindow::OnAgainClick() {
  if (_resultGiven) return;
  RemoveGuide();
  // Before the checks below, so the round counts even when the press ends in the card flow or at
  // the missing record. The statistic that follows has no such guard and goes out at each press
  // that gets this far.
  CountRound();
  RoundStatistic(SdkConst::C_BYN_AGAIN);
  const int count = AgainCount();
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) {
    engine::Log::Error("GameOverWindow: no card record; \"again\" cannot start a round");
    return;
  }
  // Cards are checked before the advertisement, so a press that cannot start a round shows none.
  // With a count of 4, 3 cards open the flow and 4 go on.
  if (bingo->bingoCard < count) {
    OpenGetMoreCards(count);
    return;
  }
  // _isFullAdShow is read when the lambda runs, after ShowAdIfNeed has set it; captured by value
  // here it would still be false.
  ShowAdIfNeed([this, count] { GiveResult(1, count, _isFullAdShow); });
}

void GameOverWindow::OnLeaveClick() {
  if (_resultGiven) return;
  RemoveGuide();
  CountRound();
  ShowAdIfNeed([this] {
    // Answers first and hides second, so the owner's callback runs while the window is still up.
    GiveResult(0, 0, _isFullAdShow);
    Hide();
  });
  RoundStatistic(SdkConst::C_BYN_HOME);
}

void GameOverWindow::OpenGetMoreCards(int count) {
  std::function<void()> added = Guard([this, count] { OnCardsAdded(count); });
  GetMoreCardsFlow::Open("summary", std::move(added));
}

void GameOverWindow::OnCardsAdded(int count) {
  // "Leave" may have answered while the card flow was open, or an earlier flow may have completed
  // first.
  if (_resultGiven) return;
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  // A grant capped by the card maximum may still fall short of a four-card
  // round: the window stays, "again" asks again and "leave" still works.
  if (!bingo || bingo->bingoCard < count) {
    Sdk::DebugUtils::Log("GameOverWindow: {} cards after the grant, {} needed", bingo ? bingo->bingoCard : 0, count);
    return;
  }
  // No advertisement is shown on this path, hence the plain false.
  GiveResult(1, count, false);
}

// Runs next exactly once on each path: with no advertisement due, with one that could not be
// shown, and after one that was. A failed advertisement therefore never holds up the player's
// choice.
void GameOverWindow::ShowAdIfNeed(const std::function<void()>& next) {
  if (!needShowAd || !staticsBean ||
      !Sdk::SdkMgr::Instance().Load2ShowAd(Sdk::SdkConst::AD_FULL_POSITION, &*staticsBean)) {
    next();
    return;
  }
  // Set before next, which passes the flag on in the result.
  _isFullAdShow = true;
  next();
  // The filter hears only of advertisements that Load2ShowAd reported as shown; a failed one
  // leaves it untouched.
  if (intervalFilter) intervalFilter->OnShow();
}

void GameOverWindow::GiveResult(int type, int count, bool isFullAdShow) {
  if (_resultGiven) return;
  // Set before the callback, so a call that comes back here from inside it ends at the check
  // above.
  _resultGiven = true;
  // The window may stay a moment longer (until the next round starts); it
  // takes no more taps.
  SetTouchable(false);
  if (OnGameOverDialogClick) OnGameOverDialogClick(type, count, isFullAdShow);
}

// ---------------------------------------------------------------- tutorial pointer

void GameOverWindow::ShowGuide() {
  // The timer has fired, so its handle is dropped first. The conditions are checked again because
  // the window may have answered during the delay.
  _guideDelayTimer = {};
  if (_guideLayer || _resultGiven || !_againBtn || !isShowing()) return;
  gui::Root* root = gui::Root::Instance();
  gui::Owned<UI::Game::Guide::GuideLayer> layer = UI::Game::Guide::GuideLayer::Create("gameOverGuide", root);
  if (!layer) return;
  UI::Game::Guide::GuideLayer* shown = root->AddChild(std::move(layer));
  shown->SetXY(0, 0);
  if (auto* title = dynamic_cast<gui::Component*>(shown->FindChild("title"))) {
    if (gui::Controller* state = title->FindController("state")) state->SetSelectedIndex(0);
  }
  // The layer sits at 0,0 of the root, so the button's rectangle is given in root coordinates.
  shown->PointAtRoot(UI::Game::Guide::RootRectOf(_againBtn));
  // Only takes the pointer away; it does not count as a press of "again".
  if (gui::Object* btn = shown->FindChild("btn")) btn->onClick().Add([this] { RemoveGuide(); }, shown);
  _guideLayer = shown->handleAs<UI::Game::Guide::GuideLayer>();
  Sdk::SdkMgr::Instance().Statics512(SdkConst::S_GUIDE, "g_3");
}

// Can be called at any time, with or without a pointer: both buttons, OnHide and the pointer's own
// button do so. Disposing the timer matters as much as removing the layer, since a press during
// the delay would otherwise be followed by a late pointer.
void GameOverWindow::RemoveGuide() {
  if (UI::Game::Guide::GuideLayer* layer = _guideLayer.get()) layer->Dispose();
  _guideLayer = {};
  _guideDelayTimer.Dispose();
}

// ---------------------------------------------------------------- statistics

void GameOverWindow::SendLevelUp() const {
  // Each record may be absent; its figures are then sent as zero, so the event always carries the
  // same keys.
  Data::DataMgr& data = Data::DataMgr::Instance();
  const Data::GameData* game = data.Game;
  const Data::RewardData* reward = data.Reward;
  const Data::IphonePuzzleData* puzzle = data.IphonePuzzleData;
  const Sdk::StringPairs expands{
      {"g_level", std::to_string(game ? game->totalPlayTime : 0)},
      {"g_game_time", fmt::format("{}", Sdk::SdkTimeMgr::GetGameTime())},
      {"g_cash", reward ? reward->GetDollarStr() : Other::Utils::DollarValueToStr(int64_t{0})},
      {"g_coin", std::to_string(reward ? reward->gold : 0)},
      {"g_amazon", reward ? reward->GetAmazonCardStr() : "0"},
      {"g_iphone", std::to_string(puzzle ? puzzle->Count() : 0)},
      {"g_bingocard", std::to_string(game ? game->totalCostBingoCard : 0)},
      {"g_ad_rewards_all", std::to_string(Sdk::SdkMgr::Instance().GetAdTimes())},
  };
  Sdk::SdkMgr::Instance().Statics513(SdkConst::G_LEVEL_UP, "", "", &expands);
}

// Reports the card count the window was built with, not AgainCount, which is 2 in the tutorial
// stage whatever that count was.
void GameOverWindow::RoundStatistic(const std::string& eventName) const {
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  const Sdk::StringPairs expands{{"g_level_start", std::to_string(game ? game->totalStartTime : 0)}};
  Sdk::SdkMgr::Instance().Statics512(eventName, std::to_string(_cardCount), "", &expands);
}

}  // namespace UI::Game::Window
