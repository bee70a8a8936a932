#pragma once
// The tutorial stage and the scripted parts of the first two rounds: the
// stage itself (stored in the game record, moved on at the start of every
// round), the card count it imposes, the scripted ball orders, the fixed
// card layouts and the second round's choice of power-ups. The tutorial's
// screens (game/guide/) build on this.
#include <optional>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/ball_generator.h"
#include "game/logic/card_index.h"
#include "game/logic/game_item.h"

namespace UI::Game {

enum class GuideStage : int {
  GuideStageReady = 0,
  GuideStageOne = 1,
  GuideStageTwo = 2,
  GuideStageNo = 3,  // the tutorial is over
};

class BingoGuideMgr {
 public:
  // The stored stage; a stored value outside 0..2 reads as over. In audit
  // mode the tutorial is skipped: 4 is stored (and saved) and the stage is
  // over. Without a loaded game record the tutorial counts as over.
  static GuideStage GetGuideStage();
  static bool IsOnGuideStage();
  // At the start of every round: the stage moves on by one (saved at once)
  // until the tutorial is over.
  static void AddGuideStage();
  // The card count the tutorial imposes on the next round: 1 before the
  // first round, 2 before the second, 0 (free) afterwards.
  static int GetGuideCardCount();
  // At the start of a tutorial round: refills that stage's scripted balls.
  static void InitGuideStageBallList();
  // The next scripted ball of the current stage (its number only), none
  // when the script is used up or outside the tutorial.
  static std::optional<BallGenerator::Ball> GetStageBall();
  // The fixed cells of a grid in a tutorial round; empty when the stage
  // has no layout for that grid or the tutorial is over.
  static std::vector<CardItemMeta> GetCardItemMetaList(CardIndex cardIndex);
  // In the second round: extra coins or any-daub, equally likely (a card
  // power-up, not from the slot machine); none at other stages.
  static std::optional<GameItemMeta> GetStageOneGameItemMeta();

  static const std::vector<int>& FirstStageBallNumbers();
  static const std::vector<int>& SecondStageBallNumbers();

  // The second round's power-ups and their weights.
  static constexpr int kStageTwoItemWeight = 10;
};

}  // namespace UI::Game
