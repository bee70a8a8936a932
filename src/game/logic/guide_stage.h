#pragma once
// The tutorial stage and the scripted parts of the first two rounds that
// the round's logic reads: the stage itself (stored in the game record),
// the scripted ball orders and the fixed card layouts. The tutorial's
// screens (hints, guides, its power-up choice) build on this.
#include <optional>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/ball_generator.h"
#include "game/logic/card_index.h"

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
  // At the start of a tutorial round: refills that stage's scripted balls.
  static void InitGuideStageBallList();
  // The next scripted ball of the current stage (its number only), none
  // when the script is used up or outside the tutorial.
  static std::optional<BallGenerator::Ball> GetStageBall();
  // The fixed cells of a grid in a tutorial round; empty when the stage
  // has no layout for that grid or the tutorial is over.
  static std::vector<CardItemMeta> GetCardItemMetaList(CardIndex cardIndex);

  static const std::vector<int>& FirstStageBallNumbers();
  static const std::vector<int>& SecondStageBallNumbers();
};

}  // namespace UI::Game
