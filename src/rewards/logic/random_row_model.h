#pragma once
// The multiplier row's motion without UI: five cells (x3, x4, x?, x5, x2
// from the left) moving right with the reels' speed curve, coming to rest
// with the target cell at 1.5 cell widths and reporting 1 s after.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/logic/spin_strip_model.h"

namespace UI::RandomWin {

class RandomRowModel {
 public:
  // Positions from the left, one per cell; empty: the rest layout.
  explicit RandomRowModel(float itemSize, std::vector<float> positions = {});

  // The "?" cell turns into "1" (still worth 1). The target is clamped to a
  // cell value (ResolveMultiplierTarget), so the row always stops.
  bool StartSpin(std::string_view targetStr, float deltaTime);
  bool StopSpin(float delayTime, bool autoFixTime = false);
  bool AllowStop() const { return _strip.AllowStop(); }
  void Update(float deltaTime) { _strip.Update(deltaTime); }

  std::function<void()> OnFinish;

  // The text and value of cell i ("item0".."item4").
  const std::string& CellText(int item) const { return _texts[item]; }
  int CellValue(int item) const { return _strip.Key(item); }
  // The multiplier the current spin stops on.
  int TargetValue() const { return _strip.targetKey(); }
  float ItemSize() const { return _strip.layout().itemSize; }
  float ContainerPositionX() const { return _strip.layout().wrapLine; }
  float CenterTargetX() const { return _strip.layout().restPosition; }
  const UI::Slot::SpinStripModel& strip() const { return _strip; }
  UI::Slot::SpinStripModel& strip() { return _strip; }

 private:
  std::vector<std::string> _texts;
  UI::Slot::SpinStripModel _strip;
};

}  // namespace UI::RandomWin
