#include "rewards/logic/slot_machine_model.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/logic/slot_draw.h"

namespace UI::Slot {

namespace {

std::vector<int> SymbolKeys() {
  std::vector<int> keys(Constant::Slot::SymbolCount);
  for (int i = 0; i < Constant::Slot::SymbolCount; ++i) keys[i] = i;
  return keys;
}

}  // namespace

SlotReelModel::SlotReelModel(int slotIndex, float itemSize, std::vector<float> positions)
    : slotIndex_(slotIndex), strip_(SpinStripLayout::Reel(itemSize), SymbolKeys(), std::move(positions)) {
  strip_.OnFinish = [this] {
    if (OnSpinFinish) OnSpinFinish(slotIndex_);
  };
}

bool SlotReelModel::StartSpin(std::string_view targetStr, float deltaTime) {
  const std::optional<int> symbol = Constant::Slot::IndexOf(targetStr);
  if (!symbol) {
    engine::Log::Warning("{}reel {} refused the target '{}': not a symbol", Constant::Slot::TAG, slotIndex_,
                         targetStr);
    return false;
  }
  return strip_.StartSpin(*symbol, deltaTime);
}

bool SlotReelModel::StopSpin(float delayTime, bool /*autoFixTime*/) { return strip_.StopSpin(delayTime); }

std::string_view SlotReelModel::ItemText(int item) {
  if (item < 0 || item >= Constant::Slot::SymbolCount) return {};
  return Constant::Slot::Texts[item];
}

int SlotReelModel::ItemAtRest() const {
  int best = 0;
  float bestDistance = INFINITY;
  for (int i = 0; i < strip_.ItemCount(); ++i) {
    const float d = std::fabs(strip_.Position(i) - TargetCenterY());
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

SlotMachineModel::SlotMachineModel(float itemSize, ISlotRandom* random)
    : random_(random ? random : &EngineSlotRandom::Shared()) {
  if (!IsItemSizeSound(itemSize)) {
    engine::Log::Warning("{}reel item size {} is not below {}: reels may not come to rest in order",
                         Constant::Slot::TAG, itemSize, MaxOrderedItemSize);
  }
  for (int i = 0; i < ReelCount; ++i) {
    reels_[i] = std::make_unique<SlotReelModel>(i, itemSize);
    reels_[i]->OnSpinFinish = [this, i](int index) { OnReelFinish(i, index); };
  }
}

bool SlotMachineModel::StartSpin(const SlotFinalShowMeta& final) {
  if (spinning_) {
    engine::Log::Warning("{}a spin is under way; the new one is refused", Constant::Slot::TAG);
    return false;
  }
  final_ = SlotDraw::MakeShowable(final, *random_);
  finished_.fill(false);
  stopPending_.fill(false);
  finishOrder_.clear();
  stopsOrdered_ = false;
  spinning_ = true;
  const std::string* targets[ReelCount] = {&final_.t1, &final_.t2, &final_.t3};
  for (int i = 0; i < ReelCount; ++i) {
    reels_[i]->StartSpin(*targets[i], Constant::Slot::StartDelay + Constant::Slot::StartInterval * i);
  }
  timer_.After(Constant::Slot::StopOrderDelay, [this] { OrderStops(); });
  return true;
}

void SlotMachineModel::OrderStops() {
  stopsOrdered_ = true;
  for (int i = 0; i < ReelCount; ++i) {
    if (reels_[i]->AllowStop()) {
      reels_[i]->StopSpin(Constant::Slot::StopInterval * i, true);
    } else {
      // Only a frame long enough to swallow the speed-up gets here; the stop
      // follows as soon as the reel allows it, or the spin would never end.
      stopPending_[i] = true;
      engine::Log::Warning("{}reel {} not ready for its stop order; it stops once it is", Constant::Slot::TAG, i);
    }
  }
}

void SlotMachineModel::Update(float deltaTime) {
  if (!(deltaTime >= 0) || !std::isfinite(deltaTime)) return;
  timer_.Advance(deltaTime);
  if (stopsOrdered_) {
    for (int i = 0; i < ReelCount; ++i) {
      if (!stopPending_[i] || !reels_[i]->AllowStop()) continue;
      stopPending_[i] = false;
      // Keep the reel's place in the stop sequence.
      reels_[i]->StopSpin(Constant::Slot::StopInterval * i, true);
    }
  }
  for (auto& reel : reels_) reel->Update(deltaTime);
}

void SlotMachineModel::OnReelFinish(int expected, int index) {
  if (OnReelStop) OnReelStop(expected);
  if (!spinning_) return;
  finished_[expected] = index == expected;
  finishOrder_.push_back(expected);
  if (!std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; })) return;
  spinning_ = false;
  if (finishOrder_ != std::vector<int>{0, 1, 2}) {
    engine::Log::Warning("{}reels came to rest out of order ({} {} {})", Constant::Slot::TAG, finishOrder_[0],
                         finishOrder_[1], finishOrder_[2]);
  }
  const SlotFinalShowMeta result = final_;
  if (OnSlotFinish) OnSlotFinish(result);
}

}  // namespace UI::Slot
