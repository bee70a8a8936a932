#pragma once
// The slot machine's reward handler, one per round: starts the spins for
// the round page and routes each result to its claim (the claim overlay, or
// one more spin after an empty result), then has the round page slide the
// machine out.
#include <functional>
#include <memory>

#include "platform/ui/object.h"
#include "rewards/logic/slot_meta.h"

namespace Data {
class GameRewardMgr;
}
namespace UI::Main {
class HeaderNavBar;
}
namespace UI::RandomWin {
class RandomWindowWrapper;
}

namespace UI::Slot {

class SlotMain;
class OneMoreSpinWindow;

// The round page's method that slides the machine out; it resumes the
// round when isResume is true.
using HideSlot = std::function<void(bool isResume)>;

class SlotRewardHelper {
 public:
  // The machine closes this long after its overlay went.
  static constexpr float kHideDelay = 0.5f;

  SlotRewardHelper(SlotMain* slotMain, HideSlot hideSlot, int cardCount, const Data::GameRewardMgr* gameRewardMgr,
                   UI::Main::HeaderNavBar* headerNavBar);
  ~SlotRewardHelper();
  SlotRewardHelper(const SlotRewardHelper&) = delete;
  SlotRewardHelper& operator=(const SlotRewardHelper&) = delete;

  void BindFinishCallback();
  // isOuter: the machine has slid in after a bingo; false: the spin granted
  // after an empty result.
  void StartSpin(int ballCount, int ballMax, bool isOuter);

  HideSlot hideSlot;

  // The claim overlay on the machine now, or null.
  UI::RandomWin::RandomWindowWrapper* overlay() const;

 private:
  void OnSlotFinish(const SlotFinalShowMeta& final);
  void ShowRandomRewardsWindow(const SlotMeta& meta);
  void ShowOneMoreSpin();
  void HideLater(bool isResume);
  // fn, but only while this helper lives.
  template <typename F>
  auto Guard(F fn) const;

  gui::Ref<SlotMain> _slotMain;
  bool _isSpinFromOuter = true;
  int _ballCount = 0;
  int _ballMax = 0;
  int _cardCount = 0;
  const Data::GameRewardMgr* _gameRewardMgr = nullptr;
  UI::Main::HeaderNavBar* _navBar = nullptr;
  gui::Ref<UI::RandomWin::RandomWindowWrapper> _overlay;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace UI::Slot
