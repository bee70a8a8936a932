/*
 * Brings multiplier text and scripted numbers to a whole number from 1 to 5, the range the row's
 * cells cover. ChooseMultiplierTarget starts from the random text, may replace it with a tutorial
 * value or with "1", and sends the outcome through ResolveMultiplierTarget, so whatever the inputs
 * hold, its result stays in range. Unreadable or out-of-range values are logged and replaced, not
 * passed on.
 */
#include "rewards/logic/multiplier_target.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/engine/log.h"
#include "rewards/logic/slot_constant.h"

namespace UI::RandomWin {

namespace {

constexpr const char* TAG = "RandomWin: ";
constexpr int kMin = Constant::RandomWin::MinValue;
constexpr int kMax = Constant::RandomWin::MaxValue;

// A whole number with optional surrounding blanks and sign.
std::optional<int> ParseWhole(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars accepts a leading minus but not a plus, so the plus has to go first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "3x" stops early and an overflowing number sets ec, and
  // both give no value.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int RandomItemValue(std::string_view text) {
  if (text == "?") return 1;
  return ParseWhole(text).value_or(0);
}

std::string RandomItemText(std::string_view text) {
  if (text == "?") return "x?";
  return "x" + std::to_string(RandomItemValue(text));
}

int ResolveMultiplierTarget(std::string_view target) {
  const std::optional<int> value = target == "?" ? std::optional<int>(1) : ParseWhole(target);
  if (!value) {
    engine::Log::Warning("{}multiplier target '{}' is not a number; 1 instead", TAG, target);
    return kMin;
  }
  const int clamped = std::clamp(*value, kMin, kMax);
  if (clamped != *value) {
    engine::Log::Warning("{}no cell holds the multiplier {}; {} instead", TAG, *value, clamped);
  }
  return clamped;
}

std::string MultiplierTargetText(float value) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("{}scripted multiplier is not a number; 1 instead", TAG);
    return std::to_string(kMin);
  }
  const double whole = std::trunc(static_cast<double>(value));
  // The clamp is done on doubles because casting a huge value straight to int would be undefined.
  // 2.9 truncates to 2; 0.4 truncates to 0 and is raised to 1.
  const int clamped = static_cast<int>(std::clamp(whole, static_cast<double>(kMin), static_cast<double>(kMax)));
  if (clamped != whole) engine::Log::Warning("{}no cell holds the scripted multiplier {}; {} instead", TAG, value, clamped);
  return std::to_string(clamped);
}

std::string GetRandomTarget(int index, bool auditMode) {
  if (auditMode) return "2";
  const int i = std::clamp(index, 0, 3);
  const std::string_view v = Constant::RandomWin::Values[i];
  return v == "?" ? std::string("1") : std::string(v);
}

std::string ChooseMultiplierTarget(const MultiplierTargetInput& in) {
  std::string target = in.randomTarget;
  // The 1..3 test also keeps the index inside guideSlotUp's three entries.
  if (!in.taskReward && in.guideStageOne && in.slotPlayedCount >= 1 && in.slotPlayedCount <= 3) {
    target = MultiplierTargetText(in.guideSlotUp[in.slotPlayedCount - 1]);
  }
  // The comparison is strict: a balance equal to the switch keeps the target.
  if (in.taskReward && static_cast<double>(in.missionCoinSwitch) < static_cast<double>(in.gold)) target = "1";
  return std::to_string(ResolveMultiplierTarget(target));
}

}  // namespace UI::RandomWin
