/*
 * Pays phone-puzzle pieces and records the reward. Both claims settle on their pieces at once;
 * with a container they add them after 1 s and finish after 2 s, and without one they do both
 * immediately. The timers capture values and not the container, so they do not depend on it still
 * being there.
 */
#include "rewards/slot/stand_ins/iphone_fun_util.h"

#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "framework/timer_manager.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "rewards/logic/slot_reward_generator.h"

namespace UI::Iphone {

namespace {

constexpr float kPieceAt = 1.0f;
constexpr float kEndAt = 2.0f;

void AddPieces(const std::vector<int>& pieces) {
  Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  if (!data) {
    engine::Log::Error("IphoneFunUtil: no puzzle record loaded, {} piece(s) not added", pieces.size());
    return;
  }
  Util::SoundUtil::IphonePieceAdd();
  for (int n : pieces) data->AddPuzzle(n);
  Util::VibrateUtil::VibrateLight();
}

bool Owned(int n) {
  const Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  if (!data) return false;
  // Pieces count from 1, the front side first. Piece kSideCount is the last of the front, and
  // kSideCount + 1 is index 0 of the back. A side that is absent or too short counts as not owned.
  const auto& side = n <= Data::IphonePuzzleData::kSideCount ? data->frontPuzzle : data->backPuzzle;
  const size_t i = static_cast<size_t>((n - 1) % Data::IphonePuzzleData::kSideCount);
  return side && i < side->size() && (*side)[i] != 0;
}

// The claim's end; the container may be gone by then.
void Finish(OnWrapperHide onWrapperHide, int pieceCount) {
  // The overlay's callback runs before the reward is recorded; the immediate path passes null and
  // skips it.
  if (onWrapperHide) onWrapperHide(true);
  Data::GameRewardMgr::AddReward(Constant::RewardType::RewardTypeIPhone, pieceCount);
}

}  // namespace

bool IphoneFunUtil::IsOpenIphoneFun() { return UI::Slot::SlotRewardGenerator::IsBigPhoneSwitchOn(); }

void IphoneFunUtil::Normal(gui::Component* container, const UI::Slot::SlotMeta& slotMeta,
                           OnWrapperHide onWrapperHide) {
  const int num = slotMeta.num;
  if (!container) {
    AddPieces({num});
    Finish(nullptr, 1);
    return;
  }
  Tavel::TimerManager::Once(kPieceAt, [num] { AddPieces({num}); }).Start();
  Tavel::TimerManager::Once(kEndAt, [onWrapperHide] { Finish(onWrapperHide, 1); }).Start();
}

void IphoneFunUtil::SwitchBig(gui::Component* container, OnWrapperHide onWrapperHide) {
  std::vector<int> missing;
  for (int n = 1; n <= 2 * Data::IphonePuzzleData::kSideCount; ++n) {
    if (!Owned(n)) missing.push_back(n);
  }
  std::vector<int> pieces;
  // Each drawn piece is erased from missing, so none is picked twice. With two pieces missing the
  // loop ends after two, with none it does not run.
  while (pieces.size() < 3 && !missing.empty()) {
    const int i = engine::Random::Range(0, static_cast<int>(missing.size()));
    pieces.push_back(missing[i]);
    missing.erase(missing.begin() + i);
  }
  if (!container) {
    AddPieces(pieces);
    Finish(nullptr, 3);
    return;
  }
  // The list is copied into the timer because the local one is gone when it fires.
  Tavel::TimerManager::Once(kPieceAt, [pieces] { AddPieces(pieces); }).Start();
  Tavel::TimerManager::Once(kEndAt, [onWrapperHide] { Finish(onWrapperHide, 3); }).Start();
}

}  // namespace UI::Iphone
