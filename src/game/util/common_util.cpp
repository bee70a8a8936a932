/*
 * Reads two remote switches and names slot rewards for statistics. The switches fail in opposite
 * directions: without usable content, earning is off on a real device, while audit mode is on. The
 * audit answer also depends on an install state kept in the player preferences, which is settled
 * before the remote content is looked at.
 */
#include "game/util/common_util.h"

#include "framework/utils/utils.h"
#include "platform/prefs/prefs.h"
#include "sdk/ab_reader.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace Util {

bool CommonUtil::isFunOpen() {
  if (!Other::Utils::IsRealDevice()) return true;
  const std::string content = Sdk::SdkMgr::Instance().GetAbContent(Sdk::SdkConst::FUN_EID);
  Sdk::DebugUtils::Log("FunInner 赚赚开关：" + content);
  if (content.empty()) return false;
  // Unreadable content or a missing switch counts as off: only an explicit
  // 1 opens earning.
  Sdk::AbReader reader(content, Sdk::SdkConst::FUN_EID);
  return reader.GetInt("lucky_gold_switch").value_or(0) == 1;
}

bool CommonUtil::isAuditModeOpen() {
  using prefs::PlayerPrefs::GetInt;
  // Runs only while neither key has been written, so a later update cannot turn a stored 6 into a
  // 5.
  if (!prefs::PlayerPrefs::HasKey(KEY_AUDIT_MODE_STATE) && GetInt(KEY_AUDIT_MODE_INIT, 0) == 0) {
    const bool updated = Sdk::SdkMgr::Instance().IsUpdateUser();
    prefs::PlayerPrefs::SetInt(KEY_AUDIT_MODE_INIT, 1);
    prefs::PlayerPrefs::SetInt(KEY_AUDIT_MODE_STATE, updated ? AUDIT_STATE_UPDATED_INSTALL : AUDIT_STATE_NEW_INSTALL);
    prefs::PlayerPrefs::Save();
  }
  // A stored 5 ends here without reading the group; 6, or no stored state (-1), goes on to it.
  if (GetInt(KEY_AUDIT_MODE_STATE, -1) == AUDIT_STATE_UPDATED_INSTALL) return false;

  const std::string content = Sdk::SdkMgr::Instance().GetAbContent(Sdk::SdkConst::AUDIT_MODE);
  Sdk::DebugUtils::Log("[AuditMode]:" + content);
  if (content.empty()) return true;
  Sdk::AbReader reader(content, Sdk::SdkConst::AUDIT_MODE);
  auto audit = reader.GetInt("audit_mode_switch");
  // A switch of 1 or an unreadable one gives true; 0 or 2 gives false.
  return !audit || *audit == 1;
}

std::string CommonUtil::GetSlotRewardStr(int type) {
  switch (type) {
    case 0: return "none";
    case 1: return "coin";
    case 2: return "cash";
    case 4: return "amazon";
    case 5: return "iphone";
    case 6: return "bingo";
    case 7: return "777";
    case 8: return "cash_b";
    case 9: return "cash_s";
    default: return "";
  }
}

}  // namespace Util
