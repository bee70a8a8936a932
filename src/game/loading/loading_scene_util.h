#pragma once
// The three stored start-up values: the launch counter that tells a first
// launch, the local date of the first launch, and the privacy consent.
#include <string>

namespace Util {

class LoadingSceneUtil {
 public:
  static constexpr const char* KEY_NEW_INTERNAL_COUNT = "key_new_internal_count";
  static constexpr const char* KEY_NEWBIE_DATE = "KEY_NEWBIE_DATE";
  static constexpr const char* KEY_HAS_CHECK_PRIVACY = "key_has_check_privacy";
  // Stored consent values (an absent key reads CHECK: agreed).
  static constexpr int CHECK = 0;
  static constexpr int UNCHECK = 1;

  // 0 before the first launch, 1 during it, 2 from the second launch on.
  int newInternalCount = 0;
  std::string newBieDate;  // "yyyy-MM-dd", empty when never set
  int hasCheckPrivacy = CHECK;

  // Reads the three keys.
  LoadingSceneUtil();

  // Counts this launch (stored and flushed); a count of 2 stays.
  void IncreaseCount();
  // True during the whole first launch; each such answer also stores
  // today's local date as the first-launch date (flushed with the next save).
  bool IsNew();
  bool HasCheck() const;
  void SetCheckPrivacy();
  void SetUnCheckPrivacy();

 private:
  void StoreConsent(int value);
};

}  // namespace Util
