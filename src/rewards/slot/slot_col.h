#pragma once
// One reel of the slot machine ("ui://slot/slotCol"): eight symbols one
// ItemSize apart, Bingo to AMZ from the top. The reel's motion is a
// SlotReelModel owned by the machine; the reel shows it, symbol by symbol.
#include <array>
#include <string>
#include <string_view>

#include "platform/ui/component.h"
#include "rewards/logic/slot_constant.h"

namespace UI::Slot {

class SlotItem;
class SlotReelModel;

class SlotCol : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://slot/slotCol";

  void SetIndex(int index) { _slotIndex = index; }
  int slotIndex() const { return _slotIndex; }

  // Shows the motion of `model` (borrowed; the machine owns it) from now on.
  void Attach(SlotReelModel* model);
  // Copies the model's positions to the symbols.
  void SyncView();

  // What the machine does with the reel, on the attached model.
  bool StartSpin(std::string_view targetStr, float deltaTime);
  bool StopSpin(float delayTime, bool autoFixTime);
  bool AllowStop() const;

  SlotItem* Item(int index) const;
  // The text of the symbol nearest the rest row (under the pay line).
  std::string CenterText() const;

  // The width of "item0": the spacing of the symbols.
  float ItemSize = 0;
  float ContainerPositionY = 0;  // the wrap line, 2 x ItemSize
  float TargetCenterY = 0;       // the rest row, 0.5 x ItemSize

 protected:
  void OnConstructed() override;

 private:
  void InitView();

  int _slotIndex = -1;
  std::array<SlotItem*, Constant::Slot::SymbolCount> _items{};
  SlotReelModel* _model = nullptr;
};

}  // namespace UI::Slot
