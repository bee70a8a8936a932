#pragma once
// The reward values of a new task day: fixed values on the player's first
// day, afterwards a ratio of the coin expectation rounded to a friendly
// amount. The configuration row is read once, on first use.
#include <vector>

#include "data/records/task_vis_data.h"

namespace UI::Task {

class TaskValueGenerator {
 public:
  // Rewards on the player's first day, and the ratios of later days.
  struct Config {
    float FirstTask1 = 0, FirstTask2 = 0, FirstTask3 = 0, FirstTask4 = 0;
    float Task1Ratio = 0, Task2Ratio = 0, Task3Ratio = 0, Task4Ratio = 0;
  };
  static const Config& GetConfig();

  // The four tasks' rewards, in task order (every one coins, multipliable).
  static std::vector<TaskVisData> Create();
  // The coin expectation of the player's balance.
  static float CoinExpect();
  // 1000 below 1000, else cut down to whole hundreds.
  static int Convert(int value);
  // To the nearest integer, halves to the even neighbour; 0 outside int.
  static int ToWholeNumber(double value);

  // Makes the task record ask this generator for each new task day (the
  // data's import table). Once at start-up.
  static void Install();
  // Tests: read the configuration again on next use.
  static void ResetConfig();
};

}  // namespace UI::Task
