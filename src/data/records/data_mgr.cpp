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
  if (listening_) Tavel::EventManager::RemoveListener(Constant::Event::OnNewDayComing, NewDayListener(this));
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
  // never saved, runs none).
  int64_t now = GameDateMgr::GetSdkNtpTime();
  if (Game->lastSaveTime != 0 && !Tavel::DateTool::IsSameDay(Game->lastSaveTime, now)) {
    OnNewDay({});
    Game->lastSaveTime = now;
  }

  if (!WithdrawData->datas) {
    WithdrawData->datas.emplace();
    WithdrawData->Save();
  }

  if (!listening_) {
    Tavel::EventManager::AddListener(Constant::Event::OnNewDayComing, NewDayListener(this));
    listening_ = true;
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
  Sdk::DebugUtils::Log("DataMgr: new day");
  Bingo->SetBingoCard(Bingo->GetMaxBingoCard());
  Bingo->allCardCdTime = 0;
  Bingo->addBallCount = BingoData::DefaultAddBallCount;
  Bingo->bingoCardCdTime = 0;
  Bingo->freeAddBingoCardCount = BingoData::DefaultFreeAddBingoCardCount;
  Bingo->slotTime = 0;
  TaskData->Check();
}

}  // namespace Data
