// Engine randomness. Real runs draw from the system's entropy; under the
// seed switch every draw, GUID and seed comes from generators derived from
// that one seed.
#include "platform/engine/random.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <mutex>

namespace engine::Random {

namespace {
// Two generators keep the streams apart: asking for a GUID does not shift the numbers that Range
// and value draw next.
struct RandomState {
  std::mutex mu;  // GUIDs may be asked for off the main thread
  bool deterministic = false;
  std::mt19937 range;     // Range / value
  std::mt19937_64 seeds;  // GUIDs and the seeds made from them or the clock
  RandomState() {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    range.seed(seq);
    std::seed_seq seq2{rd(), rd(), rd(), rd()};
    seeds.seed(seq2);
  }
};
RandomState& R() {
  static RandomState r;
  return r;
}

float Unit(std::mt19937& g) {  // [0, 1] inclusive
  // Dividing by 2^32 - 1 makes the largest draw exactly 1. The division is done in double because
  // float cannot hold every 32-bit value.
  return static_cast<float>(static_cast<double>(g()) / 4294967295.0);
}

uint32_t Fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}
}  // namespace

int Range(int minInclusive, int maxExclusive) {
  // The distribution below needs its lower bound no greater than its upper, so an empty range has
  // to return before it.
  if (maxExclusive <= minInclusive) return minInclusive;
  auto& r = R();
  std::lock_guard lock(r.mu);
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(r.range));
}

float Range(float minInclusive, float maxInclusive) {
  auto& r = R();
  std::lock_guard lock(r.mu);
  return minInclusive + (maxInclusive - minInclusive) * Unit(r.range);
}

float value() {
  auto& r = R();
  std::lock_guard lock(r.mu);
  return Unit(r.range);
}

void SetDeterministicSeed(uint64_t seed) {
  auto& r = R();
  std::lock_guard lock(r.mu);
  r.deterministic = true;
  // seed_seq works on 32-bit words, so the seed goes in as two halves. The third word differs
  // between the two sequences; without it both generators would be seeded from the same words.
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), 0x52616e67u};
  r.range.seed(seq);
  std::seed_seq seq2{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), 0x47756964u};
  r.seeds.seed(seq2);
}

void ClearDeterministicSeed() {
  auto& r = R();
  std::lock_guard lock(r.mu);
  r.deterministic = false;
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd()};
  r.range.seed(seq);
  std::seed_seq seq2{rd(), rd(), rd(), rd()};
  r.seeds.seed(seq2);
}

bool IsDeterministic() {
  auto& r = R();
  std::lock_guard lock(r.mu);
  return r.deterministic;
}

std::string NewGuid() {
  uint64_t a, b;
  {
    auto& r = R();
    // Both halves are drawn under one lock, so no other thread's draw can fall between them; the
    // formatting needs no lock.
    std::lock_guard lock(r.mu);
    a = r.seeds();
    b = r.seeds();
  }
  // Version 4, variant 10xx.
  a = (a & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
  // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b.
  b = (b & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
  // 32 hex digits, 4 hyphens and the closing null.
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
  return buf;
}

// Takes no lock of its own: NewGuid locks the mutex, which cannot be locked twice by one thread.
int32_t GuidHashSeed() { return static_cast<int32_t>(Fnv1a(NewGuid())); }

int32_t ClockSeed() {
  {
    auto& r = R();
    std::lock_guard lock(r.mu);
    // Under a set seed this draws from the GUID generator, so the order of ClockSeed and NewGuid
    // calls affects both results.
    if (r.deterministic) return static_cast<int32_t>(static_cast<uint32_t>(r.seeds()));
  }
  // The millisecond tick count, wrapping like a 32-bit counter.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  // The count wraps after 2^32 ms, about 49.7 days, and is negative for half of that. Two calls
  // within one millisecond give the same seed.
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

}  // namespace engine::Random

namespace engine {

int Rng::Next() { return Next(0, INT_MAX); }

int Rng::Next(int maxExclusive) { return Next(0, maxExclusive); }

int Rng::Next(int minInclusive, int maxExclusive) {
  // Also covers the one-argument form: Next(0) and Next(-5) both return 0 without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // How the distribution maps draws to a range is left to the standard library, so one seed may
  // give other numbers on another library.
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(gen_));
}

double Rng::NextDouble() {
  // 53 random bits: always below 1.
  uint64_t hi = gen_() >> 5, lo = gen_() >> 6;
  // Joins 27 high bits and 26 low bits: hi * 2^26 + lo is at most 2^53 - 1, which a double holds
  // exactly, and is divided by 2^53.
  return static_cast<double>(hi * 67108864ULL + lo) / 9007199254740992.0;
}

}  // namespace engine
