#pragma once
// Holder of the eight player records: loads them, runs the daily reset and
// carries the task update that the game-over window calls. It also keeps
// the run's card maximum.
#include <any>
#include <cstdint>

#include "data/records/bingo_data.h"
#include "data/records/card_supply.h"
#include "data/records/game_config_data.h"
#include "data/records/game_data.h"
#include "data/records/iphone_puzzle_data.h"
#include "data/records/rate_data.h"
#include "data/records/reward_data.h"
#include "data/records/task_data.h"
#include "data/records/withdraw_data.h"
#include "framework/singleton.h"

namespace Data {

class DataMgr : public Tavel::Singleton<DataMgr> {
 public:
  // The loaded records (owned by the record cache); null until loaded.
  GameData* Game = nullptr;
  BingoData* Bingo = nullptr;
  RewardData* Reward = nullptr;
  Data::TaskData* TaskData = nullptr;
  Data::WithdrawData* WithdrawData = nullptr;
  Data::RateData* RateData = nullptr;
  Data::IphonePuzzleData* IphonePuzzleData = nullptr;
  Data::GameConfigData* GameConfigData = nullptr;

  // Loads the switches; a player who never touched a switch has it on
  // (in memory only). Called by the loading scene.
  void LoadConfigData();
  // Loads the other seven records, syncs the day clock, runs a missed daily
  // reset (each part asking its own record's day) and listens for the next
  // one. Called once by the main scene.
  void Load();
  void UpdateTask();
  // The daily reset, on "OnNewDayComing" and at load after a day change:
  // the cards (BingoData::StartDay) and the tasks (TaskData::Check), each
  // at most once for a day (DayGate).
  void OnNewDay(const std::any& obj);

  // The card maximum: CardSupplySettings::kMaxCount from the start of the
  // run, replaced when the home page reads the "fun_bingo" content. It caps
  // the stock, and the daily reset refills to it while that content has no
  // readable "card_max_num".
  int32_t MaxCardCount() const { return _maxCardCount; }
  void SetMaxCardCount(int32_t count) { _maxCardCount = count; }

  ~DataMgr();

 private:
  bool _listening = false;
  int32_t _maxCardCount = CardSupplySettings::kMaxCount;
};

}  // namespace Data
