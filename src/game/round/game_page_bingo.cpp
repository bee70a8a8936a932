// The round page around a bingo: the pause, the slot machine sliding in and
// out, and what follows when it has closed.
#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/timer_manager.h"
#include "game/game_imports.h"
#include "game/main/header_nav_bar.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_items.h"
#include "game/round/game_page.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/tween/tween.h"
#include "platform/ui/tweens.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game {

namespace Event = Constant::Event;
using Tavel::EventManager;
using Tavel::TimerManager;

namespace {
// The holder starts at 0, drops to 74, swings back to -20 and settles at 0. With three steps of
// 0.25 s each, the slide in takes 0.75 s.
constexpr float kSlideY1 = 74;
constexpr float kSlideY2 = -20;
}  // namespace

// The line counts as soon as it is found, before its machine shows, so OnSlotFinish compares a
// total that already includes it.
void GamePage::OnBingoTrigger(const std::any&) {
  if (_gameItems) _gameItems->isBingoNow = true;
  _totalBingoCount += 1;
  // A resume still pending from the last machine must not end this hold.
  _resumeTimer.Dispose();
  _holds.BingoFound();
}

void GamePage::OnBingo(const std::any&) { ShowSlot(); }

// Ends the running sequence and any tween set on the holder itself, so a slide in and a slide out
// never move it at the same time.
void GamePage::KillSlide() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  if (_slotHolder) gui::tweens::Kill(_slotHolder);
}

// Made at the first bingo and kept for later ones. The page owns the view until ShowSlot hands it
// to the holder.
void GamePage::MakeSlot() {
  if (_slot) return;
  RoundSlotContext context;
  context.hideSlot = [this](bool isResume) { HideSlot(isResume); };
  context.cardCount = _cardCount;
  context.gameRewardMgr = &_gameRewardMgr;
  context.navBar = _headerNav;
  _slot = RoundSlots::Create(context);
  _slotView = _slot->CreateView();
  if (_slotView) {
    _slotView->SetName("slotMain");
    _slotView->MakeFullScreen();
  }
}

void GamePage::ShowSlot(const std::any&) {
  if (_exited) return;
  _holds.SlotShown();
  Sdk::SdkMgr::Instance().LoadAd(Sdk::SdkConst::AD_FULL_POSITION);
  HoldLuckyPackage(true);
  MakeSlot();
  if (!_slotHolder) _slotHolder = GetChildAs<gui::Component>("slot_holder");
  gui::Component* holder = _slotHolder;
  // Ownership passes to the holder and _slotView is left empty, so a second call while the machine
  // is in adds nothing. HideSlot takes the view back for the next bingo.
  if (holder && _slotView) _slotShown = holder->AddChild(std::move(_slotView))->handleAs<gui::Component>();
  KillSlide();
  Util::SoundUtil::SlotShow();
  Util::VibrateUtil::VibrateHeavy();
  if (!holder) {
    OnSlotIn();
    return;
  }
  holder->SetXY(0, 0);
  gui::Ref<GamePage> self = handleAs<GamePage>();
  _sequence = tween::NewSequence();
  _sequence->Append(gui::tweens::MoveY(holder, kSlideY1, kSlotStepSeconds)->SetEase(tween::Ease::Linear))
      .Append(gui::tweens::MoveY(holder, kSlideY2, kSlotStepSeconds)->SetEase(tween::Ease::Linear))
      .Append(gui::tweens::MoveY(holder, 0, kSlotStepSeconds)->SetEase(tween::Ease::Linear))
      .AppendCallback([self] {
        if (GamePage* page = self.get()) page->OnSlotIn();
      })
      .SetLink(lifetime());
}

void GamePage::HoldLuckyPackage(bool hold) {
  if (_luckyPackageHeld == hold) return;
  // Set before the call, so a nested call with the same value returns at once.
  _luckyPackageHeld = hold;
  if (hold)
    Imports().PrizeOnSlotShow();
  else
    Imports().PrizeOnSlotHide();
}

void GamePage::OnSlotIn() {
  _sequence.reset();
  if (_exited || !_slot) return;
  // May run later, as the guide's callback, so it checks again that the page has not exited.
  auto spin = [this] {
    if (_exited || !_slot) return;
    _slot->StartSpin(_ballCount, _ballMax, true);
    if (_headerNav) _headerNav->ToggleCloseBtn(false);
  };
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  // A true flag skips the guide. Without game data the guide comes first.
  if (game && game->isShowSlotGuide)
    spin();
  else
    ShowSlotGuideLayer(spin);
}

void GamePage::HideSlot(bool isResume) {
  if (_exited) return;
  KillSlide();
  gui::Ref<GamePage> self = handleAs<GamePage>();
  auto hidden = [self, isResume] {
    GamePage* page = self.get();
    if (!page || page->_exited) return;
    page->_sequence.reset();
    if (gui::Component* shown = page->_slotShown.get()) {
      if (gui::Component* parent = shown->parent()) {
        gui::Owned<gui::Object> view = parent->RemoveChild(shown);
        // Releasing into _slotView moves ownership without destroying the view, which MakeSlot
        // would not make again while _slot exists.
        page->_slotView.reset(static_cast<gui::Component*>(view.release()));
      }
    }
    page->_slotShown = {};
    // The grids take daubs again before the page looks for a further line,
    // so a line found now closes them again for its own machine.
    EventManager::TriggerEvent(Event::OnSlotFinish);
    // The page's memory lasts the frame, even when a listener disposed it.
    page->HoldLuckyPackage(false);
    if (page->IsDisposed() || page->_exited) return;
    page->OnSlotFinish(isResume);
  };
  if (!_slotHolder) {
    hidden();
    return;
  }
  _sequence = tween::NewSequence();
  _sequence->Append(gui::tweens::MoveY(_slotHolder, kSlotHideY, kSlotHideSeconds)->SetEase(tween::Ease::Linear))
      .AppendCallback(hidden)
      .SetLink(lifetime());
}

void GamePage::OnSlotFinish(bool isResume) {
  if (_headerNav) _headerNav->ToggleCloseBtn(true);
  // The answer replaces the argument, and the steps below go by it.
  isResume = _holds.SlotClosed(isResume);
  // The limit grows with the cards: at 3 bingos a card, two cards give 6. This exit starts no
  // resume timer and runs no waiting power-up.
  if (_totalBingoCount >= CardGrid::MaxBingoCount * _cardCount) {
    StopBallRoutine();
    ShowRoundOver();
    return;
  }
  if (isResume) {
    // The first card with a line ends this pass. isBingoNow stays set and power-ups keep waiting
    // until that line's machine closes and this method runs again.
    for (BingoCard* card : _cardList) {
      // A further line that was complete already: its machine follows.
      if (card->CheckBingo()) return;
    }
    _resumeTimer.Dispose();
  }
  if (_holds.BingoDone(isResume)) {
    _resumeTimer = TimerManager::Once(kSlotResumeDelay, [this] { _holds.ResumeDelayOver(); }, false, this);
    _resumeTimer.Start();
  }
  if (_gameItems) {
    _gameItems->isBingoNow = false;
    if (_gameItems->hasWaitingItem) {
      // Cleared before the call, so a wait noted during it is not wiped.
      _gameItems->hasWaitingItem = false;
      _gameItems->TriggerWaitingItem();
    }
  }
  RunWaitingItem();
}

}  // namespace UI::Game
