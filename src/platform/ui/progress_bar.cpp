/*
 * Formats numbers for display and keeps a progress bar's fill and title in step with its range and
 * value. Each setter stores its field and calls Update, which rewrites both children. CaptureBar
 * must run once the children exist; until then Update leaves the fill alone.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/ui/internal.h"

namespace gui {

std::string FormatNumber(double v) {
  if (std::fabs(v - std::round(v)) < 1e-9) return fmt::format("{}", static_cast<long long>(std::llround(v)));
  // Two decimals, then trailing zeros go: 2.5 passes through "2.50", and 3.001 through "3.00" to
  // "3".
  std::string s = fmt::format("{:.2f}", v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void ProgressBar::SetMin(double v) {
  min_ = v;
  Update();
}

void ProgressBar::SetMax(double v) {
  max_ = v;
  Update();
}

void ProgressBar::SetValue(double v) {
  value_ = v;
  Update();
}

void ProgressBar::SetTitleType(ProgressTitle t) {
  titleType_ = t;
  Update();
}

double ProgressBar::percent() const {
  // Avoids dividing by an empty range: with both ends at 100, a value of 100 is full and 99 is
  // empty.
  if (max_ <= min_) return value_ >= max_ ? 1.0 : 0.0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

void ProgressBar::CaptureBar() {
  if (Object* bar = FindChild("bar")) {
    barFullWidth_ = bar->width();
    // A bar at x 10, 180 wide in a width of 200, leaves 10 on the right; at width 300 its full
    // width becomes 280.
    barRight_ = width() - (bar->x() + bar->width());
  }
  Update();
}

void ProgressBar::OnSizeChanged() {
  // The fill keeps its margins when the bar is resized.
  if (barFullWidth_ >= 0)
    if (Object* bar = FindChild("bar")) barFullWidth_ = std::max(0.0f, width() - barRight_ - bar->x());
  Update();
}

void ProgressBar::Update() {
  if (barFullWidth_ >= 0)
    if (Object* bar = FindChild("bar")) {
      bar->SetWidth(static_cast<float>(std::round(barFullWidth_ * percent())));
      // An empty fill draws nothing rather than a sliver of its rounding.
      bar->SetVisible(percent() > 0);
    }
  Object* title = FindChild("title");
  if (!title) return;
  double range = max_ - min_;
  switch (titleType_) {
    case ProgressTitle::None: break;
    case ProgressTitle::Percent:
      // Not clamped, unlike the fill: 150 of 100 shows 150%. The small addend keeps 0.29 of 1,
      // computed as 28.999..., from showing 28%.
      title->SetText(fmt::format("{}%", range > 0 ? static_cast<long long>(std::floor((value_ - min_) / range * 100 + 1e-9)) : 0));
      break;
    case ProgressTitle::ValueAndMax: title->SetText(FormatNumber(value_) + "/" + FormatNumber(max_)); break;
    case ProgressTitle::Value: title->SetText(FormatNumber(value_)); break;
    case ProgressTitle::Max: title->SetText(FormatNumber(max_)); break;
  }
}

void ObjectAccess::CaptureBar(ProgressBar* p) { p->CaptureBar(); }

}  // namespace gui
