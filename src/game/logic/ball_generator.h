#pragma once
// The round's pool of 75 balls, each with a weight that favours the numbers
// on the grids and the cells that pay, and the draw of the next ball. The
// sources are asked in a fixed order: balls owed to a must-hit power-up (and
// the extra balls), the tutorial's script, a ball forced by the test window,
// then a weighted ball. No number is drawn twice in a round.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/item_data.h"
#include "platform/engine/random.h"

namespace UI::Game {

// The object of "OnNewBallDrop".
struct BallDrop {
  int number = 0;  // 1..75
  int index = 0;   // position in the round from 1; extra balls go on at 28
};

class BallGenerator {
 public:
  struct Ball {
    int number = 0;
    float weight = 0;
    bool isInCard = false;  // on a grid and undrawn when the pool was built
    bool isMustHitBall = false;
    bool isMustHitBallStyle = false;
    // "b", "i", "n", "g" or "o" by the number's column ("" outside 1..75).
    std::string GetGroup() const;
  };

  // The weight factors of the game configuration.
  struct Factors {
    float positionRatioNormal = 0;  // "FirstFormGrid"
    float positionRatioX = 0;       // "SecondFormGrid": cells on a diagonal
    float coinGridWeight = 0;
    float dollarGridWeight = 0;
    float tripleRewardWeight = 0;
    float randomDaubWeight = 0;
  };

  static constexpr int kBallCount = 75;

  // Factors from the game configuration, seed from the game's seed source.
  BallGenerator();
  BallGenerator(const Factors& factors, int32_t ballRandomSeed);
  ~BallGenerator();
  BallGenerator(const BallGenerator&) = delete;
  BallGenerator& operator=(const BallGenerator&) = delete;

  // (Re)builds the pool from the round's grids (each grid's cells, cards in
  // order, front before back).
  void InitBallPool(const std::vector<GridCells>& grids);
  // The next ball, never one drawn before in the round; isMustHit asks for
  // a ball on a grid (the extra balls). A must-hit draw with no undrawn grid
  // number left gives a weighted ball. Number 0 once all 75 are drawn.
  Ball GetBall(bool isMustHit);

  // "OnGameItemCome" (a must-hit power-up), "OnNewBallDrop" (clears the test
  // ball), "OnNextBall" (the test window's ball).
  void AddEvent();
  // Removes this generator's own three listeners.
  void RemoveEvent();

  void OnGameItemCome(const std::any& obj);
  void OnNewBallDrop(const std::any& obj);
  void OnNextBall(const std::any& obj);

  // The pool in its order (drawn balls leave it until the next rebuild).
  const std::vector<Ball>& ballPool() const { return _ballPool; }
  const Ball* FindBall(int number) const;
  const std::vector<int>& removedBallList() const { return _removedBallList; }
  bool IsDrawn(int number) const;
  int mustHitBallCount() const { return _mustHitBallCount; }
  const std::optional<Ball>& testBall() const { return _testBall; }
  const Factors& factors() const { return _factors; }
  // Tests: the fractions of the weighted draw come from `source` instead of
  // the seeded generator (an empty function restores it).
  void SetFractionSourceForTests(std::function<double()> source) { _fractionSource = std::move(source); }

 private:
  std::optional<Ball> GetMustHitBall();
  std::optional<Ball> GetWeightedBall();
  // Takes the number out of the pool and records it as drawn.
  void RemoveFromPool(int number);

  Factors _factors;
  std::vector<Ball> _ballPool;             // insertion order, as the draw walks it
  std::array<int, kBallCount + 1> _poolIndex{};  // number -> index + 1 in the pool, 0 absent
  std::vector<int> _removedBallList;
  std::array<bool, kBallCount + 1> _drawn{};
  int _mustHitBallCount = 0;
  std::optional<Ball> _testBall;
  int32_t _ballRandomSeed = 0;
  engine::Rng _ballRandom;
  std::function<double()> _fractionSource;
  bool _listening = false;
};

}  // namespace UI::Game
