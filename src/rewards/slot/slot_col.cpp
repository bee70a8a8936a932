/*
 * Draws one reel: the symbols take their texts and pictures from the constant tables, and SyncView
 * copies their y positions from the attached model. Spin and stop orders are passed to that model
 * and return false while none is attached. The wrap callback changes only the drawing order, so
 * positions still need a SyncView after the model has moved.
 */
#include "rewards/slot/slot_col.h"

#include "platform/engine/log.h"
#include "rewards/logic/slot_machine_model.h"
#include "rewards/slot/slot_item.h"
#include "sdk/debug_utils.h"

namespace UI::Slot {

void SlotCol::OnConstructed() { InitView(); }

void SlotCol::InitView() {
  for (int i = 0; i < Constant::Slot::SymbolCount; ++i) {
    _items[i] = GetChildAs<SlotItem>("item" + std::to_string(i));
    if (_items[i]) _items[i]->Init(std::string(Constant::Slot::Texts[i]), std::string(Constant::Slot::Urls[i]));
  }
  // The layout is measured from the first symbol's width: at 100 the wrap line is 200 and the rest
  // row 50. Without "item0" all three are 0.
  ItemSize = _items[0] ? _items[0]->width() : 0;
  ContainerPositionY = 2 * ItemSize;
  TargetCenterY = 0.5f * ItemSize;
  Sdk::DebugUtils::Log("{}ItemSize={} ContainerPositionY={} TargetCenterY={}", Constant::Slot::TAG, ItemSize,
                       ContainerPositionY, TargetCenterY);
}

void SlotCol::Attach(SlotReelModel* model) {
  _model = model;
  if (!_model) return;
  // A symbol that wraps to the top is drawn above the others, as it came in
  // last.
  _model->strip().OnWrap = [this](int item) {
    if (item >= 0 && item < Constant::Slot::SymbolCount && _items[item]) AddChild(static_cast<gui::Object*>(_items[item]));
  };
  SyncView();
}

void SlotCol::SyncView() {
  if (!_model) return;
  const SpinStripModel& strip = _model->strip();
  for (int i = 0; i < Constant::Slot::SymbolCount && i < strip.ItemCount(); ++i) {
    if (_items[i]) _items[i]->SetXY(_items[i]->x(), strip.Position(i));
  }
}

bool SlotCol::StartSpin(std::string_view targetStr, float deltaTime) {
  // SetIndex has to come before the first spin, since the index starts at -1.
  if (_slotIndex == -1) {
    engine::Log::Error("{}_slotIndex is -1,please set", Constant::Slot::TAG);
    return false;
  }
  if (targetStr.empty()) {
    engine::Log::Error("{}targetStr is null or empty", Constant::Slot::TAG);
    return false;
  }
  return _model && _model->StartSpin(targetStr, deltaTime);
}

bool SlotCol::StopSpin(float delayTime, bool autoFixTime) { return _model && _model->StopSpin(delayTime, autoFixTime); }

bool SlotCol::AllowStop() const { return _model && _model->AllowStop(); }

SlotItem* SlotCol::Item(int index) const {
  // An index out of range gives null, which CenterText turns into an empty string.
  return index >= 0 && index < Constant::Slot::SymbolCount ? _items[index] : nullptr;
}

std::string SlotCol::CenterText() const {
  if (!_model) return {};
  SlotItem* item = Item(_model->ItemAtRest());
  return item ? item->GetItemText() : std::string();
}

}  // namespace UI::Slot
