#pragma once
// The index of a grid in a round: fronts 1 and 2, backs 3 and 4.

namespace UI::Game {

enum class CardIndex : int {
  CardOne = 1,
  CardTwo = 2,
  CardThree = 3,
  CardFour = 4,
};

}  // namespace UI::Game
