#include "game/round/round_slot.h"

#include "framework/timer_manager.h"
#include "game/game_imports.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

std::unique_ptr<RoundSlot> RoundSlots::Create(const RoundSlotContext& context) {
  if (std::unique_ptr<RoundSlot> slot = Imports().CreateRoundSlot(context)) return slot;
  engine::Log::Error("GamePage: the slot machine factory made nothing; the round goes on without it");
  return std::make_unique<StandInSlot>(context);
}

StandInSlot::~StandInSlot() {
  if (Tavel::TimerManager::HasInstance()) Tavel::TimerManager::Instance()->CancelOwnerTimers(this);
}

gui::Owned<gui::Component> StandInSlot::CreateView() {
  auto view = gui::MakeObject<gui::Component>();
  view->SetName("slotMain");
  return view;
}

void StandInSlot::StartSpin(int ballCount, int ballMax, bool isOuter) {
  ++_spins;
  Sdk::DebugUtils::Log("BingoInner: slot stand-in, spin {} at ball {}/{} outer={}", _spins, ballCount, ballMax,
                       isOuter);
  // Copied so that the timer's lambda holds its own callback instead of reaching _context through
  // this.
  HideSlot hide = _context.hideSlot;
  Tavel::TimerManager::Once(kCloseDelay, [hide] { if (hide) hide(true); }, false, this).Start();
}

}  // namespace UI::Game
