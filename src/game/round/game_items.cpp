/*
 * Counts daubs towards a power-up and hands it to the round when the bar is full. The fill is kept
 * as a number that moves at once, while the shown bar follows it by tween. A full bar asks the
 * GetGameItem callback for a power-up, keeps it in _curItemMeta and starts a timer that triggers
 * it, or leaves it waiting during a bingo. _curItemMeta stays set until OnGameItemCome arrives,
 * and while it is set no second power-up is chosen.
 */
#include "game/round/game_items.h"

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/timer_manager.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/guide_stage.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/tween/tween.h"
#include "platform/ui/tweens.h"
#include "platform/ui/transition.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

namespace Event = Constant::Event;
using Tavel::CallBackFunc;
using Tavel::EventManager;
using Tavel::TimerManager;

namespace {
constexpr int kStateFilling = 0;
constexpr int kStateFull = 1;

// The page of the full bar's "n21" for a power-up.
int ItemPage(int id) {
  switch (id) {
    case GameItemsGenerator::TripleItemId: return 0;
    case GameItemsGenerator::AddGoldItemId: return 1;
    case GameItemsGenerator::MustHitItemId: return 2;
    case GameItemsGenerator::AnyDaubItemId: return 3;
    default: return 0;
  }
}
}  // namespace

void GameItems::OnConstructed() {
  _itemsProgressBar = GetChildAs<gui::ProgressBar>("game_items");
  if (_itemsProgressBar) {
    _itemsProgressBar->SetMax(kFull);
    _itemsProgressBar->SetValue(0);
    _lightCom = _itemsProgressBar->GetChild("light");
    if (_lightCom) _lightCom->SetAlpha(0);
  }
  _stateController = GetController("state");
  _adController = GetController("type");
  if (_adController) _adController->SetSelectedIndex(0);
  _guideController = FindController("guide");
  _maxCom = GetChildAs<gui::Component>("max_bg");
  if (gui::Component* n21 = _maxCom ? _maxCom->GetChildAs<gui::Component>("n21") : nullptr)
    _maxComController = n21->GetController("type");
  _countDownLabel = GetChildByPath("n15/n15");
  if (gui::Object* holder = GetChild("n15")) holder->SetVisible(false);
  EventManager::AddListener(Event::OnCardItemCoverSuc, CallBackFunc(this, &GameItems::OnCardItemCoverSuc));
  EventManager::AddListener(Event::OnGameItemCome, CallBackFunc(this, &GameItems::OnGameItemCome));
}

void GameItems::OnDispose() {
  // Only the bar's own listeners and timers: the round's grids and ball
  // draw keep theirs until they go themselves.
  EventManager::RemoveListenersOf(this);
  if (TimerManager::HasInstance()) TimerManager::Instance()->CancelOwnerTimers(this);
  gui::Component::OnDispose();
}

int GameItems::state() const { return _stateController ? _stateController->selectedIndex() : kStateFilling; }

void GameItems::SetProgress(double value) {
  _progressValue = value;
  if (_itemsProgressBar) {
    // A tween still running would overwrite the value just set.
    tween::Manager::KillTarget(_itemsProgressBar);
    _itemsProgressBar->SetValue(value);
  }
}

void GameItems::TweenBarTo(double value, float seconds) {
  // The number jumps to the target before the tween starts, so quick daubs add up from the true
  // fill and not from where the bar happens to be.
  _progressValue = value;
  gui::ProgressBar* bar = _itemsProgressBar;
  if (!bar) return;
  tween::Manager::KillTarget(bar);
  tween::To([bar] { return static_cast<float>(bar->value()); }, [bar](float v) { bar->SetValue(v); },
            static_cast<float>(value), seconds)
      ->SetEase(tween::Ease::OutQuad)
      .SetTarget(bar)
      .SetLink(bar->lifetime());
}

void GameItems::OnCardItemCoverSuc(const std::any&) {
  // The tutorial's first stage does not fill the bar, which InitWithCard hides as well.
  if (BingoGuideMgr::GetGuideStage() == GuideStage::GuideStageOne) return;
  // A step of 34 gives 34, 68 and 102, so the third daub fills the bar; a step of 50 takes two
  // daubs and 25 takes four.
  const double x = _progressValue + _stepProgress;
  if (x < kFull) {
    Glow();
    TweenBarTo(x, kFillSeconds);
    return;
  }
  if (_curItemMeta) return;
  std::optional<GameItemMeta> meta = GetGameItem ? GetGameItem() : std::nullopt;
  // With no choice the fill is left as it was, so the next daub asks again.
  if (!meta) return;
  _curItemMeta = meta;
  if (_maxComController) _maxComController->SetSelectedIndex(ItemPage(meta->id));
  if (_adController) _adController->SetSelectedIndex(0);
  Util::SoundUtil::ItemShow();
  Util::VibrateUtil::VibrateLight();
  TweenBarTo(x, kFillSeconds);
  if (_maxCom) {
    // The fade-out of the previous power-up may still be running and would go on hiding the panel.
    if (gui::Transition* out = _maxCom->FindTransition("out")) out->Stop(false);
    _maxCom->SetAlpha(1);
  }
  if (_stateController) _stateController->SetSelectedIndex(kStateFull);
  _autoTriggerTimer.Dispose();
  _autoTriggerTimer = TimerManager::Once(kAutoTriggerDelay, [this] { AutoTrigger(); }, false, this);
  _autoTriggerTimer.Start();
}

void GameItems::Glow() {
  // Each daub restarts the two-second hold, so the light stays on through a quick run of daubs.
  _lightTimer.Dispose();
  if (!_lightCom) return;
  gui::tweens::Kill(_lightCom);
  gui::tweens::Fade(_lightCom, 1, kGlowFadeSeconds);
  _lightTimer = TimerManager::Once(
      kGlowHoldSeconds,
      [this] {
        if (_lightCom) gui::tweens::Fade(_lightCom, 0, kGlowFadeSeconds)->SetEase(tween::Ease::OutQuad);
      },
      false, this);
  _lightTimer.Start();
}

void GameItems::AutoTrigger() {
  if (state() == kStateFilling || !_curItemMeta) return;
  if (_guideController) _guideController->SetSelectedIndex(0);
  if (isBingoNow) {
    // _curItemMeta is kept, so TriggerWaitingItem can still raise it later.
    hasWaitingItem = true;
    Sdk::DebugUtils::Log("道具：不触发：isBingoNow={}", isBingoNow);
    return;
  }
  Sdk::DebugUtils::Log("道具：直接触发：isBingoNow={}", isBingoNow);
  RaiseTrigger();
}

void GameItems::TriggerWaitingItem() { RaiseTrigger(); }

void GameItems::RaiseTrigger() {
  if (!_curItemMeta) return;
  // Marked before the event, so a listener already finds the record updated.
  if (Data::GameData* game = Data::DataMgr::Instance().Game) game->isUsedGameItems = true;
  EventManager::TriggerEvent(Event::OnGameItemTrigger, *_curItemMeta);
}

void GameItems::OnGameItemCome(const std::any&) {
  if (_guideController) _guideController->SetSelectedIndex(0);
  _curItemMeta.reset();
  _isStartCountDown = false;
  if (_countDownLabel) _countDownLabel->SetText("0");
  if (_adController) _adController->SetSelectedIndex(0);
  // The fill starts again from nothing at once, even while the full bar
  // still fades, so a daub meanwhile cannot count the old fill twice.
  _progressValue = 0;
  gui::Ref<GameItems> self = handleAs<GameItems>();
  auto empty = [self] {
    GameItems* bar = self.get();
    if (!bar) return;
    if (bar->_stateController) bar->_stateController->SetSelectedIndex(kStateFilling);
    // The target is read when the fade ends and need not be 0: with a step of 50, one daub during
    // the fade leaves the bar at 50.
    bar->TweenBarTo(bar->_progressValue, kEmptySeconds);
    Util::SoundUtil::ItemDismiss();
  };
  // There is a fade only when the full panel shows; otherwise empty runs at once.
  gui::Transition* out = _maxCom && state() == kStateFull ? _maxCom->FindTransition("out") : nullptr;
  if (out)
    out->Play(empty);
  else
    empty();
}

}  // namespace UI::Game
