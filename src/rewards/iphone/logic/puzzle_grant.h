#pragma once
// Pieces that fly into the puzzle: each is marked owned (one already owned
// changes nothing), all of them stored in one save, and the round's tally
// counts every piece that flew in.
#include <vector>

namespace UI::Iphone {

class PuzzleGrant {
 public:
  // Returns how many of the pieces were new.
  static int Grant(const std::vector<int>& pieces);
};

}  // namespace UI::Iphone
