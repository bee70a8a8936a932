#pragma once
// The power-up bar of the round page, bound to "ui://game/gameItems". Each
// daub fills it by a step (50, 34 or 25 points for one, two or four grids);
// when it is full the round page chooses a power-up, the bar shows it and a
// second later triggers it ("OnGameItemTrigger"), or, while a bingo is
// being shown, keeps it waiting until the slot machine closes. When a
// power-up reaches the grids ("OnGameItemCome") the bar empties.
//
// Listens to "OnCardItemCoverSuc" and "OnGameItemCome" from construction
// until it is disposed; its timers are tagged with the bar.
#include <any>
#include <functional>
#include <optional>

#include "framework/timer.h"
#include "game/logic/game_item.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/progress_bar.h"

namespace UI::Game {

// The round page's choice of the next power-up, or none.
using GetGameItem = std::function<std::optional<GameItemMeta>()>;

class GameItems : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://game/gameItems";
  static constexpr int OneStepProgress = 50;
  static constexpr int TwoStepProgress = 34;
  static constexpr int FourStepProgress = 25;
  static constexpr int CountDownDuration = 10;
  static constexpr double kFull = 100;
  static constexpr float kFillSeconds = 0.5f;
  static constexpr float kEmptySeconds = 0.3f;
  static constexpr float kAutoTriggerDelay = 1.0f;
  static constexpr float kGlowFadeSeconds = 0.2f;
  static constexpr float kGlowHoldSeconds = 2.0f;

  // Raises "OnGameItemTrigger" with the waiting power-up (the round page,
  // when a slot machine closes).
  void TriggerWaitingItem();
  // Sets the bar at once (the tutorial starts a round with it nearly full).
  void SetProgress(double value);

  ::UI::Game::GetGameItem GetGameItem;
  int _stepProgress = OneStepProgress;
  bool isBingoNow = false;
  bool hasWaitingItem = false;

  // The bar's value as the fill goes (the shown bar may still be moving).
  double progress() const { return _progressValue; }
  const std::optional<GameItemMeta>& curItemMeta() const { return _curItemMeta; }
  int state() const;
  gui::ProgressBar* progressBar() const { return _itemsProgressBar; }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void OnCardItemCoverSuc(const std::any& obj);
  void OnGameItemCome(const std::any& obj);
  void Glow();
  void AutoTrigger();
  void TweenBarTo(double value, float seconds);
  void RaiseTrigger();

  gui::ProgressBar* _itemsProgressBar = nullptr;
  gui::Object* _lightCom = nullptr;
  gui::Controller* _stateController = nullptr;
  gui::Controller* _adController = nullptr;
  gui::Controller* _guideController = nullptr;
  gui::Component* _maxCom = nullptr;
  gui::Controller* _maxComController = nullptr;
  gui::Object* _countDownLabel = nullptr;
  bool _isStartCountDown = false;
  std::optional<GameItemMeta> _curItemMeta;
  double _progressValue = 0;
  Tavel::TimerHandle _lightTimer;
  Tavel::TimerHandle _autoTriggerTimer;
};

}  // namespace UI::Game
