#pragma once
// Engine randomness. One switch (SetDeterministicSeed, --seed) makes every
// seed deterministic, the GUID- and clock-seeded ones included.
#include <cstdint>
#include <random>
#include <string>

namespace engine::Random {

// [minInclusive, maxExclusive); returns min when max <= min.
int Range(int minInclusive, int maxExclusive);
// [min, max] inclusive.
float Range(float minInclusive, float maxInclusive);
float value();  // [0, 1]

void SetDeterministicSeed(uint64_t seed);
// Back to real randomness (tests that set a seed undo it).
void ClearDeterministicSeed();
bool IsDeterministic();

// A new GUID text "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" and its hash.
// Safe to call from any thread.
std::string NewGuid();
int32_t GuidHashSeed();     // seed from a new GUID's hash
int32_t ClockSeed();        // seed from the millisecond tick count

}  // namespace engine::Random

namespace engine {
// A seeded generator with the shape game code expects of one.
class Rng {
 public:
  explicit Rng(int32_t seed) : gen_(static_cast<uint32_t>(seed)) {}
  int Next();                   // [0, INT32_MAX)
  int Next(int maxExclusive);   // [0, max)
  int Next(int minInclusive, int maxExclusive);
  double NextDouble();          // [0, 1)

 private:
  std::mt19937 gen_;
};
}  // namespace engine
