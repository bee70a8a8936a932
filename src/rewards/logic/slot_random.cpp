/*
 * Provides the slot's random numbers, either from the engine's shared generators or from one
 * private seeded generator. In the seeded source all three kinds of draw advance the same
 * sequence, so repeating a result needs the same seed and the same order of calls.
 */
#include "rewards/logic/slot_random.h"

#include "framework/utils/ienumerable_extensions.h"

namespace UI::Slot {

float EngineSlotRandom::Value() { return engine::Random::value(); }

double EngineSlotRandom::Fraction() { return Other::IEnumerableExtensions::SharedNextDouble(); }

int EngineSlotRandom::Range(int minInclusive, int maxExclusive) {
  return engine::Random::Range(minInclusive, maxExclusive);
}

EngineSlotRandom& EngineSlotRandom::Shared() {
  static EngineSlotRandom random;
  return random;
}

float SeededSlotRandom::Value() {
  // NextDouble is [0, 1); the closed end makes no difference to a wave.
  return static_cast<float>(_rng.NextDouble());
}

double SeededSlotRandom::Fraction() { return _rng.NextDouble(); }

int SeededSlotRandom::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so it does not advance the sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  return _rng.Next(minInclusive, maxExclusive);
}

}  // namespace UI::Slot
