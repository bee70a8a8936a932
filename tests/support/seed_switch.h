#pragma once
// The seed switch for one test: every engine seed, GUID and random range
// derives from the given seed until it goes out of scope.
#include <cstdint>

#include "platform/engine/random.h"

namespace testsupport {

class SeedSwitch {
 public:
  explicit SeedSwitch(uint64_t seed) { engine::Random::SetDeterministicSeed(seed); }
  ~SeedSwitch() { engine::Random::ClearDeterministicSeed(); }
  SeedSwitch(const SeedSwitch&) = delete;
  SeedSwitch& operator=(const SeedSwitch&) = delete;
};

}  // namespace testsupport
