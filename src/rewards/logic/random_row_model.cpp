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
    : texts_(CellTexts()),
      strip_(UI::Slot::SpinStripLayout::Row(itemSize), CellValues(), std::move(positions)) {
  strip_.OnFinish = [this] {
    if (OnFinish) OnFinish();
  };
}

bool RandomRowModel::StartSpin(std::string_view targetStr, float deltaTime) {
  texts_[2] = "1";
  strip_.SetKey(2, RandomItemValue(texts_[2]));
  return strip_.StartSpin(ResolveMultiplierTarget(targetStr), deltaTime);
}

bool RandomRowModel::StopSpin(float delayTime, bool /*autoFixTime*/) { return strip_.StopSpin(delayTime); }

}  // namespace UI::RandomWin
