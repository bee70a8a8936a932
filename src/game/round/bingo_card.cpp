/*
 * Pairs a front and a back grid under one flip controller and passes calls on to the side they
 * concern. Init binds the grids and keeps their cells by side, and the controller's index decides
 * which side the later queries answer for. The two event handlers lock and unlock daubing on both
 * grids together.
 */
#include "game/round/bingo_card.h"

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "platform/engine/log.h"
#include "platform/ui/controller.h"
#include "platform/ui/transition.h"

namespace UI::Game {

namespace Event = Constant::Event;
using Tavel::CallBackFunc;
using Tavel::EventManager;

void BingoCard::OnConstructed() {
  _cardGroupFront = GetChildAs<CardGrid>("cardGroup_front");
  _cardGroupBack = GetChildAs<CardGrid>("cardGroup_back");
  _turnController = GetController("state");
  // The flip turns around the card's middle.
  SetPivot(0.5f, 0.5f);
  if (_cardGroupFront) _cardGroupFront->setIsOnShow(true);
  EventManager::AddListener(Event::OnBingoTrigger, CallBackFunc(this, &BingoCard::OnBingoTrigger));
  EventManager::AddListener(Event::OnSlotFinish, CallBackFunc(this, &BingoCard::OnSlotFinish));
}

void BingoCard::OnDispose() {
  EventManager::RemoveListenersOf(this);
  gui::Component::OnDispose();
}

// Card 1 plays grids 1 and 3, card 2 grids 2 and 4. Outside double mode _metasDict has no back
// entry.
void BingoCard::Init(int cardIndex, int cardCount, bool isDoubleMode) {
  _metasDict.clear();
  if (_cardGroupFront) {
    const CardIndex front = cardIndex == 1 ? CardIndex::CardOne : CardIndex::CardTwo;
    _metasDict[Front] = _cardGroupFront->BindCardItem(front, cardCount);
  }
  if (isDoubleMode && _cardGroupBack) {
    const CardIndex back = cardIndex == 1 ? CardIndex::CardThree : CardIndex::CardFour;
    _metasDict[Back] = _cardGroupBack->BindCardItem(back, cardCount);
  }
}

// A bingo on the front ends the check, so a line on the back waits for a later call.
bool BingoCard::CheckBingo() {
  if (_cardGroupFront && _cardGroupFront->CheckBingo()) return true;
  return _cardGroupBack && _cardGroupBack->CheckBingo();
}

// The index changes before the flip plays, so IsFront and GetShowCard already answer for the new
// side during the animation.
void BingoCard::TurnCard() {
  if (!_turnController) return;
  const int next = _turnController->selectedIndex() == 0 ? 1 : 0;
  _turnController->SetSelectedIndex(next);
  if (_cardGroupFront) _cardGroupFront->setIsOnShow(next == 0);
  if (_cardGroupBack) _cardGroupBack->setIsOnShow(next != 0);
  if (gui::Transition* flip = FindTransition("flip")) flip->Play();
}

bool BingoCard::IsFront() const { return !_turnController || _turnController->selectedIndex() == 0; }

std::string BingoCard::GetFrontKey() const { return IsFront() ? Front : Back; }

CardGrid* BingoCard::GetShowCard() const { return IsFront() ? _cardGroupFront : _cardGroupBack; }

bool BingoCard::CheckFullBingo() const {
  const CardGrid* shown = GetShowCard();
  return shown && shown->IsFullBingo();
}

void BingoCard::SetDaubDisable(bool disable) {
  if (_cardGroupFront) _cardGroupFront->setIsDaubDisable(disable);
  if (_cardGroupBack) _cardGroupBack->setIsDaubDisable(disable);
}

// Both cards of a round hear the event, so a bingo on one grid locks the other card too.
void BingoCard::OnBingoTrigger(const std::any&) { SetDaubDisable(true); }

void BingoCard::OnSlotFinish(const std::any&) { SetDaubDisable(false); }

}  // namespace UI::Game
