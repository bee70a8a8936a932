/*
 * Gives each manager the presenter singleton and the shared saved record, so what one writes the
 * others read.
 */
#include "prize/real_module_mgr.h"

#include "framework/save_game.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_mgr.h"

namespace Real {

RealModuleMgr::RealModuleMgr()
    : _presenter(&RealMgr::Instance()),
      _saveData(Tavel::SaveGameManager::Instance()->GetSaveGame<data::RewardSaveData>()) {}

RealModuleMgr::~RealModuleMgr() = default;

}  // namespace Real
