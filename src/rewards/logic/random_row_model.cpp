/*
 * Wraps the spin strip for the multiplier row: cell texts are kept here, their values are the
 * strip's keys, and StartSpin turns the target text into a key the strip can stop on.
 */
#include "rewards/logic/random_row_model.h"

#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/slot_constant.h"

namespace UI::RandomWin {

namespace {

std::vector<std::string> CellTexts() {
  std::vector<std::string> texts;
  for (std::string_view v : Constant::RandomWin::Values) texts.emplace_back(v);
  return texts;
}

std::vector<int> CellValues() {
  std::vector<int> values;
  for (std::string_view v : Constant::RandomWin::Values) values.push_back(RandomItemValue(v));
  return values;
}

}  // namespace

RandomRowModel::RandomRowModel(float itemSize, std::vector<float> positions)
    : _texts(CellTexts()),
      _strip(UI::Slot::SpinStripLayout::Row(itemSize), CellValues(), std::move(positions)) {
  // OnFinish is looked up when the strip finishes, so it may be set after construction or left
  // empty.
  _strip.OnFinish = [this] {
    if (OnFinish) OnFinish();
  };
}

bool RandomRowModel::StartSpin(std::string_view targetStr, float deltaTime) {
  // Text and key change together, so caption and worth agree.
  _texts[2] = "1";
  _strip.SetKey(2, RandomItemValue(_texts[2]));
  return _strip.StartSpin(ResolveMultiplierTarget(targetStr), deltaTime);
}

bool RandomRowModel::StopSpin(float delayTime, bool /*autoFixTime*/) { return _strip.StopSpin(delayTime); }

}  // namespace UI::RandomWin
