#pragma once
// The piece looks shared by the collection window and the two claim views:
// a side's "mask" holds the pieces "n0" to "n14", each with the transitions
// "stand1" (missing), "stand2" (owned) and "change" (arriving).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace Data {
class IphonePuzzleData;
}

namespace UI::Iphone {

using PuzzleSide = std::optional<std::vector<int32_t>>;

class PuzzleMask {
 public:
  static constexpr int kSideCount = 15;
  static constexpr int kPieceCount = 2 * kSideCount;
  static constexpr const char* kMissing = "stand1";
  static constexpr const char* kOwned = "stand2";
  static constexpr const char* kChange = "change";

  // Piece i (0..14) of a mask, null (with a log line) when it is not there.
  static gui::Component* Piece(gui::Component* mask, int index);
  // Plays one of the piece transitions once, after delay seconds.
  static void Play(gui::Component* piece, const char* transition, float delay = 0);
  // Each piece of the mask shows owned or missing as the side says.
  static void SetData(const PuzzleSide& side, gui::Component* mask);
  static int OwnedCount(const PuzzleSide& side);
  static bool IsOwned(const PuzzleSide& side, int index);
  // "owned/15"
  static std::string SideCountText(const PuzzleSide& side);
  // The loaded record, or null with a log line.
  static Data::IphonePuzzleData* Record(const char* who);
  // The centre of obj on the UI root.
  static gui::Vec2 RootCenter(const gui::Object* obj);
};

}  // namespace UI::Iphone
