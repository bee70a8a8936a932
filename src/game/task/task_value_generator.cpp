/*
 * Produces the four daily task rewards, all of them in gold. Create uses fixed configured amounts
 * when today's local date equals newBieDate; on other days it scales the expected coins by one
 * ratio per task and trims the result to a round number. The configuration is read once and
 * cached, and Install registers Create in the data layer's import table.
 */
#include "game/task/task_value_generator.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "data/data_imports.h"
#include "data/records/game_value_util.h"
#include "game/loading/loading_scene_util.h"
#include "game/logic/reward_generator.h"
#include "platform/engine/wall_clock.h"
#include "sdk/debug_utils.h"

namespace UI::Task {

namespace {

constexpr int kMinReward = 1000;
constexpr int kRewardStep = 100;

std::optional<TaskValueGenerator::Config>& Cached() {
  static std::optional<TaskValueGenerator::Config> config;
  return config;
}

}  // namespace

// The reference points into the cache, so it must not be held across ResetConfig, after which the
// next call reads the configuration again.
const TaskValueGenerator::Config& TaskValueGenerator::GetConfig() {
  std::optional<Config>& cached = Cached();
  if (!cached) {
    const Util::ConfigMap map = Util::GameValueUtil::GetTaskConfig();
    Config c;
    c.FirstTask1 = map.Get<float>(Util::GameValueUtil::ValueKey::FirstTask1);
    c.FirstTask2 = map.Get<float>(Util::GameValueUtil::ValueKey::FirstTask2);
    c.FirstTask3 = map.Get<float>(Util::GameValueUtil::ValueKey::FirstTask3);
    c.FirstTask4 = map.Get<float>(Util::GameValueUtil::ValueKey::FirstTask4);
    c.Task1Ratio = map.Get<float>(Util::GameValueUtil::ValueKey::Task1Ratio);
    c.Task2Ratio = map.Get<float>(Util::GameValueUtil::ValueKey::Task2Ratio);
    c.Task3Ratio = map.Get<float>(Util::GameValueUtil::ValueKey::Task3Ratio);
    c.Task4Ratio = map.Get<float>(Util::GameValueUtil::ValueKey::Task4Ratio);
    cached = c;
  }
  return *cached;
}

void TaskValueGenerator::ResetConfig() { Cached().reset(); }

float TaskValueGenerator::CoinExpect() { return UI::Game::RewardGenerator::CalculateCoinExpectRatio(); }

// NaN, infinities and values outside the int range become 0, since casting them to int would be
// undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int TaskValueGenerator::ToWholeNumber(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);  // ties to even
  if (rounded < static_cast<double>(std::numeric_limits<int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<int>::max()))
    return 0;
  return static_cast<int>(rounded);
}

// Integer division drops the remainder: 1279 / 100 is 12, which gives 1200. Anything below 1000,
// including negative numbers, becomes 1000.
int TaskValueGenerator::Convert(int value) {
  if (value < kMinReward) return kMinReward;
  return value / kRewardStep * kRewardStep;
}

std::vector<TaskVisData> TaskValueGenerator::Create() {
  const auto now = engine::WallClock::ToLocal(engine::WallClock::NowUtcMs());
  // The dates are compared as text, so the zero padding matters: "2024-3-5" would not equal
  // "2024-03-05".
  const std::string today = fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
  const std::string firstDay = Util::LoadingSceneUtil().newBieDate;
  Sdk::DebugUtils::Log("当前日期：{}", today);
  Sdk::DebugUtils::Log("新人日期：{}", firstDay);

  const Config& c = GetConfig();
  int values[4];
  if (today == firstDay) {
    const float first[4] = {c.FirstTask1, c.FirstTask2, c.FirstTask3, c.FirstTask4};
    // First-day amounts skip Convert and so have no minimum or step: a configured 250 stays 250.
    for (int i = 0; i < 4; ++i) values[i] = ToWholeNumber(first[i]);
  } else {
    const float expect = CoinExpect();
    const float ratios[4] = {c.Task1Ratio, c.Task2Ratio, c.Task3Ratio, c.Task4Ratio};
    // A ratio of 0.5 with 2750 expected coins gives 1375, trimmed to 1300. A product that
    // ToWholeNumber turns into 0 still yields the minimum of 1000.
    for (int i = 0; i < 4; ++i) values[i] = Convert(ToWholeNumber(ratios[i] * expect));
  }
  std::vector<TaskVisData> list;
  list.reserve(4);
  for (int v : values) list.emplace_back(v, true, Constant::RewardType::RewardTypeGold);
  return list;
}

void TaskValueGenerator::Install() { Data::Imports().CreateTaskRewards.Install([] { return Create(); }); }

}  // namespace UI::Task
