#pragma once
// The phone-puzzle pieces: pieces 1-15 are the front's entries 0-14,
// pieces 16-30 the back's entries 0-14; 1 owned, 0 missing.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/save_game.h"

namespace Data {

class IphonePuzzleData : public Tavel::SaveGame<IphonePuzzleData> {
 public:
  TAVEL_SAVE_GAME(IphonePuzzleData)

  static constexpr int kSideCount = 15;

  std::optional<std::vector<int32_t>> frontPuzzle;  // null until made
  std::optional<std::vector<int32_t>> backPuzzle;

  // Both sides 15 zeros; saves.
  void Create();
  // Marks piece num owned, saves and fires "OnMobileChange". A number
  // outside 1..30 is refused with a log line.
  bool AddPuzzle(int32_t num);
  // Pieces won together, as AddPuzzle each, saved once: a kill never keeps
  // only some of them. Returns how many numbers were taken.
  int32_t AddPuzzles(const std::vector<int32_t>& nums);
  // Owned pieces of both sides.
  int32_t Count() const;
  // Every phone piece of SlotItemConfig1 that can be won (test mode).
  void AddAllPuzzleForTest();

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(frontPuzzle, backPuzzle)

 private:
  // Marks the piece in memory; false (logged) outside 1..30.
  bool Mark(int32_t num);
};

}  // namespace Data
