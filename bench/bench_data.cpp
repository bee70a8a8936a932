// Game data: loading the 24 settings tables, loading and saving the eight
// player records. Figures only; nothing here is asserted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/settings/settings_manager.h"
#include "framework/save_game.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "support/temp_data_dir.h"

namespace {

using namespace AppSettings;

void UseShippedAssets() {
  engine::Log::SetStderrEnabled(false);
  engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
}

// Parsing and converting all 24 tables from texts already in memory.
template <typename... T>
struct Texts {
  std::vector<std::string> texts{*resources::LoadText("Setting/" + std::string(T::Name))...};
  size_t Bytes() const {
    size_t n = 0;
    for (const auto& t : texts) n += t.size();
    return n;
  }
  void LoadAll() const {
    size_t i = 0;
    ((T::Unload(), T::DoReloadAll(true, &texts[i++])), ...);
  }
};
using AllTexts = Texts<CouponAmountConfigSettings, CouponDayConfigSettings, FirstStage1Settings, FirstStage2Settings,
                       GameConfig1Settings, GameConfig2Settings, GameConfig3Settings, ItemsConfigSettings,
                       QueueConfigSettings, RewardSettings, RewardConfig1Settings, RewardConfig2Settings,
                       RewardConfig3Settings, RewardRatioSettings, SecondStage1Settings, SecondStage2Settings,
                       SlotConfig1Settings, SlotConfig2Settings, SlotConfig3Settings, SlotItemConfig1Settings,
                       SlotItemConfig2Settings, SlotItemConfigAbSettings, TaskConfig1Settings, TaskConfig2Settings>;

void BM_LoadAllTablesFromText(benchmark::State& state) {
  UseShippedAssets();
  AllTexts texts;
  for (auto _ : state) texts.LoadAll();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texts.Bytes()));
  SettingsManager::UnloadAll();
}
BENCHMARK(BM_LoadAllTablesFromText);

// The same through the resource loader, file reads included: what the
// first access of every table costs in the game.
void BM_LoadAllTablesFromFiles(benchmark::State& state) {
  UseShippedAssets();
  for (auto _ : state) {
    SettingsManager::UnloadAll();
    SettingsManager::LoadAll();
  }
  SettingsManager::UnloadAll();
}
BENCHMARK(BM_LoadAllTablesFromFiles);

// The eight records with a played-in look (tasks, withdraw requests, pieces).
struct RecordWorld {
  testsupport::TempDataDir dir;
  RecordWorld() {
    UseShippedAssets();
    engine::Engine::Reset();
    prefs::PlayerPrefs::Open(dir / "prefs.sqlite");
    auto& cache = *Tavel::SaveGameManager::Instance();
    auto* tasks = cache.GetSaveGame<Data::TaskData>();
    tasks->CreateNew();
    auto* withdraw = cache.GetSaveGame<Data::WithdrawData>();
    withdraw->datas.emplace();
    for (int i = 0; i < 20; ++i) withdraw->datas->emplace_back(7, "player@example.com", "2024-03-01 12:00");
    cache.GetSaveGame<Data::IphonePuzzleData>()->Create();
    cache.GetSaveGame<Data::GameConfigData>();
    cache.GetSaveGame<Data::GameData>()->coinExpect = 1234.5f;
    cache.GetSaveGame<Data::BingoData>()->bingoCard = 5;
    cache.GetSaveGame<Data::RewardData>()->gold = 987654321;
    cache.GetSaveGame<Data::RateData>();
    cache.Save();
  }
  ~RecordWorld() {
    engine::Engine::Reset();
    prefs::PlayerPrefs::Close();
  }
};

template <typename... T>
void LoadRecords() {
  auto& cache = *Tavel::SaveGameManager::Instance();
  (benchmark::DoNotOptimize(cache.GetSaveGame<T>()), ...);
}

// Reading and parsing all eight records into a fresh cache.
void BM_LoadEightRecords(benchmark::State& state) {
  RecordWorld world;
  for (auto _ : state) {
    engine::Engine::Reset();  // a new record cache
    LoadRecords<Data::GameConfigData, Data::GameData, Data::BingoData, Data::RewardData, Data::TaskData,
                Data::WithdrawData, Data::RateData, Data::IphonePuzzleData>();
  }
}
BENCHMARK(BM_LoadEightRecords);

// Saving all eight, as at every pause: eight durable writes.
void BM_SaveEightRecords(benchmark::State& state) {
  RecordWorld world;
  for (auto _ : state) {
    Tavel::SaveGameManager::Instance()->GetSaveGame<Data::RewardData>()->gold += 1;
    Tavel::SaveGameManager::Instance()->Save();
  }
}
BENCHMARK(BM_SaveEightRecords)->Unit(benchmark::kMicrosecond);

// The text form alone, without storage: JSON of all eight.
void BM_RecordsToJson(benchmark::State& state) {
  RecordWorld world;
  auto& cache = *Tavel::SaveGameManager::Instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.GetSaveGame<Data::GameData>()->ToJson());
    benchmark::DoNotOptimize(cache.GetSaveGame<Data::TaskData>()->ToJson());
    benchmark::DoNotOptimize(cache.GetSaveGame<Data::WithdrawData>()->ToJson());
    benchmark::DoNotOptimize(cache.GetSaveGame<Data::IphonePuzzleData>()->ToJson());
  }
}
BENCHMARK(BM_RecordsToJson);

}  // namespace

BENCHMARK_MAIN();
