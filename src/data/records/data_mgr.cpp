#include "data/records/data_mgr.h"

#include "data/records/game_date_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/utils/date_tool.h"
#include "platform/engine/log.h"
#include "platform/ui/config.h"
#include "sdk/debug_utils.h"

namespace Data {

namespace {
Tavel::CallBackFunc NewDayListener(DataMgr* mgr) { return Tavel::CallBackFunc(mgr, &DataMgr::OnNewDay); }
Tavel::SaveGameManager& Records() { return *Tavel::SaveGameManager::Instance(); }
}  // namespace

DataMgr::~DataMgr() {
  if (_listening) Tavel::EventManager::RemoveListener(Constant::Event::OnNewDayComing, NewDayListener(this));
}

void DataMgr::LoadConfigData() {
  GameConfigData = Records().GetSaveGame<Data::GameConfigData>();
  // A player who never touched a switch has it on, whatever is stored.
  if (!GameConfigData->isClickSoundSwitch) GameConfigData->isOpenSound = true;
  if (!GameConfigData->isClickVibrateSwitch) GameConfigData->isOpenVibrate = true;
  gui::Config::SetClickSoundEnabled(GameConfigData->isOpenSound);
}

void DataMgr::Load() {
  GameDateMgr::Instance().Check();

  Game = Records().GetSaveGame<GameData>();
  Bingo = Records().GetSaveGame<BingoData>();
  Reward = Records().GetSaveGame<RewardData>();
  TaskData = Records().GetSaveGame<Data::TaskData>();
  WithdrawData = Records().GetSaveGame<Data::WithdrawData>();
  RateData = Records().GetSaveGame<Data::RateData>();
  IphonePuzzleData = Records().GetSaveGame<Data::IphonePuzzleData>();

  if (!IphonePuzzleData->frontPuzzle || !IphonePuzzleData->backPuzzle) IphonePuzzleData->Create();

  TaskData->Check();
  // A day change since the last save runs the missed reset (a save of 0,
  // never saved, runs none). The cards also ask their own day: after a trip
  // east the last save can fall on today's date here while the cards still
  // belong to the day before.
  int64_t now = GameDateMgr::GetSdkNtpTime();
  if (Game->lastSaveTime != 0 && !Tavel::DateTool::IsSameDay(Game->lastSaveTime, now)) {
    OnNewDay({});
    Game->lastSaveTime = now;
  } else if (Bingo->cardResetDay) {
    Bingo->StartDay(Data::TaskData::GetNowTime());
  }
  // A first start, or a card record from before the card day was kept:
  // the stock it holds is today's.
  if (!Bingo->cardResetDay) Bingo->cardResetDay = Data::TaskData::GetNowTime();

  if (!WithdrawData->datas) {
    WithdrawData->datas.emplace();
    WithdrawData->Save();
  }

  if (!_listening) {
    Tavel::EventManager::AddListener(Constant::Event::OnNewDayComing, NewDayListener(this));
    _listening = true;
  }
}

void DataMgr::UpdateTask() {
  if (TaskData) TaskData->Update();
}

void DataMgr::OnNewDay(const std::any&) {
  if (!Bingo || !TaskData) {
    engine::Log::Warning("DataMgr: daily reset before the records were loaded");
    return;
  }
  const std::string today = Data::TaskData::GetNowTime();
  Sdk::DebugUtils::Log("DataMgr: new day {}", today);
  // Each part of the reset starts the day at most once, on the day kept in
  // its own record, so the clock coming back over a midnight (set back, or
  // a flight west) gives nothing twice. The prize module keeps its own day
  // the same way (DayGate) on a member of its own record (RealMgr).
  Bingo->StartDay(today);
  TaskData->Check();
}

}  // namespace Data
