#pragma once
// The balls a round draws before any extra balls are bought; the slot
// machine's draws read it too.
namespace UI::Game {

inline constexpr int RoundBallMax = 27;

}  // namespace UI::Game
