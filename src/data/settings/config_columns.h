#pragma once
// The columns of the game, slot and task configuration tables after their
// Id, and of the reward tier tables, in file order, as lists X(type, Name). Each name is a column header,
// a row member and a configuration key at once (GameValueUtil::ValueKey),
// so the rows, the keys and the readers that copy a whole row are all
// expanded from these lists and no name is written twice.
//
//   #define MEMBER(type, name) type name = 0;
//   BINGO_SLOT_CONFIG_COLUMNS(MEMBER)   // float SlotCoinA = 0; ...

#define BINGO_GAME_CONFIG_COLUMNS(X) \
  X(float, FirstFormGrid)            \
  X(float, SecondFormGrid)           \
  X(float, CoinGridWeight)           \
  X(float, DollarGridWeight)         \
  X(float, TripleRewardWeight)       \
  X(float, TwoCardsWeight)           \
  X(float, FourCardsWeight)          \
  X(float, ExpectedDollarA)          \
  X(float, ExpectedCoinB)            \
  X(int64_t, ExpectedCoinC)          \
  X(float, DollarMaxSwitch)          \
  X(int64_t, CoinMaxSwitch)          \
  X(float, InitialCoinH)             \
  X(float, InitialDollarH)           \
  X(int32_t, AmazonMaxSwitch)        \
  X(float, DollarOutLimit)           \
  X(float, RandomDaubWeight)

#define BINGO_SLOT_CONFIG_COLUMNS(X) \
  X(float, SlotCoinA)                \
  X(float, SlotCoinB)                \
  X(float, SlotDollarA)              \
  X(float, SlotDollarB)              \
  X(float, SlotCoinK)                \
  X(float, SlotDollarK)              \
  X(float, SlotDollarMax)            \
  X(float, SlotDollarDouble)         \
  X(int32_t, GuideSlotDollar1)       \
  X(int32_t, GuideSlotCoin2)         \
  X(int32_t, GuideSlotDollar3)       \
  X(int32_t, GuideSlotUp1)           \
  X(int32_t, GuideSlotUp2)           \
  X(int32_t, GuideSlotUp3)

#define BINGO_TASK_CONFIG_COLUMNS(X) \
  X(float, FirstTask1)               \
  X(float, FirstTask2)               \
  X(float, FirstTask3)               \
  X(float, FirstTask4)               \
  X(float, Task1Ratio)               \
  X(float, Task2Ratio)               \
  X(float, Task3Ratio)               \
  X(float, Task4Ratio)               \
  X(float, MissionCoinSwitch)

// The reward tier tables (RewardConfig1..3), Id included: the round copies
// whole rows.
#define BINGO_REWARD_CONFIG_COLUMNS(X) \
  X(int32_t, Id)                       \
  X(int64_t, HaveValue)                \
  X(int32_t, Type)                     \
  X(int64_t, UnitReward)               \
  X(int32_t, Min)                      \
  X(int32_t, Max)
