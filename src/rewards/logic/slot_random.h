#pragma once
// The randomness the slot logic draws from. The game uses the engine's
// generators (deterministic under the seed switch); tests hand in a seeded
// source of their own.
#include <cstdint>

#include "platform/engine/random.h"

namespace UI::Slot {

class ISlotRandom {
 public:
  virtual ~ISlotRandom() = default;
  // A uniform float in [0, 1].
  virtual float Value() = 0;
  // A fraction in [0, 1) for a weighted pick.
  virtual double Fraction() = 0;
  // An integer in [minInclusive, maxExclusive); min when max <= min.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// engine::Random for values and ranges, the shared pick generator for
// fractions.
class EngineSlotRandom final : public ISlotRandom {
 public:
  float Value() override;
  double Fraction() override;
  int Range(int minInclusive, int maxExclusive) override;
  // The one instance the game's draws use.
  static EngineSlotRandom& Shared();
};

class SeededSlotRandom final : public ISlotRandom {
 public:
  explicit SeededSlotRandom(int32_t seed) : _rng(seed) {}
  float Value() override;
  double Fraction() override;
  int Range(int minInclusive, int maxExclusive) override;

 private:
  engine::Rng _rng;
};

}  // namespace UI::Slot
