#pragma once
// The slot machine's motion without UI: three reels of the eight symbols
// that start 0, 0.3 and 0.6 s after the spin begins, are ordered to stop
// 2.2 s in, 0.8 s apart, and come to rest on the result's symbols. The
// machine reports exactly one finish per spin, once all three have rested.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/logic/one_shot_schedule.h"
#include "rewards/logic/slot_meta.h"
#include "rewards/logic/slot_random.h"
#include "rewards/logic/spin_strip_model.h"

namespace UI::Slot {

// One reel: item i shows symbol i (Constant::Slot::Texts) from the top.
class SlotReelModel {
 public:
  // Positions from the top, one per symbol; empty: the rest layout.
  SlotReelModel(int slotIndex, float itemSize, std::vector<float> positions = {});

  // Aims at the symbol of that text after deltaTime seconds. A text that is
  // not a symbol is refused (false, logged).
  bool StartSpin(std::string_view targetStr, float deltaTime);
  bool StopSpin(float delayTime, bool autoFixTime = false);
  bool AllowStop() const { return _strip.AllowStop(); }
  void Update(float deltaTime) { _strip.Update(deltaTime); }

  // With the reel's index when it has come to rest.
  std::function<void(int index)> OnSpinFinish;

  int slotIndex() const { return _slotIndex; }
  float ItemSize() const { return _strip.layout().itemSize; }
  float ContainerPositionY() const { return _strip.layout().wrapLine; }
  float TargetCenterY() const { return _strip.layout().restPosition; }
  // The symbol text of item i.
  static std::string_view ItemText(int item);
  // The item nearest the rest position: the one centred at rest.
  int ItemAtRest() const;
  const SpinStripModel& strip() const { return _strip; }
  SpinStripModel& strip() { return _strip; }

 private:
  int _slotIndex;
  SpinStripModel _strip;
};

class SlotMachineModel {
 public:
  static constexpr int ReelCount = 3;
  // A full cycle of the eight symbols at the run-out speed must take less
  // than the stop interval, or a later reel could rest before an earlier
  // one: the item size must stay below this.
  static constexpr float MaxOrderedItemSize =
      0.8f * SpinStripModel::RunOutVelocity / 8.0f;  // StopInterval x 5800 / 8 = 580
  static bool IsItemSizeSound(float itemSize) { return itemSize > 0 && itemSize < MaxOrderedItemSize; }
  // The symbol size the reels of the "slot" package are laid out with.
  static constexpr float LayoutItemSize = 180.0f;

  // random draws the symbols of a result that had to be replaced; null is
  // the engine's. An item size at or above the bound is logged.
  explicit SlotMachineModel(float itemSize, ISlotRandom* random = nullptr);

  // Spins the reels to final's symbols. A result whose texts are not all
  // symbols is replaced by an empty result (logged), so the spin still
  // ends. Refused (false, logged) while a spin is under way.
  bool StartSpin(const SlotFinalShowMeta& final);
  // The machine's timer, then reels 1, 2 and 3.
  void Update(float deltaTime);

  // Each reel as it comes to rest (0, 1, 2), before the machine's finish:
  // the stop sound of that reel.
  std::function<void(int reel)> OnReelStop;
  // Once per spin, with the result, when the last reel has rested. It may
  // start the next spin.
  std::function<void(const SlotFinalShowMeta& final)> OnSlotFinish;

  bool IsSpinning() const { return _spinning; }
  // The current spin's result (as spun, after any replacement).
  const SlotFinalShowMeta& final() const { return _final; }
  SlotReelModel& Reel(int index) { return *_reels[index]; }
  const SlotReelModel& Reel(int index) const { return *_reels[index]; }
  // The reels' indices in the order they came to rest this spin.
  const std::vector<int>& FinishOrder() const { return _finishOrder; }
  double Clock() const { return _timer.Now(); }

 private:
  void OnReelFinish(int expected, int index);
  void OrderStops();

  std::array<std::unique_ptr<SlotReelModel>, ReelCount> _reels;
  std::array<bool, ReelCount> _finished{};
  std::array<bool, ReelCount> _stopPending{};
  std::vector<int> _finishOrder;
  OneShotSchedule _timer;
  SlotFinalShowMeta _final;
  ISlotRandom* _random;
  bool _spinning = false;
  bool _stopsOrdered = false;
};

}  // namespace UI::Slot
