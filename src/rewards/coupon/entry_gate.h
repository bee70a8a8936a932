#pragma once
// The gate both the coupon activity and the withdraw queue pass first: an
// upgraded install stays out until it was once seen as new, and the earning
// switch must be on.

namespace Coupon {

class EntryGate {
 public:
  // Marks the player as seen new (saving GameData) once past the
  // upgraded-install test; false when the feature stays closed. logTag
  // prefixes the debug lines.
  static bool Pass(const char* logTag);
};

}  // namespace Coupon
