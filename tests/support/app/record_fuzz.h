#pragma once
// Hostile stored records, and the whole game run on them. From a stream of
// choices (a fuzzer's bytes, or a seeded generator) each of the nine player
// records is written as JSON of plausible shape whose values are, here and
// there, huge, negative, fractional, NaN-like or of the wrong type; then
// the game starts on that data folder (the loading scene, the main scene
// with the prize activity on) and runs frames through the home page, the
// cash-out screen, the main prize window and a round with random taps,
// and a pause and resume. Under the sanitizers nothing of it may report.
// The libFuzzer target fuzz/record_game.cpp and a short seeded run in the
// tests share this driver.
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace testsupport::recordfuzz {

// The choices a case is made of.
class Choices {
 public:
  // From bytes (0 once they run out).
  Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // From a seeded generator.
  explicit Choices(uint64_t seed) : rng_(seed), seeded_(true) {}

  // A choice in [0, n), n >= 1.
  uint32_t Below(uint32_t n);
  // true about one time in `in`.
  bool OneIn(uint32_t in) { return Below(in) == 0; }
  uint64_t Bits64();

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t at_ = 0;
  std::mt19937_64 rng_;
  bool seeded_ = false;
};

// Stored text per record key ("PlayerPrefs_Persist_Data_GameData", ...); a
// record left out is not stored.
std::map<std::string, std::string> HostileRecords(Choices& choices);

// What a run reached.
struct RunReport {
  bool home = false;     // the home page showed
  bool cashout = false;  // the cash-out screen opened
  bool prize = false;    // the main prize window opened
  bool round = false;    // a round page ran
  std::string log;       // the engine log of the run
};

// A whole headless run of the game on the records (written to a new data
// folder before the first scene), its taps drawn from choices.
RunReport RunGame(const std::map<std::string, std::string>& records, Choices& choices);

}  // namespace testsupport::recordfuzz
