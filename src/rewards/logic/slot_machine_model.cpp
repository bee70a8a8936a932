/*
 * Drives a three-reel spin from start to result using only elapsed time passed to Update.
 * StartSpin fixes the result, starts the reels one after another and schedules OrderStops on the
 * machine's own timer. Each reel then moves its strip and calls back when it rests, and
 * OnReelFinish collects these calls until the last one ends the spin. Delays count only the time
 * given to Update, so nothing moves or finishes unless it is called.
 */
#include "rewards/logic/slot_machine_model.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/logic/slot_draw.h"

namespace UI::Slot {

namespace {

// The key of an item is its symbol index, so the index StartSpin finds for a text can be used
// directly as the strip's target key.
std::vector<int> SymbolKeys() {
  std::vector<int> keys(Constant::Slot::SymbolCount);
  for (int i = 0; i < Constant::Slot::SymbolCount; ++i) keys[i] = i;
  return keys;
}

}  // namespace

SlotReelModel::SlotReelModel(int slotIndex, float itemSize, std::vector<float> positions)
    : _slotIndex(slotIndex), _strip(SpinStripLayout::Reel(itemSize), SymbolKeys(), std::move(positions)) {
  // The callback captures this, so a reel must stay at its address once built; the machine keeps
  // its reels behind unique_ptr. OnSpinFinish is looked up when the strip finishes, so it can be
  // assigned after construction.
  _strip.OnFinish = [this] {
    if (OnSpinFinish) OnSpinFinish(_slotIndex);
  };
}

bool SlotReelModel::StartSpin(std::string_view targetStr, float deltaTime) {
  const std::optional<int> symbol = Constant::Slot::IndexOf(targetStr);
  if (!symbol) {
    engine::Log::Warning("{}reel {} refused the target '{}': not a symbol", Constant::Slot::TAG, _slotIndex,
                         targetStr);
    return false;
  }
  return _strip.StartSpin(*symbol, deltaTime);
}

bool SlotReelModel::StopSpin(float delayTime, bool /*autoFixTime*/) { return _strip.StopSpin(delayTime); }

std::string_view SlotReelModel::ItemText(int item) {
  if (item < 0 || item >= Constant::Slot::SymbolCount) return {};
  return Constant::Slot::Texts[item];
}

// On a tie the lower item index wins, because only a strictly smaller distance replaces the best
// one.
int SlotReelModel::ItemAtRest() const {
  int best = 0;
  float bestDistance = INFINITY;
  for (int i = 0; i < _strip.ItemCount(); ++i) {
    const float d = std::fabs(_strip.Position(i) - TargetCenterY());
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

SlotMachineModel::SlotMachineModel(float itemSize, ISlotRandom* random)
    : _random(random ? random : &EngineSlotRandom::Shared()) {
  // At 180 a full cycle is 8 x 180 = 1440, about 0.25 s at 5800, well inside the 0.8 s between
  // stops. A size outside the bound is only logged and the reels are still built.
  if (!IsItemSizeSound(itemSize)) {
    engine::Log::Warning("{}reel item size {} is not below {}: reels may not come to rest in order",
                         Constant::Slot::TAG, itemSize, MaxOrderedItemSize);
  }
  for (int i = 0; i < ReelCount; ++i) {
    _reels[i] = std::make_unique<SlotReelModel>(i, itemSize);
    _reels[i]->OnSpinFinish = [this, i](int index) { OnReelFinish(i, index); };
  }
}

bool SlotMachineModel::StartSpin(const SlotFinalShowMeta& final) {
  if (_spinning) {
    engine::Log::Warning("{}a spin is under way; the new one is refused", Constant::Slot::TAG);
    return false;
  }
  // The result is settled before any reel starts, so the symbols aimed at and the reward reported
  // at the end come from the same _final.
  _final = SlotDraw::MakeShowable(final, *_random);
  _finished.fill(false);
  _stopPending.fill(false);
  _finishOrder.clear();
  _stopsOrdered = false;
  _spinning = true;
  const std::string* targets[ReelCount] = {&_final.t1, &_final.t2, &_final.t3};
  for (int i = 0; i < ReelCount; ++i) {
    _reels[i]->StartSpin(*targets[i], Constant::Slot::StartDelay + Constant::Slot::StartInterval * i);
  }
  // Counted from the start of the spin, not from the last reel's start: the stops fall at 2.2, 3.0
  // and 3.8 s.
  _timer.After(Constant::Slot::StopOrderDelay, [this] { OrderStops(); });
  return true;
}

void SlotMachineModel::OrderStops() {
  _stopsOrdered = true;
  for (int i = 0; i < ReelCount; ++i) {
    if (_reels[i]->AllowStop()) {
      _reels[i]->StopSpin(Constant::Slot::StopInterval * i, true);
    } else {
      // Only a frame long enough to swallow the speed-up gets here; the stop
      // follows as soon as the reel allows it, or the spin would never end.
      _stopPending[i] = true;
      engine::Log::Warning("{}reel {} not ready for its stop order; it stops once it is", Constant::Slot::TAG, i);
    }
  }
}

void SlotMachineModel::Update(float deltaTime) {
  // Written as a negated comparison so that NaN is dropped along with negative times.
  if (!(deltaTime >= 0) || !std::isfinite(deltaTime)) return;
  // The timer runs before the reels, so a stop ordered in this frame reaches the reels' own timers
  // before they advance.
  _timer.Advance(deltaTime);
  if (_stopsOrdered) {
    for (int i = 0; i < ReelCount; ++i) {
      if (!_stopPending[i] || !_reels[i]->AllowStop()) continue;
      _stopPending[i] = false;
      // Keep the reel's place in the stop sequence.
      _reels[i]->StopSpin(Constant::Slot::StopInterval * i, true);
    }
  }
  // Reels advance in index order, so two that rest in the same frame still report the lower index
  // first.
  for (auto& reel : _reels) reel->Update(deltaTime);
}

void SlotMachineModel::OnReelFinish(int expected, int index) {
  if (OnReelStop) OnReelStop(expected);
  if (!_spinning) return;
  _finished[expected] = index == expected;
  _finishOrder.push_back(expected);
  if (!std::all_of(_finished.begin(), _finished.end(), [](bool f) { return f; })) return;
  // Cleared before OnSlotFinish runs, or a spin started from that callback would be refused.
  _spinning = false;
  if (_finishOrder != std::vector<int>{0, 1, 2}) {
    engine::Log::Warning("{}reels came to rest out of order ({} {} {})", Constant::Slot::TAG, _finishOrder[0],
                         _finishOrder[1], _finishOrder[2]);
  }
  // A copy, because a spin started inside the callback overwrites _final while the callback may
  // still be reading its argument.
  const SlotFinalShowMeta result = _final;
  if (OnSlotFinish) OnSlotFinish(result);
}

}  // namespace UI::Slot
