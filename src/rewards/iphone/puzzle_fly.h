#pragma once
// The three-piece burst: three phones burst from a centre, then fly each
// into the piece drawn for it on the three-piece view; when all have landed
// the pieces are granted (the record and the round's tally) and the view
// redrawn. The burst runs on the UI's top layer and does not need the view:
// if the view goes first the pieces are still drawn, granted and counted.
#include <functional>

#include "game/main/header_nav_bar.h"
#include "game/util/fly_data.h"

namespace UI::Iphone {

class PuzzleClaimWindowBig;

class PuzzleFly {
 public:
  // Where the phones go and how far they burst.
  static Util::FlyData BurstData();
  static constexpr float kLandedSeconds = 1.8f;

  // centerPos on the UI root. view may be null or go at any time; callback
  // (may be null) runs once, 1.8 s after the pieces landed.
  static void FlyIphone3Puzzles(UI::Main::Vector3 centerPos, PuzzleClaimWindowBig* view,
                                std::function<void()> callback);
};

}  // namespace UI::Iphone
