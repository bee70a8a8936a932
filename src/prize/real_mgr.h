#pragma once
// The prize activity's presenter: set up once by the main scene, ticked once
// a second, owner of the record, the module's events, the chip economy and
// the ticked managers (switch and condition, bubbles, spin, lucky package),
// and of the activity rounds: once the switch is on and the player's dollars
// reach the start threshold, a round starts at that day's local midnight and
// lasts 999 local days; the next follows at its end.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_event_mgr.h"

namespace Real {

namespace data {
class RewardSaveData;
}
class RealModuleMgr;
class RealDataMgr;
class RealFuncController;
class RealBubbleMgr;
class RealSpinMgr;
class LuckyPackageMgr;

class RealMgr : public Tavel::Singleton<RealMgr> {
 public:
  static const std::string UiPackageName;   // "RealReward"
  static const std::string UiPackageName2;  // "RealReward2"
  static const std::string UI_PATH;         // "ui://RealReward/"
  static const std::string UI_PATH2;        // "ui://RealReward2/"
  static constexpr const char* Tag = "RealReward";
  static constexpr int PrizeId_Ball = 11;
  static constexpr int PrizeId_Random = -1;
  static constexpr int ActivityDays = 999;

  RealMgr();
  ~RealMgr();

  // Made by CheckInit (null before).
  std::unique_ptr<RealEventMgr> EventMgr;
  Real::RealDataMgr* DataMgr = nullptr;
  Real::RealSpinMgr* SpinMgr = nullptr;
  Real::RealBubbleMgr* BubbleMgr = nullptr;
  Real::LuckyPackageMgr* LuckyPackageMgr = nullptr;
  Real::RealFuncController* FuncController = nullptr;

  void CheckInit();
  bool IsInit() const { return _isInit; }
  RealModuleMgr* AddModuleMgr(std::unique_ptr<RealModuleMgr> mgr);
  void OnSecondTick();
  // The day change: OnNewDay once for each local day later than the
  // record's lastNewDay, whatever the clock does in between.
  void ChekNewDay();
  void OnNewDay();
  void CheckActivityRoundCount();
  void CheckStartActivity();
  void ResetActivityData();

  void AddListener(const void* objKey, RealEventType eventKey, RealCallBack callBack);
  void AddListener(const void* objKey, RealEventType eventKey, RealCallBackArgs callBack);
  void AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBack callBack);
  void AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBackArgs callBack);
  void RemoveListener(const void* objKey);
  void PushEvent(RealEventType eventKey, const std::vector<std::any>& args = {});

  // Time left in the round, "Dd:Hh:Mm" in local days; "time error"
  // without network time.
  std::string GetActivityRunTimeStr();

  // ---- prizes
  static bool IsRandomPrize(int prizeId) { return prizeId == PrizeId_Random; }
  // Built on the first call; counts refreshed on every call.
  const std::map<int, std::unique_ptr<data::PrizeInfoBean>>& GetPrizeInfos();
  // Null for an id not in the table.
  const data::PrizeInfoBean* GetPrizeInfoById(int key);
  bool AllowRedeemPrize(int prizeId);
  bool OnClickRedeem(int prizeId);
  void SetAllPrizePercent_test(float per);
  void SetBallPrizeCount10_test();

  // The record (null before CheckInit).
  data::RewardSaveData* SaveData() const { return _saveData; }

 private:
  data::RewardSaveData* _saveData = nullptr;
  std::vector<std::unique_ptr<RealModuleMgr>> _owned;
  std::vector<RealModuleMgr*> _moduleMgrList;
  std::unique_ptr<Real::RealDataMgr> _dataMgr;
  std::map<int, std::unique_ptr<data::PrizeInfoBean>> _prizeInfos;
  int _disposeHookId = 0;
  bool _isInit = false;
};

}  // namespace Real
