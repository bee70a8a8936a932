/*
 * Answers what the tutorial dictates for the current round, based on one stage number in the game
 * record. The methods that depend on the stage go through GetGuideStage, so its treatment of a
 * missing record, audit mode and odd values applies to them too. At the start of a round
 * AddGuideStage has to run before InitGuideStageBallList, which refills the script of the stage it
 * finds; GetStageBall then uses that script up. The scripts live in memory only, while the stage
 * is saved.
 */
#include "game/logic/guide_stage.h"

#include <deque>

#include "data/records/game_data.h"
#include "framework/utils/ienumerable_extensions.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/round_config.h"
#include "game/util/common_util.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

namespace {

// Lies above GuideStageTwo, so GetGuideStage reads it as over even after audit mode is off.
constexpr int kGuideStageCount = 4;

struct ScriptedBalls {
  std::deque<int> firstStage;
  std::deque<int> secondStage;
};

ScriptedBalls& Scripts() {
  static ScriptedBalls scripts;
  return scripts;
}

}  // namespace

const std::vector<int>& BingoGuideMgr::FirstStageBallNumbers() {
  static const std::vector<int> numbers{8,  55, 69, 29, 9,  67, 16, 52, 26, 12, 21, 38, 34, 37,
                                        18, 3,  75, 17, 54, 73, 53, 15, 50, 43, 4,  19, 1};
  return numbers;
}

const std::vector<int>& BingoGuideMgr::SecondStageBallNumbers() {
  static const std::vector<int> numbers{19, 49, 26, 37, 71, 2,  72, 35, 5,  3,  8,  40, 50, 22,
                                        31, 34, 51, 18, 41, 21, 59, 27, 64, 57, 63, 1,  75};
  return numbers;
}

GuideStage BingoGuideMgr::GetGuideStage() {
  Data::GameData* game = RoundConfig::Game();
  if (!game) return GuideStage::GuideStageNo;
  // In audit mode this query also writes: each call overwrites the stored stage and saves the
  // record.
  if (Util::CommonUtil::isAuditModeOpen()) {
    const int before = game->guideStage;
    game->guideStage = kGuideStageCount;
    game->Save();
    Sdk::DebugUtils::Log("[AuditMode]:State=True, GetGuideStage={} reset = pass count={}", before,
                         kGuideStageCount);
    return GuideStage::GuideStageNo;
  }
  // As unsigned, a negative value becomes very large, so one comparison rejects both -1 and 3.
  const auto stored = static_cast<unsigned>(game->guideStage);
  if (stored > static_cast<unsigned>(GuideStage::GuideStageTwo)) return GuideStage::GuideStageNo;
  return static_cast<GuideStage>(stored);
}

bool BingoGuideMgr::IsOnGuideStage() { return GetGuideStage() != GuideStage::GuideStageNo; }

void BingoGuideMgr::AddGuideStage() {
  // This ends the count: a stored 0 goes to 1, 2 and 3, and 3 reads as over, so further calls add
  // nothing.
  if (GetGuideStage() == GuideStage::GuideStageNo) return;
  Data::GameData* game = RoundConfig::Game();
  if (!game) return;
  game->guideStage += 1;
  // The stage must survive a crash in the middle of the tutorial round.
  game->Save();
}

// Ask before AddGuideStage: the stage is then still that of the last round, so GuideStageOne here
// means that the second round is next.
int BingoGuideMgr::GetGuideCardCount() {
  switch (GetGuideStage()) {
    case GuideStage::GuideStageReady: return 1;
    case GuideStage::GuideStageOne: return 2;
    default: return 0;
  }
}

void BingoGuideMgr::InitGuideStageBallList() {
  const GuideStage stage = GetGuideStage();
  ScriptedBalls& scripts = Scripts();
  if (stage == GuideStage::GuideStageOne) {
    // Assigning drops balls left from an unfinished round, so the script starts from its first
    // number again.
    scripts.firstStage.assign(FirstStageBallNumbers().begin(), FirstStageBallNumbers().end());
  } else if (stage == GuideStage::GuideStageTwo) {
    scripts.secondStage.assign(SecondStageBallNumbers().begin(), SecondStageBallNumbers().end());
  }
}

std::optional<BallGenerator::Ball> BingoGuideMgr::GetStageBall() {
  const GuideStage stage = GetGuideStage();
  std::deque<int>* list = nullptr;
  if (stage == GuideStage::GuideStageOne) list = &Scripts().firstStage;
  if (stage == GuideStage::GuideStageTwo) list = &Scripts().secondStage;
  if (!list || list->empty()) return std::nullopt;
  BallGenerator::Ball ball;
  ball.number = list->front();
  list->pop_front();
  return ball;
}

std::vector<CardItemMeta> BingoGuideMgr::GetCardItemMetaList(CardIndex cardIndex) {
  const GuideStage stage = GetGuideStage();
  if (stage == GuideStage::GuideStageOne) {
    // The empty result makes CardNumberGenerator draw numbers itself.
    if (cardIndex != CardIndex::CardOne) return {};
    return RoundConfig::FirstStageCells();
  }
  if (stage == GuideStage::GuideStageTwo) return RoundConfig::SecondStageCells(static_cast<int>(cardIndex));
  return {};
}

std::optional<GameItemMeta> BingoGuideMgr::GetStageOneGameItemMeta() {
  // Despite the method's name, the stage that gets a power-up is GuideStageTwo.
  if (GetGuideStage() != GuideStage::GuideStageTwo) return std::nullopt;
  std::vector<GameItemMeta> candidates;
  for (const int id : {GameItemsGenerator::AddGoldItemId, GameItemsGenerator::AnyDaubItemId}) {
    GameItemMeta meta;
    meta.id = id;
    meta.weight = kStageTwoItemWeight;
    meta.isCardItems = true;
    meta.isFromSlot = false;
    candidates.push_back(meta);
  }
  GameItemMeta picked =
      Other::IEnumerableExtensions::RandomElementByWeight(candidates, [](const GameItemMeta& m) { return m.weight; });
  if (picked.id == 0) return std::nullopt;
  return picked;
}

}  // namespace UI::Game
