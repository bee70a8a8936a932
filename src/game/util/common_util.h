#pragma once
// The remote feature switches many screens consult, and the statistics
// names of slot reward types.
#include <string>

namespace Util {

class CommonUtil {
 public:
  static constexpr const char* KEY_AUDIT_MODE_INIT = "HAD_SET_A_M_INIT";
  static constexpr const char* KEY_AUDIT_MODE_STATE = "HAD_SET_A_M_STATE";
  // Values of KEY_AUDIT_MODE_STATE.
  static constexpr int AUDIT_STATE_UPDATED_INSTALL = 5;  // audit mode off for good
  static constexpr int AUDIT_STATE_NEW_INSTALL = 6;      // follows the A/B group

  // The earning switch: always on off the phone; on the phone only when the
  // A/B group "fun_eid" has "lucky_gold_switch" 1 (anything else is off).
  static bool isFunOpen();
  // Audit mode: off for good on an install that updated an older version
  // (decided once and stored); else on unless the A/B group "audit_mode"
  // has a readable "audit_mode_switch" other than 1.
  static bool isAuditModeOpen();

  // "none", "coin", "cash", "", "amazon", "iphone", "bingo", "777",
  // "cash_b", "cash_s"; any other type gives "".
  static std::string GetSlotRewardStr(int type);
  // Any slot reward with an integer `type` member.
  template <typename Meta>
  static std::string GetSlotRewardStr(const Meta& meta) {
    return GetSlotRewardStr(static_cast<int>(meta.type));
  }
};

}  // namespace Util
