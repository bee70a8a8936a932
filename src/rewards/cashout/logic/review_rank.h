#pragma once
// The queue window's position: the queue's rank now, but never above what
// the player was shown before (GameData.queueNumCache), so it never rises.
#include <optional>
#include <string>

namespace UI::Cashout {

class ReviewRank {
 public:
  // The position to show; stores it in GameData.queueNumCache and saves
  // GameData. Nothing when the rank cannot be computed (the window then
  // reports its error).
  static std::optional<int> UpdateRank();
  // The shown value of rank r with the last shown cache (0: none yet).
  static int Shown(int rank, int cache);
  // "yyyy-MM-dd" of the first small withdraw's date, when there is one.
  static std::optional<std::string> SmallWithdrawDay();
};

}  // namespace UI::Cashout
