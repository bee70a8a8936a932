/*
 * Draws the numbers of a round one at a time without repeats. InitBallPool() turns the grids'
 * cells into weights, GetBall() picks from one of its sources, and RemoveFromPool() takes the pick
 * out and marks it in _drawn. That mark outlives a rebuild, so the pool can be built again
 * mid-round without a drawn number being picked twice. Events feed two inputs of the draw: the
 * must-hit balls owed and the test ball.
 */
#include "game/logic/ball_generator.h"

#include <algorithm>

#include "framework/event_manager.h"
#include "framework/utils/ienumerable_extensions.h"
#include "framework/utils/utils.h"
#include "game/logic/game_item.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/guide_stage.h"
#include "game/logic/round_config.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

using Constant::RewardType;
using Sdk::DebugUtils;
using Tavel::CallBackFunc;
using Tavel::EventManager;

namespace {

constexpr int kMustHitBallsOwed = 2;

// Guards the arrays indexed by number: they have 76 slots, so 1..75 index directly and slot 0
// stays unused.
bool InRange(int number) { return number >= 1 && number <= BallGenerator::kBallCount; }

BallGenerator::Factors FactorsFromConfig() {
  const GameConfigValues config = RoundConfig::ReadGameConfig();
  BallGenerator::Factors f;
  f.positionRatioNormal = config.FirstFormGrid;
  f.positionRatioX = config.SecondFormGrid;
  f.coinGridWeight = config.CoinGridWeight;
  f.dollarGridWeight = config.DollarGridWeight;
  f.tripleRewardWeight = config.TripleRewardWeight;
  f.randomDaubWeight = config.RandomDaubWeight;
  return f;
}

}  // namespace

std::string BallGenerator::Ball::GetGroup() const {
  if (number >= 1 && number <= 15) return "b";
  if (number >= 16 && number <= 30) return "i";
  if (number >= 31 && number <= 45) return "n";
  if (number >= 46 && number <= 60) return "g";
  if (number >= 61 && number <= 75) return "o";
  return "";
}

BallGenerator::BallGenerator() : BallGenerator(FactorsFromConfig(), Other::Utils::GetRandomSeed()) {}

BallGenerator::BallGenerator(const Factors& factors, int32_t ballRandomSeed)
    : _factors(factors), _ballRandomSeed(ballRandomSeed), _ballRandom(ballRandomSeed) {
  _ballPool.reserve(kBallCount);
  DebugUtils::Log("BingoInner:任意涂抹道具系数RandomDaubWeight={}", _factors.randomDaubWeight);
}

// The listeners are bound to this object, so they must be gone before it is.
BallGenerator::~BallGenerator() { RemoveEvent(); }

// The pointer leads into _ballPool and holds only until the pool is next rebuilt or a ball is
// taken out.
const BallGenerator::Ball* BallGenerator::FindBall(int number) const {
  if (!InRange(number) || _poolIndex[number] == 0) return nullptr;
  return &_ballPool[_poolIndex[number] - 1];
}

bool BallGenerator::IsDrawn(int number) const { return InRange(number) && _drawn[number]; }

void BallGenerator::InitBallPool(const std::vector<GridCells>& grids) {
  _ballPool.clear();
  _poolIndex.fill(0);
  for (const GridCells& grid : grids) {
    for (const ItemData* cell : grid) {
      if (!cell) continue;
      const CardItemMeta& meta = cell->meta();
      // A number drawn earlier is skipped here, so on a rebuild it joins below with weight 0 and
      // isInCard false.
      if (meta.IsCenter() || !InRange(meta.number) || _drawn[meta.number]) continue;
      if (_poolIndex[meta.number] == 0) {
        _ballPool.push_back(Ball{meta.number, 1.0f, true, false, false});
        _poolIndex[meta.number] = static_cast<int>(_ballPool.size());
      }
      Ball& ball = _ballPool[_poolIndex[meta.number] - 1];
      const float p = meta.positionType == 1 ? _factors.positionRatioX : _factors.positionRatioNormal;
      float g = 0;
      if (meta.rewardMeta.type == RewardType::RewardTypeGold) g = _factors.coinGridWeight;
      if (meta.rewardMeta.type == RewardType::RewardTypeCash) g = _factors.dollarGridWeight;
      const float t = cell->HasGameItem(GameItemsGenerator::TripleItemId) ? _factors.tripleRewardWeight : 0.0f;
      const float d = cell->HasGameItem(GameItemsGenerator::AnyDaubItemId) ? _factors.randomDaubWeight : 0.0f;
      // The product builds up over the cells holding the number, so a number on two grids is
      // raised by both. With positionRatioX 0.5, coinGridWeight 1 and tripleRewardWeight 2, a
      // diagonal coin cell with the triple item gives 1.5 * 2 * 3 = 9. The triple and any-daub
      // factors add up instead of multiplying each other.
      ball.weight = (p + 1) * (g + 1) * (t + 1 + d) * ball.weight;
    }
  }
  // Fills the pool up to all 75 numbers. Those on no grid follow the grid numbers, with weight 1
  // while undrawn.
  if (_ballPool.size() <= static_cast<size_t>(kBallCount - 1)) {
    for (int number = 1; number <= kBallCount; ++number) {
      if (_poolIndex[number] != 0) continue;
      _ballPool.push_back(Ball{number, _drawn[number] ? 0.0f : 1.0f, false, false, false});
      _poolIndex[number] = static_cast<int>(_ballPool.size());
    }
  }
  if (DebugUtils::IsLog()) {
    for (const Ball& ball : _ballPool) DebugUtils::Log("BingoInner: Ball {} weight:{}", ball.number, ball.weight);
  }
}

void BallGenerator::RemoveFromPool(int number) {
  if (!InRange(number)) return;
  if (_poolIndex[number] != 0) {
    _ballPool.erase(_ballPool.begin() + (_poolIndex[number] - 1));
    // Erasing shifts the later balls down, so the whole index is rebuilt: when the ball at slot 3
    // goes, the one at slot 5 is found at slot 4.
    _poolIndex.fill(0);
    for (size_t i = 0; i < _ballPool.size(); ++i) _poolIndex[_ballPool[i].number] = static_cast<int>(i + 1);
  }
  // Marked even when the number was not in the pool; the check keeps _removedBallList free of
  // duplicates.
  if (!_drawn[number]) {
    _drawn[number] = true;
    _removedBallList.push_back(number);
  }
}

std::optional<BallGenerator::Ball> BallGenerator::GetWeightedBall() {
  // Drawn balls come back into a rebuilt pool at weight 0, and a fraction of
  // 0 would still pick the first of them: they are left out here.
  std::vector<Ball> undrawn;
  undrawn.reserve(_ballPool.size());
  for (const Ball& ball : _ballPool) {
    if (!_drawn[ball.number]) undrawn.push_back(ball);
  }
  // Also the result when no pool has been built yet.
  if (undrawn.empty()) return std::nullopt;
  Ball pick = Other::IEnumerableExtensions::RandomElementByWeight(
      undrawn, [](const Ball& ball) { return ball.weight; },
      _fractionSource ? _fractionSource() : _ballRandom.NextDouble());
  // Float rounding can leave the running sum just below the mark: the mark
  // was then at the very top, where the last ball stands.
  if (pick.number == 0) pick = undrawn.back();
  return pick;
}

std::optional<BallGenerator::Ball> BallGenerator::GetMustHitBall() {
  std::vector<const Ball*> onGrid;
  for (const Ball& ball : _ballPool) {
    // The weights play no part in this pick; being on a grid and undrawn is enough.
    if (ball.isInCard && !_drawn[ball.number]) onGrid.push_back(&ball);
  }
  if (onGrid.empty()) {
    DebugUtils::Log("BingoInner: no undrawn number left on a grid, must-hit draws a weighted ball");
    return GetWeightedBall();
  }
  // A generator of its own, seeded from the clock: must-hit picks do not advance _ballRandom and
  // cannot be repeated from the round's seed.
  engine::Rng random(engine::Random::ClockSeed());
  return *onGrid[random.Next(static_cast<int>(onGrid.size()))];
}

BallGenerator::Ball BallGenerator::GetBall(bool isMustHit) {
  std::optional<Ball> ball;
  if (isMustHit || _mustHitBallCount > 0) {
    ball = GetMustHitBall();
    if (ball) {
      // Set on the weighted fallback too, so the flag does not prove that the number is on a grid.
      ball->isMustHitBall = true;
      // Must be read before the count goes down. After a power-up the count is 2, then 1, so two
      // balls get the style; an extra ball asked for at count 0 does not.
      ball->isMustHitBallStyle = _mustHitBallCount > 0;
    }
    // A draw requested with isMustHit also uses up one owed ball, as does one that fell back to a
    // weighted ball.
    if (_mustHitBallCount > 0) _mustHitBallCount -= 1;
  } else {
    if (BingoGuideMgr::IsOnGuideStage()) {
      while (std::optional<Ball> scripted = BingoGuideMgr::GetStageBall()) {
        // An unusable scripted number is passed over and the script asked again; once it has
        // nothing left, the draw goes on below.
        if (!InRange(scripted->number) || _drawn[scripted->number]) continue;
        RemoveFromPool(scripted->number);
        return *scripted;
      }
    }
    // The test ball stays set until the next ball drop event, so a second draw before that event
    // finds it drawn and falls through to the weighted draw.
    if (_testBall && InRange(_testBall->number) && !_drawn[_testBall->number]) {
      ball = _testBall;
    } else {
      if (_testBall) DebugUtils::Log("BingoInner: test ball {} already drawn, ignored", _testBall->number);
      ball = GetWeightedBall();
    }
  }
  if (!ball) {
    engine::Log::Error("BallGenerator: every ball of the round has been drawn");
    return Ball{};
  }
  RemoveFromPool(ball->number);
  return *ball;
}

void BallGenerator::AddEvent() {
  // Makes repeated calls harmless: the handlers are not registered twice.
  if (_listening) return;
  _listening = true;
  EventManager::AddListener(Constant::Event::OnGameItemCome, CallBackFunc(this, &BallGenerator::OnGameItemCome));
  EventManager::AddListener(Constant::Event::OnNewBallDrop, CallBackFunc(this, &BallGenerator::OnNewBallDrop));
  EventManager::AddListener(Constant::Event::OnNextBall, CallBackFunc(this, &BallGenerator::OnNextBall));
}

void BallGenerator::RemoveEvent() {
  if (!_listening) return;
  _listening = false;
  EventManager::RemoveListener(Constant::Event::OnGameItemCome, CallBackFunc(this, &BallGenerator::OnGameItemCome));
  EventManager::RemoveListener(Constant::Event::OnNewBallDrop, CallBackFunc(this, &BallGenerator::OnNewBallDrop));
  EventManager::RemoveListener(Constant::Event::OnNextBall, CallBackFunc(this, &BallGenerator::OnNextBall));
}

void BallGenerator::OnGameItemCome(const std::any& obj) {
  const GameItemMeta* meta = Tavel::EventArg<GameItemMeta>(obj);
  if (!meta || meta->id != GameItemsGenerator::MustHitItemId) return;
  // Sets the count instead of adding to it: a second power-up with one ball still owed brings it
  // back to 2, not 3.
  _mustHitBallCount = kMustHitBallsOwed;
  const GameItemMeta item = *meta;
  EventManager::TriggerEvent(Constant::Event::OnGameItemEnd, item);
}

void BallGenerator::OnNewBallDrop(const std::any&) { _testBall.reset(); }

void BallGenerator::OnNextBall(const std::any& obj) {
  // Stored unchecked, since GetBall() tests range and drawn state; an argument of another type
  // leaves the earlier test ball in place.
  if (const Ball* ball = Tavel::EventArg<Ball>(obj)) _testBall = *ball;
}

}  // namespace UI::Game
