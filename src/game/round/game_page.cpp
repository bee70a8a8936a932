/*
 * Runs one round of bingo from the cards to the moment the page is left. InitWithCard builds and
 * binds the cards, fills the ball pool and then shows a guide or the ready animation. StartGame
 * starts a coroutine on the given behaviour that draws a ball, raises OnNewBallDrop for the grids,
 * waits and repeats until the balls run out or the round is ended. Holds and modal windows stop
 * the next draw without ending the routine. ExitGame and disposal share one Cleanup, guarded by
 * _exited, which the delayed start steps test as well before they act.
 */
#include "game/round/game_page.h"

#include <algorithm>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/timer_manager.h"
#include "game/game_imports.h"
#include "game/logic/guide_stage.h"
#include "game/main/header_nav_bar.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_items.h"
#include "game/util/common_util.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/transition.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game {

namespace Event = Constant::Event;
using Tavel::CallBackFunc;
using Tavel::EventManager;
using Tavel::TimerManager;

namespace {
constexpr const char* kPackage = "game";
// Room between the cards and the power-up bar.
constexpr float kCardsBottomGap = 16;
constexpr const char* kJumpTag = "GamePage Jump";
// The cash-out reminder stands at the top bar's dollar counter moved by
// this. Its pill keeps this far from the screen's edge and (with room for
// its pulse) from the balls and cards, and shrinks no further than this.
constexpr float kJumpAlertOffsetX = 150;
constexpr float kJumpAlertOffsetY = 60;
constexpr float kJumpAlertMargin = 12;
constexpr float kJumpAlertGap = 8;
constexpr float kJumpAlertMinScale = 0.9f;

void SelectPage(gui::Component* holder, const char* controller, int page) {
  if (!holder) return;
  if (gui::Controller* c = holder->FindController(controller)) c->SetSelectedIndex(page);
}
}  // namespace

GamePage::GamePage() = default;

GamePage::~GamePage() = default;

// ---------------------------------------------------------------- set-up

void GamePage::OnConstructed() {
  _slotHolder = GetChildAs<gui::Component>("slot_holder");
  if (auto* ballContainer = GetChildAs<gui::Component>("ball_container")) {
    _ballContainer = ballContainer;
    const int notch = Sdk::SdkMgr::Instance().GetNotchScreen();
    if (notch > 0) ballContainer->SetY(ballContainer->y() + static_cast<float>(notch));
    _ballList = ballContainer->GetChildAs<gui::List>("list");
    _bigBallCom = ballContainer->GetChildAs<gui::Component>("big_container");
    _ballLeftTxt = ballContainer->GetChildByPath("ball_left/ballLeft_txt");
    if (_ballLeftTxt) _ballLeftTxt->SetText(std::to_string(BallMax));
  }
  _mainSingleList = GetChildAs<gui::List>("container_mid");
  _mainMoreList = GetChildAs<gui::List>("container_mid_2");
  // Read before LayoutCards moves the list, which places it relative to this; taking it later
  // would start from an already shifted position.
  if (_mainMoreList) _cardsTop = _mainMoreList->y();
  _gameItems = GetChildAs<GameItems>("game_items");
  if (_gameItems) _gameItems->GetGameItem = [this] { return GetGameItem(); };
  _headerNav = GetChildAs<UI::Main::HeaderNavBar>("nav_bar");
  if (_headerNav) _headerNav->SetGameMode([this] { OnCloseClick(); });
  // Needs _headerNav and _slotHolder, so it comes after both lookups.
  MakeJumpAlert();
  _topLayer = GetChildAs<gui::Component>("top_layer");
  _switchCom = GetChildAs<gui::Button>("switch");
  if (_switchCom) _switchCom->onClick().Add([this] { OnSwitchClick(); }, this);
  if (gui::Object* test = FindChild("testBtn")) {
    test->SetVisible(Sdk::SdkMgr::Instance().NeedLog());
    test->onClick().Add([] { Imports().OpenTestModeWindow(); }, this);
  }
  AddEvent();
}

void GamePage::MakeJumpAlert() {
  isJumpReady = true;
  // The reminder comes with the cash-out side's package; without it the
  // page simply has none.
  if (!gui::Package::IsLoaded("Coupon")) return;
  gui::Owned<gui::Object> alert = gui::Package::CreateObject("Coupon", "couponFloatMain");
  if (!alert) return;
  alert->SetVisible(false);
  const UI::Main::Vector3 dollar = _headerNav ? _headerNav->GetDollarPos() : UI::Main::Vector3{};
  alert->SetXY(dollar.x + kJumpAlertOffsetX, dollar.y + kJumpAlertOffsetY);
  // Under the slot machine and the top layer: neither the machine nor a
  // guide is ever covered by it.
  const int below = _slotHolder ? GetChildIndex(_slotHolder) : -1;
  _jumpAlert = below >= 0 ? AddChildAt(std::move(alert), below) : AddChild(std::move(alert));
}

void GamePage::PlaceJumpAlert() {
  gui::Component* alert = _jumpAlert ? _jumpAlert->asComponent() : nullptr;
  gui::Object* pill = alert ? alert->FindChild("pill") : nullptr;
  if (!pill) return;
  // The reminder stays by the top bar's dollar counter, where its pill
  // would cover the pieces counter and the balls left. The pill draws in
  // the free room instead: the band between the balls and the cards, else
  // the column beside the cards (below the test button when it shows).
  const float w = pill->width(), h = pill->height();
  const float top = _ballContainer ? _ballContainer->y() + _ballContainer->height() : _cardsTop;
  float cardsTop = _cardsTop, cardsLeft = kJumpAlertMargin, cardsRight = width() - kJumpAlertMargin;
  // These read the list after LayoutCards has moved and scaled it, so GenerateCard calls that
  // first. The defaults above serve when there are no cards.
  if (_mainMoreList && !_cardList.empty()) {
    cardsTop = _mainMoreList->y();
    cardsLeft = _mainMoreList->x();
    cardsRight = _mainMoreList->x() + _mainMoreList->width() * _mainMoreList->scaleX();
  }
  // With the balls ending at 300 and the cards starting at 400 the band is 100 - 16 = 84. A pill
  // 90 high fits at 84 / 90, about 0.93, and goes to y 308, in the middle of the gap; one 100 high
  // would need 0.84 and takes the other branch.
  const float band = cardsTop - top - 2 * kJumpAlertGap;
  float scale = 1, x = kJumpAlertMargin, y = top + kJumpAlertGap;
  if (band >= kJumpAlertMinScale * h) {
    scale = std::min(1.0f, band / h);
    x = std::max(kJumpAlertMargin, cardsLeft);  // in line with the cards
    y = top + (cardsTop - top - h * scale) / 2;
  } else {
    // On a page 720 wide with the cards ending at 600, the column is 720 - 12 - 600 - 8 = 100. A
    // pill 125 wide is scaled by 0.8 and starts at x 608, one gap right of the cards.
    const float column = width() - kJumpAlertMargin - cardsRight - kJumpAlertGap;
    scale = std::clamp(column / w, kJumpAlertMinScale * 0.8f, 1.0f);
    x = width() - kJumpAlertMargin - w * scale;
    y = cardsTop + kJumpAlertGap;
    const gui::Object* test = FindChild("testBtn");
    // The button counts only when it shows, shares some width with the pill and begins above the
    // pill's lower edge.
    if (test && test->visible() && test->x() < x + w * scale && x < test->x() + test->width() &&
        test->y() < y + h * scale)
      y = std::max(y, test->y() + test->height() + kJumpAlertGap);
  }
  pill->SetScale(scale);
  // The pill is a child of the reminder, so the page position is turned into the reminder's own:
  // page x 608 under a reminder at 400 becomes 208.
  pill->SetXY(x - alert->x(), y - alert->y());
}

void GamePage::OnUpdate() {
  if (!Util::CommonUtil::isFunOpen()) return;
  _second += engine::Time::deltaTime();
  if (_second < 1.0f) return;
  // Taking off a second instead of clearing keeps the remainder: 1.02 becomes 0.02, so the checks
  // don't drift later.
  _second -= 1.0f;
  gui::Ref<gui::Object> alert = _jumpAlert ? _jumpAlert->handle() : gui::Ref<gui::Object>();
  Imports().OnJumpAlertCheck(
      isJumpReady, kJumpTag,
      [alert] {
        if (gui::Object* a = alert.get()) a->SetVisible(true);
      },
      [alert] {
        if (gui::Object* a = alert.get()) a->SetVisible(false);
      });
}

void GamePage::AddEvent() {
  if (_listening) return;
  _listening = true;
  EventManager::AddListener(Event::OnGameItemTrigger, CallBackFunc(this, &GamePage::OnGameItemTrigger));
  EventManager::AddListener(Event::OnGameItemEnd, CallBackFunc(this, &GamePage::OnGameItemEnd));
  EventManager::AddListener(Event::OnBingo, CallBackFunc(this, &GamePage::OnBingo));
  EventManager::AddListener(Event::OnBingoTrigger, CallBackFunc(this, &GamePage::OnBingoTrigger));
  EventManager::AddListener(Event::OnTriggerSlot, CallBackFunc(this, &GamePage::ShowSlot));
  EventManager::AddListener(Event::OnCardItemCoverSuc, CallBackFunc(this, &GamePage::OnCardItemCoverSuc));
  EventManager::AddListener(Event::OnPassGame, CallBackFunc(this, &GamePage::OnPassGame));
  EventManager::AddListener(Event::PauseGame, CallBackFunc(this, &GamePage::PauseGame));
  EventManager::AddListener(Event::ResumeGame, CallBackFunc(this, &GamePage::ResumeGame));
  _ballGenerator.AddEvent();
  _gameRewardMgr.AddEvent();
}

void GamePage::RemoveEvent() {
  if (!_listening) return;
  _listening = false;
  EventManager::RemoveListenersOf(this);
  _ballGenerator.RemoveEvent();
  _gameRewardMgr.RemoveEvent();
}

// ---------------------------------------------------------------- a round

void GamePage::InitWithCard(engine::Behaviour* behaviour, int count) {
  if (count != 1 && count != 2 && count != 4)
    engine::Log::Warning("GamePage: a round of {} cards; played as {}", count, count <= 1 ? 1 : count == 2 ? 2 : 4);
  // The tutorial's stage moves on at the start of every round.
  BingoGuideMgr::AddGuideStage();
  BingoGuideMgr::InitGuideStageBallList();
  // Read after the advance, so it is the stage of this round and not of the last one.
  const GuideStage stage = BingoGuideMgr::GetGuideStage();

  _isDoubleMode = count > 2;
  if (_switchCom) _switchCom->SetVisible(_isDoubleMode);
  SelectPage(this, "double", _isDoubleMode ? 1 : 0);
  if (_gameItems) {
    _gameItems->SetVisible(stage != GuideStage::GuideStageOne);
    _gameItems->_stepProgress = count <= 1   ? GameItems::OneStepProgress
                                : count == 2 ? GameItems::TwoStepProgress
                                             : GameItems::FourStepProgress;
  }
  SelectPage(this, "mode", 1);
  GenerateCard(count);
  _behaviour = behaviour ? behaviour->handle() : engine::Ref<engine::Behaviour>();

  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (stage == GuideStage::GuideStageTwo) {
    TimerManager::Once(kGuideDelay, [this] { ShowTwoStageGuide(); }, false, this).Start();
  } else if (_isDoubleMode && bingo && bingo->isFirstFourCardMode) {
    TimerManager::Once(kGuideDelay, [this] { ShowFourCardGuide(); }, false, this).Start();
  } else {
    ShowReadyGo();
  }
}

void GamePage::GenerateCard(int count) {
  _cardList.clear();
  // A round of 4 gives two cards, each with a front and a back; Init gives them grids 1 and 3,
  // then 2 and 4.
  const int cards = count <= 1 ? 1 : 2;
  for (int i = 1; i <= cards; ++i) {
    gui::Owned<BingoCard> card = gui::Package::CreateObjectAs<BingoCard>(kPackage, "card");
    if (!card) {
      engine::Log::Error("GamePage: no game/card; the round has {} cards", _cardList.size());
      break;
    }
    card->SetName("card" + std::to_string(i));
    card->Init(i, cards == 1 ? 1 : count, _isDoubleMode);
    BingoCard* shown = _mainMoreList ? _mainMoreList->AddChild(std::move(card)) : AddChild(std::move(card));
    _cardList.push_back(shown);
  }
  // The pool is made from bound grids, so the loop has to be finished.
  _ballGenerator.InitBallPool(PoolGrids());
  // Counts grids, not cards: two cards in double mode give 4. GetBallTimeInterval picks the pace
  // by it.
  _cardCount = static_cast<int>(_cardList.size()) * (_isDoubleMode ? 2 : 1);
  LayoutCards();
  PlaceJumpAlert();
}

void GamePage::LayoutCards() {
  gui::List* list = _mainMoreList;
  if (!list || _cardList.empty()) return;
  list->LayoutNow();
  const gui::Size content = list->contentSize();
  list->SetSize(content.width, content.height);
  float bottom = height();
  if (_gameItems) bottom = _gameItems->y() - kCardsBottomGap;
  // The lower limit of 1 keeps the room positive, and the one below keeps the division defined.
  // With 600 of room, cards 800 high are scaled by 0.75, while cards 500 high stay at 1 and get 50
  // above and below.
  const float room = std::max(1.0f, bottom - _cardsTop);
  const float scale = std::min(1.0f, room / std::max(1.0f, content.height));
  list->SetScale(scale);
  // Centred in the room between the balls and the power-up bar.
  list->SetXY((width() - content.width * scale) / 2, _cardsTop + (room - content.height * scale) / 2);
}

std::vector<GridCells> GamePage::PoolGrids() const {
  std::vector<GridCells> grids;
  for (const BingoCard* card : _cardList) {
    // Init leaves the backs unbound outside double mode, and the test drops them. In double mode
    // the order is grid 1, 3, 2, 4.
    if (card->frontGrid() && card->frontGrid()->isBindData()) grids.push_back(card->frontGrid()->cells());
    if (card->backGrid() && card->backGrid()->isBindData()) grids.push_back(card->backGrid()->cells());
  }
  return grids;
}

std::vector<CardGrid*> GamePage::Grids() const {
  std::vector<CardGrid*> grids;
  for (const BingoCard* card : _cardList) {
    if (card->frontGrid() && card->frontGrid()->isBindData()) grids.push_back(card->frontGrid());
    if (card->backGrid() && card->backGrid()->isBindData()) grids.push_back(card->backGrid());
  }
  return grids;
}

void GamePage::ShowReadyGo() {
  if (_exited) return;
  SelectPage(_topLayer, "c1", 1);
  gui::Owned<gui::Component> ready = gui::Package::CreateObjectAs<gui::Component>(kPackage, "ready");
  Util::SoundUtil::ReadyGo();
  Util::VibrateUtil::VibrateHeavy();
  GameStatistic("s_ready");
  gui::Ref<GamePage> self = handleAs<GamePage>();
  // Runs at the end of the animation, or at once when a piece of it is missing, so the round goes
  // on either way. The page may have been left meanwhile, hence the tests.
  auto done = [self] {
    GamePage* page = self.get();
    if (!page || page->_exited) return;
    SelectPage(page->_topLayer, "c1", 0);
    if (gui::Object* shown = page->_topLayer ? page->_topLayer->FindChild("ready") : nullptr) shown->Dispose();
    // Brings in the reward icons of the grids, before the first ball.
    EventManager::TriggerEvent(Event::OnGameReadyGoFinish);
    if (BingoGuideMgr::GetGuideStage() == GuideStage::GuideStageOne) {
      page->ShowOneStageGuide();
    } else {
      // The timer can use the bare page because Cleanup cancels the page's timers.
      TimerManager::Once(kStartDelay, [page] { page->StartGame(); }, false, page).Start();
    }
  };
  gui::Transition* come = ready ? ready->FindTransition("come") : nullptr;
  if (!ready || !_topLayer || !come) {
    done();
    return;
  }
  ready->SetName("ready");
  ready->SetTouchable(false);
  gui::Component* shown = _topLayer->AddChild(std::move(ready));
  shown->Center();
  come->Play(done);
}

void GamePage::StartGame() {
  // A second call while the round runs would start a second draw routine.
  if (_isGameStar || _exited) return;
  _isGameOver = false;
  _isGameStar = true;
  StartBallRoutine();
}

void GamePage::StartBallRoutine() {
  engine::Behaviour* behaviour = _behaviour.get();
  if (!behaviour) {
    engine::Log::Error("GamePage: no behaviour to run the draw on");
    return;
  }
  // The routine runs on the behaviour, which may outlast the page, so the handle is kept for
  // Cleanup to stop it.
  _ballRoutine = behaviour->StartCoroutine(BallRoutine());
}

void GamePage::StopBallRoutine() {
  if (engine::Behaviour* behaviour = _behaviour.get(); behaviour && _ballRoutine)
    behaviour->StopCoroutine(_ballRoutine);
  _ballRoutine = {};
}

bool GamePage::IsRoundPaused() const {
  if (_holds.IsHeld()) return true;
  return gui::Root::Instance()->HasAnyModalWindow();
}

int GamePage::GetBallTimeInterval() const {
  // Comes first: the wait after the last ball is the same for 1, 2 and 4 grids. The count has
  // already gone up when this is asked.
  if (_ballCount == _ballMax) return LastBallTimeInterval;
  if (_cardCount == 2) return TwoCardBallTimeInterval;
  if (_cardCount == 4) return FourCardBallTimeInterval;
  return OneCardBallTimeInterval;
}

// Paused frames draw nothing but test the loop's condition again. When the round is ended during a
// pause, the loop is left and the second wait holds OnGameOver back until the pause is over.
engine::Routine GamePage::BallRoutine() {
  while (_ballCount < _ballMax && !_isGameOver) {
    if (IsRoundPaused()) {
      co_await engine::NextFrame();
      continue;
    }
    GenerateBallInternal();
    // The wait runs on through a pause; only the next draw is held.
    co_await engine::WaitForSeconds(GetBallTimeInterval());
  }
  while (IsRoundPaused()) co_await engine::NextFrame();
  OnGameOver();
}

void GamePage::SetBallLook(gui::Component* ball, const BallGenerator::Ball& meta) const {
  ball->SetText(std::to_string(meta.number));
  if (gui::Controller* group = ball->FindController("group")) group->SetSelectedPage(meta.GetGroup());
  SelectPage(ball, "type", meta.isMustHitBallStyle ? 1 : 0);
}

gui::Component* GamePage::GenerateBallInternal() {
  // The list trails the big ball by one: a number joins it only when the next is drawn, and the
  // first draw adds nothing.
  if (_lastBallMeta && _ballList) {
    if (gui::Owned<gui::Component> old = gui::Package::CreateObjectAs<gui::Component>(kPackage, "ball")) {
      SetBallLook(old.get(), *_lastBallMeta);
      old->SetTouchable(false);
      _ballList->AddChildAt(std::move(old), 0);
    }
  }
  const BallGenerator::Ball ball = _ballGenerator.GetBall(_isShowAddBallWindow);
  gui::Component* big = nullptr;
  if (gui::Owned<gui::Component> bigBall = gui::Package::CreateObjectAs<gui::Component>(kPackage, "bigBall")) {
    SetBallLook(bigBall.get(), ball);
    bigBall->SetPivot(0.5f, 0.5f);
    bigBall->SetTouchable(false);
    if (_bigBallCom) {
      // Drops the previous big ball, so the pointer this method returns holds only until the next
      // draw.
      _bigBallCom->RemoveChildren();
      big = _bigBallCom->AddChild(std::move(bigBall));
      if (gui::Transition* come = big->FindTransition("come")) come->Play();
    }
  }
  Util::SoundUtil::BingoBall(ball.number);
  // Goes up before the label, the event and the ad test, which need this ball counted: after the
  // first of 27 balls the label reads 26 and the event carries index 1.
  _ballCount += 1;
  if (_ballLeftTxt) _ballLeftTxt->SetText(std::to_string(_ballMax - _ballCount));
  // Extra balls go on after the round's 27.
  const int index = _ballCount + (_ballMax < BallMax ? BallMax : 0);
  // In an extra draw, with a _ballMax below 27, the second ball carries index 29.
  EventManager::TriggerEvent(Event::OnNewBallDrop, BallDrop{ball.number, index});
  if (!_isShowAddBallWindow && _ballCount >= _ballMax - 1) {
    Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  }
  _lastBallMeta = ball;
  return big;
}

void GamePage::Update() {
  ++_updateCount;
  if (_slot && !_exited) _slot->Update(engine::Time::deltaTime());
}

// ---------------------------------------------------------------- cards

void GamePage::OnSwitchClick() {
  if (!_isDoubleMode) return;
  for (BingoCard* card : _cardList) card->TurnCard();
  // The cards turn together, so the first speaks for both. The labels name the grids now shown, 1
  // and 2 or 3 and 4.
  const bool front = _cardList.empty() || _cardList.front()->IsFront();
  if (_switchCom) {
    if (gui::Object* top = _switchCom->FindChild("card_top")) top->SetText(front ? "1" : "3");
    if (gui::Object* bottom = _switchCom->FindChild("card_bottom")) bottom->SetText(front ? "2" : "4");
  }
  Sdk::SdkMgr::Instance().Statics512("c_flip");
}

// ---------------------------------------------------------------- pauses

void GamePage::PauseGame(const std::any&) { _holds.PrizePaused(); }

void GamePage::ResumeGame(const std::any&) { _holds.PrizeResumed(); }

// Only flags the end: BallRoutine sees it after the wait in progress, so OnGameOver does not run
// inside this event.
void GamePage::OnPassGame(const std::any&) { _isGameOver = true; }

// ---------------------------------------------------------------- leaving

void GamePage::CancelRoundTimers() {
  if (!TimerManager::HasInstance()) return;
  TimerManager* timers = TimerManager::Instance();
  timers->CancelOwnerTimers(this);
  // The bar's timers carry its own tag, and its delayed trigger must not fire once the round has
  // been left.
  if (_gameItems) timers->CancelOwnerTimers(_gameItems);
  _resumeTimer = {};
}

void GamePage::Cleanup() {
  // The machine's view is taken out of its parent and handed back to _slotView, so it does not go
  // with the parent's children and OnDispose can free it itself.
  if (gui::Component* shown = _slotShown.get()) {
    if (gui::Component* parent = shown->parent()) {
      gui::Owned<gui::Object> view = parent->RemoveChild(shown);
      _slotView.reset(static_cast<gui::Component*>(view.release()));
    }
  }
  _slotShown = {};
  // A round left with its machine up lets the lucky package go on.
  HoldLuckyPackage(false);
  KillSlide();
  CancelRoundTimers();
  _slot.reset();
  StopBallRoutine();
  RemoveEvent();
  for (const gui::Ref<gui::Object>& icon : _flyingIcons)
    if (gui::Object* obj = icon.get()) obj->Dispose();
  _flyingIcons.clear();
  _holds.RoundLeft();
}

void GamePage::ExitGame(int type, int cardCount, bool isFullAdShow) {
  if (_exited) {
    engine::Log::Warning("GamePage: the round was left already");
    return;
  }
  // Set before Cleanup, so a step set off during it already finds the round left.
  _exited = true;
  Cleanup();
  // Stays last: the callback may dispose the page, and no member is touched after it.
  if (OnGameOverAction) OnGameOverAction(type, cardCount, isFullAdShow);
}

void GamePage::OnDispose() {
  // A page that goes without ExitGame leaves nothing running either.
  if (!_exited) {
    // After ExitGame the cleanup has been done; without it the round is cleaned up here, and
    // OnGameOverAction is not called.
    _exited = true;
    Cleanup();
  }
  _slotView.reset();
  gui::Component::OnDispose();
}

}  // namespace UI::Game
