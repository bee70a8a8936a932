/*
 * Fits the slot machine to the round page's interface. CreateView must come first: it builds the
 * machine and the helper that handles its rewards. Spins then go through the helper, while frame
 * updates go straight to the machine.
 */
#include "rewards/slot/slot_round_slot.h"

#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"

namespace UI::Slot {

SlotRoundSlot::SlotRoundSlot(UI::Game::RoundSlotContext context) : _context(std::move(context)) {}

SlotRoundSlot::~SlotRoundSlot() = default;

gui::Owned<gui::Component> SlotRoundSlot::CreateView() {
  gui::Owned<SlotMain> made = gui::Package::CreateObjectAs<SlotMain>("slot", "slotMain");
  if (!made) {
    engine::Log::Error("{}no slot/slotMain; the round goes on without the machine", Constant::Slot::TAG);
    // _helper stays null here, which is what makes StartSpin close the slot at once.
    return nullptr;
  }
  made->MakeFullScreen();
  if (gui::Object* bg = made->FindChild("bg")) bg->MakeFullScreen();
  if (gui::Object* n8 = made->FindChildByPath("content/n8")) n8->MakeFullScreen();
  // The caller receives ownership at the end, so only a reference is kept, and Update does nothing
  // once the view is gone.
  _slotMain = made->handleAs<SlotMain>();
  _helper = std::make_unique<SlotRewardHelper>(made.get(), _context.hideSlot, _context.cardCount,
                                               _context.gameRewardMgr, _context.navBar);
  _helper->BindFinishCallback();
  return gui::Owned<gui::Component>(made.release());
}

void SlotRoundSlot::StartSpin(int ballCount, int ballMax, bool isOuter) {
  if (!_helper) {
    // No machine was made: close at once so the round goes on.
    if (_context.hideSlot) _context.hideSlot(true);
    return;
  }
  _helper->StartSpin(ballCount, ballMax, isOuter);
}

void SlotRoundSlot::Update(float deltaTime) {
  if (SlotMain* slot = _slotMain.get()) slot->Update(deltaTime);
}

}  // namespace UI::Slot
