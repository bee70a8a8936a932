#pragma once
// The slot machine as the round page's slot: the machine's component, its
// reward handler, and the page's frame driving the reels.
#include <memory>

#include "game/round/round_slot.h"
#include "platform/ui/object.h"

namespace UI::Slot {

class SlotMain;
class SlotRewardHelper;

class SlotRoundSlot : public UI::Game::RoundSlot {
 public:
  explicit SlotRoundSlot(UI::Game::RoundSlotContext context);
  ~SlotRoundSlot() override;

  // "slotMain" of "slot" with its backdrop sized to the screen, and the
  // reward handler bound to it.
  gui::Owned<gui::Component> CreateView() override;
  void StartSpin(int ballCount, int ballMax, bool isOuter) override;
  void Update(float deltaTime) override;

  SlotMain* slotMain() const { return _slotMain.get(); }
  SlotRewardHelper* helper() const { return _helper.get(); }

 private:
  UI::Game::RoundSlotContext _context;
  gui::Ref<SlotMain> _slotMain;
  std::unique_ptr<SlotRewardHelper> _helper;
};

}  // namespace UI::Slot
