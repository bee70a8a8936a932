#pragma once
// A progress bar: a component whose child "bar" is the fill (its width
// follows the value between min and max; a value above max keeps a full bar)
// and whose optional child "title" shows the value as the title type says.
#include "platform/ui/component.h"

namespace gui {

class ProgressBar : public Component {
 public:
  ObjectKind kind() const override { return ObjectKind::ProgressBar; }

  double min() const { return min_; }
  double max() const { return max_; }
  double value() const { return value_; }
  void SetMin(double v);
  void SetMax(double v);
  void SetValue(double v);  // kept as given, also above max
  // Fill fraction in [0, 1].
  double percent() const;
  ProgressTitle titleType() const { return titleType_; }
  void SetTitleType(ProgressTitle t);

 protected:
  void OnSizeChanged() override;

 private:
  friend class ObjectAccess;
  void CaptureBar();  // after building: the full width of "bar"
  void Update();
  double min_ = 0, max_ = 100, value_ = 0;
  ProgressTitle titleType_ = ProgressTitle::Percent;
  float barFullWidth_ = -1;  // width of "bar" at full fill; -1: not yet known
  float barRight_ = 0;       // gap right of the full bar
};

}  // namespace gui
