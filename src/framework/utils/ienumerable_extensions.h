#pragma once
// The weighted random pick through which every random choice by weight is
// made.
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace Other {

namespace IEnumerableExtensions {

// A fraction in [0, 1) from one process-wide generator (the engine's,
// deterministic under the seed switch). Used when a pick is given -1.
double SharedNextDouble();
// The log switch the pick consults before writing its lines (the SDK's log
// switch, set at start-up). Off until set.
void SetLogSwitch(std::function<bool()> isLog);
bool LogEnabled();
void LogPick(bool returnDefault, float total, double fraction, double mark, float sum);

// The first element whose running weight reaches nextDouble times the
// total weight; T's default value when none does. nextDouble is a fraction
// in [0, 1), or -1 to draw one from the shared generator.
template <typename Sequence, typename WeightSelector>
auto RandomElementByWeight(const Sequence& sequence, WeightSelector weightSelector, double nextDouble = -1)
    -> std::decay_t<decltype(*std::begin(sequence))> {
  using T = std::decay_t<decltype(*std::begin(sequence))>;
  // Added up in double, then rounded to a float.
  double totalD = 0;
  for (const auto& e : sequence) totalD += static_cast<double>(static_cast<float>(weightSelector(e)));
  const float totalWeight = static_cast<float>(totalD);
  if (nextDouble == -1) nextDouble = SharedNextDouble();
  const double mark = nextDouble * static_cast<double>(totalWeight);
  float currentWeight = 0;
  for (const auto& e : sequence) {
    currentWeight += static_cast<float>(weightSelector(e));
    if (mark <= static_cast<double>(currentWeight)) {
      if (LogEnabled()) LogPick(false, totalWeight, nextDouble, mark, currentWeight);
      return e;
    }
  }
  if (LogEnabled()) LogPick(true, totalWeight, nextDouble, mark, currentWeight);
  return T{};
}

}  // namespace IEnumerableExtensions
}  // namespace Other
