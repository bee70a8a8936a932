#include "rewards/coupon/entry_gate.h"

#include "data/records/data_mgr.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace Coupon {

bool EntryGate::Pass(const char* logTag) {
  Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!game) {
    engine::Log::Error("{}Init: no GameData loaded, the feature stays closed", logTag);
    return false;
  }
  if (!game->isNewUser && Sdk::SdkMgr::Instance().IsUpdateUser()) {
    Sdk::DebugUtils::Log("{}upgraded install, closed", logTag);
    return false;
  }
  game->isNewUser = true;
  game->Save();
  if (!Util::CommonUtil::isFunOpen()) {
    Sdk::DebugUtils::Log("{}earning switch off, closed", logTag);
    return false;
  }
  return true;
}

}  // namespace Coupon
