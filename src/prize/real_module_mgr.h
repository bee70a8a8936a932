#pragma once
// The base of the prize module's managers: the presenter and the shared
// record, and the two hooks the presenter calls (both do nothing here).
namespace Real {

class RealMgr;
namespace data {
class RewardSaveData;
}

class RealModuleMgr {
 public:
  static constexpr const char* Tag = "RealReward";

  // Takes the presenter and the record (loaded on first use).
  RealModuleMgr();
  virtual ~RealModuleMgr();
  RealModuleMgr(const RealModuleMgr&) = delete;
  RealModuleMgr& operator=(const RealModuleMgr&) = delete;

  virtual void OnSecondTick() {}
  virtual void OnNewDay() {}

 protected:
  RealMgr* _presenter;
  data::RewardSaveData* _saveData;
};

}  // namespace Real
