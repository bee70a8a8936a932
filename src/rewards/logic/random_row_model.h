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
  bool AllowStop() const { return strip_.AllowStop(); }
  void Update(float deltaTime) { strip_.Update(deltaTime); }

  std::function<void()> OnFinish;

  // The text and value of cell i ("item0".."item4").
  const std::string& CellText(int item) const { return texts_[item]; }
  int CellValue(int item) const { return strip_.Key(item); }
  // The multiplier the current spin stops on.
  int TargetValue() const { return strip_.targetKey(); }
  float ItemSize() const { return strip_.layout().itemSize; }
  float ContainerPositionX() const { return strip_.layout().wrapLine; }
  float CenterTargetX() const { return strip_.layout().restPosition; }
  const UI::Slot::SpinStripModel& strip() const { return strip_; }
  UI::Slot::SpinStripModel& strip() { return strip_; }

 private:
  std::vector<std::string> texts_;
  UI::Slot::SpinStripModel strip_;
};

}  // namespace UI::RandomWin
