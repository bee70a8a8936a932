// A stored record is text that may have been damaged: reading any text into
// each of the eight records must never crash, hang or trip a sanitizer, and
// what reads must write back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/records/bingo_data.h"
#include "data/records/game_config_data.h"
#include "data/records/game_data.h"
#include "data/records/iphone_puzzle_data.h"
#include "data/records/rate_data.h"
#include "data/records/reward_data.h"
#include "data/records/task_data.h"
#include "data/records/withdraw_data.h"
#include "platform/engine/log.h"

namespace {

template <typename T>
void Read(const std::string& text) {
  T record;
  Tavel::JsonError err;
  if (!Tavel::FromJsonText(text, record, err)) return;
  const std::string written = record.ToJson();
  T again;
  if (!Tavel::FromJsonText(written, again, err)) std::abort();
  if (again.ToJson() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Read<Data::GameConfigData>(text);
  Read<Data::GameData>(text);
  Read<Data::BingoData>(text);
  Read<Data::RewardData>(text);
  Read<Data::TaskData>(text);
  Read<Data::WithdrawData>(text);
  Read<Data::RateData>(text);
  Read<Data::IphonePuzzleData>(text);

  // What a loaded record offers without storage must hold up too.
  Data::IphonePuzzleData puzzle;
  Data::TaskData tasks;
  Tavel::JsonError err;
  if (Tavel::FromJsonText(text, puzzle, err)) (void)puzzle.Count();
  if (Tavel::FromJsonText(text, tasks, err)) {
    (void)tasks.IsEmpty();
    (void)tasks.ToString();
  }
  return 0;
}
