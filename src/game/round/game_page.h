#pragma once
// The round page, bound to "ui://game/game": one bingo round on one, two or
// four grids. The main scene makes a page for every round, sets
// OnGameOverAction, calls InitWithCard and shows it; the page leaves
// through ExitGame, after which the main scene disposes it.
//
// The page owns the round's ball draw, power-up chooser and reward tally;
// it makes the cards, runs the ball routine on the main scene's behaviour,
// holds the draw around bingos, power-ups and dialogs (one flag per
// source, see RoundPause), hands each bingo to the slot machine and ends
// the draw after the last ball or once every grid has its three bingos.
//
// Lifetime: the page's event subscriptions, its one-shot timers (tagged
// with the page) and its ball routine end in ExitGame, or at disposal when
// the page goes without it; timers of other screens are left alone.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/game_reward_mgr.h"
#include "framework/timer.h"
#include "game/logic/ball_generator.h"
#include "game/logic/game_item.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/item_data.h"
#include "game/round/ball_max.h"
#include "game/round/round_pause.h"
#include "game/round/round_slot.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/list.h"
#include "platform/ui/text_field.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Game {

class BingoCard;
class CardGrid;
class GameItems;

// (type, cardCount, isFullAdShow): type 0 home, else play again with
// cardCount cards; isFullAdShow: a full-screen advertisement was shown.
using OnGameOverDialogClick = std::function<void(int type, int cardCount, bool isFullAdShow)>;

class GamePage : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://game/game";
  static constexpr int BallMax = RoundBallMax;
  static constexpr int OneCardBallTimeInterval = 4;
  static constexpr int TwoCardBallTimeInterval = 5;
  static constexpr int FourCardBallTimeInterval = 6;
  static constexpr int LastBallTimeInterval = 7;
  static constexpr float kStartDelay = 1.0f;       // ready animation -> first ball
  static constexpr float kGuideDelay = 0.8f;       // round start -> a guide
  static constexpr float kSlotResumeDelay = 1.0f;  // slot machine closed -> next ball
  static constexpr float kSlotStepSeconds = 0.25f;
  static constexpr float kSlotHideSeconds = 1.0f;
  static constexpr float kSlotHideY = -4500;
  static constexpr float kItemFlySeconds = 0.5f;

  GamePage();
  ~GamePage() override;

  // Starts the round: count 1, 2 or 4 cards.
  void InitWithCard(engine::Behaviour* behaviour, int count);
  // Each frame while the round page is shown: the slot machine's reels.
  void Update();
  // Leaves the page: the round's timers, routine and subscriptions end,
  // then OnGameOverAction(type, cardCount, isFullAdShow).
  void ExitGame(int type, int cardCount, bool isFullAdShow);
  // Slides the slot machine out (the slot machine's hide delegate).
  void HideSlot(bool isResume);
  // The power-up bar's delegate: the next power-up, or none.
  std::optional<GameItemMeta> GetGameItem();

  // "PauseGame" / "ResumeGame" of the prize windows: the prize flag only.
  void PauseGame(const std::any& obj);
  void ResumeGame(const std::any& obj);

  OnGameOverDialogClick OnGameOverAction;

  // --- state, for the game's tools and tests
  // The draw is held now (a flag of any source, or a modal window).
  bool IsRoundPaused() const;
  const RoundPause& pause() const { return _pause; }
  int ballCount() const { return _ballCount; }
  int ballMax() const { return _ballMax; }
  int cardCount() const { return _cardCount; }
  bool isDoubleMode() const { return _isDoubleMode; }
  bool isGameOver() const { return _isGameOver; }
  bool isGameStar() const { return _isGameStar; }
  bool hasExited() const { return _exited; }
  int totalBingoCount() const { return _totalBingoCount; }
  int totalItemTriggerCount() const { return _totalItemTriggerCount; }
  // The power-up under way (triggered, not yet ended on every grid).
  const std::optional<GameItemMeta>& runningItem() const { return _runningItem; }
  size_t waitingItemCount() const { return _waitingItems.size(); }
  const std::vector<BingoCard*>& cards() const { return _cardList; }
  GameItems* gameItems() const { return _gameItems; }
  BallGenerator& ballGenerator() { return _ballGenerator; }
  const Data::GameRewardMgr& gameRewardMgr() const { return _gameRewardMgr; }
  const std::optional<BallGenerator::Ball>& lastBall() const { return _lastBallMeta; }
  bool isBallRoutineRunning() const { return _ballRoutine.IsRunning(); }
  // Frames the main scene drove this page (Update calls).
  int updateCount() const { return _updateCount; }
  // The cash-out reminder by the dollar counter, when its package is there.
  gui::Object* jumpAlert() const { return _jumpAlert; }
  // The slot machine helper, once a bingo made it.
  RoundSlot* slot() const { return _slot.get(); }
  // Every grid of the round in the ball pool's order (fronts before backs).
  std::vector<CardGrid*> Grids() const;
  // The seconds the draw waits after a ball: 7 after the last of a phase.
  int GetBallTimeInterval() const;

 protected:
  void OnConstructed() override;
  void OnDispose() override;
  // Once a second the jump rules show or hide the cash-out reminder.
  void OnUpdate() override;

 private:
  void MakeJumpAlert();
  void PlaceJumpAlert();
  // --- set-up and the draw (game_page.cpp)
  void AddEvent();
  void RemoveEvent();
  void GenerateCard(int count);
  void LayoutCards();
  void ShowReadyGo();
  void StartGame();
  engine::Routine BallRoutine();
  void StartBallRoutine();
  void StopBallRoutine();
  gui::Component* GenerateBallInternal();
  void SetBallLook(gui::Component* ball, const BallGenerator::Ball& meta) const;
  void OnSwitchClick();
  void OnPassGame(const std::any& obj);
  void CancelRoundTimers();
  void Cleanup();
  std::vector<GridCells> PoolGrids() const;

  // --- bingo and the slot machine (game_page_bingo.cpp)
  void OnBingoTrigger(const std::any& obj);
  void OnBingo(const std::any& obj);
  void ShowSlot(const std::any& obj = {});
  void MakeSlot();
  void OnSlotIn();
  // Tells the prize module once that the machine shows (the lucky package
  // freezes) or has gone (it goes on).
  void HoldLuckyPackage(bool hold);
  void OnSlotFinish(bool isResume);
  void KillSlide();

  // --- power-ups (game_page_items.cpp)
  void OnGameItemTrigger(const std::any& obj);
  void OnGameItemEnd(const std::any& obj);
  void RunItem(const GameItemMeta& meta);
  // The next power-up that waited, once none runs and no bingo shows.
  void RunWaitingItem();
  void TriggerItems(const GameItemMeta& meta);
  void TriggerTriple(const GameItemMeta& meta);
  void TriggerReward(const GameItemMeta& meta);
  void TriggerAnyDaub(const GameItemMeta& meta);
  void TriggerMustHit(const GameItemMeta& meta);
  // A card and one of its cells an icon flies to.
  using ItemTarget = std::pair<BingoCard*, ItemData*>;
  void ItemTriggerFly(const GameItemMeta& meta, const std::string& iconURL, const std::vector<ItemTarget>& targets);
  gui::Vec2 ItemIconStart(float size) const;
  float ItemIconSize() const;

  // --- the tutorial's screens (game_page_guide.cpp)
  void ShowOneStageGuide();
  void ShowTwoStageGuide();
  void ShowFourCardGuide();
  void ShowSlotGuideLayer(std::function<void()> callback);
  void OnCardItemCoverSuc(const std::any& obj);
  // --- the end of the draw, the round-over and leaving early
  // (game_page_end.cpp)
  void OnGameOver();
  void ShowFlyBalls(int randomMulValue, std::function<void()> callback);
  void ShowRoundOver();
  void OnRoundOverShown();
  void OnCloseClick();
  void GameStatistic(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& ext = {});

  engine::Ref<engine::Behaviour> _behaviour;
  gui::Component* _bigBallCom = nullptr;
  gui::List* _ballList = nullptr;
  gui::List* _mainSingleList = nullptr;
  gui::List* _mainMoreList = nullptr;
  float _cardsTop = 0;  // the top of the room for the cards
  gui::Button* _switchCom = nullptr;
  gui::Object* _ballLeftTxt = nullptr;
  GameItems* _gameItems = nullptr;
  gui::Component* _topLayer = nullptr;
  gui::Component* _ballContainer = nullptr;
  UI::Main::HeaderNavBar* _headerNav = nullptr;
  std::vector<BingoCard*> _cardList;
  int _cardCount = 0;
  bool _isDoubleMode = false;
  int _ballMax = BallMax;
  int _ballCount = 0;
  bool _isShowAddBallWindow = false;
  BallGenerator _ballGenerator;
  GameItemsGenerator _gameItemsGenerator;
  RoundPause _pause;
  bool _isGameOver = false;
  bool _isGameStar = false;
  int _totalItemTriggerCount = 0;
  int _onReceiveItemEndCount = 0;
  // Power-ups run one at a time: one that comes while another is under way
  // (or while a bingo shows) waits here. Two at once let the later one's
  // marks hide the earlier one's on shared cells and mixed their grids'
  // end reports.
  std::optional<GameItemMeta> _runningItem;
  std::deque<GameItemMeta> _waitingItems;
  // From a found line until its slot machine has closed.
  bool _isBingoShowing = false;
  // Power-ups owed by machines that closed without resuming (their DB or
  // DS): the last one's end resumes the round. Below 0 while a power-up
  // ended before its own machine had finished closing.
  int _slotItemsOwed = 0;
  Data::GameRewardMgr _gameRewardMgr;
  std::optional<BallGenerator::Ball> _lastBallMeta;
  std::unique_ptr<RoundSlot> _slot;
  gui::Owned<gui::Component> _slotView;  // the machine while it is out of the holder
  gui::Ref<gui::Component> _slotShown;   // the machine while it is in the holder
  bool _luckyPackageHeld = false;        // the prize module was told the machine shows
  gui::Component* _slotHolder = nullptr;
  std::shared_ptr<tween::Sequence> _sequence;
  int _totalBingoCount = 0;
  engine::RoutineHandle _ballRoutine;
  std::vector<gui::Ref<gui::Object>> _flyingIcons;
  Tavel::TimerHandle _resumeTimer;
  gui::Ref<gui::Component> _guideLayer;   // the first round's hint while it shows
  Tavel::TimerHandle _oneStageDelayTimer;  // shows that hint
  bool _roundOverShown = false;
  bool isJumpReady = false;  // set at set-up, never changed
  gui::Object* _jumpAlert = nullptr;
  float _second = 0;  // towards the next reminder check
  int _updateCount = 0;
  bool _listening = false;
  bool _exited = false;
};

}  // namespace UI::Game
