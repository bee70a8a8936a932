// The power-up bar and the power-ups as the round page runs them: the bar
// fills by daubs and triggers a second after it is full, or waits behind a
// bingo; each power-up holds the draw until every grid has shown it; a
// dollar power-up won on the slot machine also ends the bingo's hold.
#include "framework/constant_event.h"
#include "game/game_imports.h"
#include "game/logic/game_items_generator.h"
#include "game/round/round_fixture.h"
#include "framework/timer_manager.h"
#include "platform/engine/time.h"

namespace roundui {
namespace {

namespace Event = Constant::Event;
using Constant::RewardType;
using Tavel::EventManager;
using UI::Game::CardGrid;
using UI::Game::GameItemMeta;
using UI::Game::GameItemsGenerator;
using UI::Game::PauseSource;

// Cells in different rows and columns (one on the anti-diagonal only): no
// line can come of them.
const std::vector<std::pair<int, int>> kLooseCells = {{1, 2}, {2, 4}, {4, 1}, {5, 3}};

class RoundItemsTest : public RoundTest {
 protected:
  // Draws the number and daubs it on the grid.
  void DrawAndDaub(CardGrid* grid, int number) {
    ForceNextBall(number);
    ASSERT_TRUE(RunToNextBall(15));
    ASSERT_TRUE(ClickNumber(grid, number));
  }
  static int CountCells(const CardGrid* grid, const std::function<bool(const UI::Game::ItemData&)>& pred) {
    int n = 0;
    for (const UI::Game::ItemData* cell : grid->cells())
      if (pred(*cell)) ++n;
    return n;
  }
};

struct FillCase {
  int cards;
  int daubsToFill;
};

class RoundBarFillTest : public RoundItemsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RoundBarFillTest, TheBarTriggersOneSecondAfterItFills) {
  const FillCase c = GetParam();
  EventLog triggers(Event::OnGameItemTrigger);
  ASSERT_NE(StartRound(c.cards), nullptr);
  UI::Game::GameItems* bar = page()->gameItems();
  ASSERT_NE(bar, nullptr);
  RunToFirstBall();
  // The daubs go to the first cards' front grids in turn.
  std::vector<CardGrid*> grids;
  for (UI::Game::BingoCard* card : page()->cards()) grids.push_back(card->frontGrid());
  for (int i = 0; i < c.daubsToFill; ++i) {
    CardGrid* grid = grids[i % grids.size()];
    const auto [column, row] = kLooseCells[i / grids.size()];
    DrawAndDaub(grid, grid->logic().CellAt(column, row)->meta().number);
    if (i + 1 < c.daubsToFill) {
      EXPECT_EQ(bar->state(), 0) << "daub " << i + 1;
      EXPECT_DOUBLE_EQ(bar->progress(), (i + 1) * bar->_stepProgress);
    }
  }
  EXPECT_EQ(bar->state(), 1) << "full, showing its power-up";
  ASSERT_TRUE(bar->curItemMeta().has_value());
  const double full = engine::Time::timeAsDouble();
  EXPECT_EQ(triggers.count(), 0);
  ASSERT_TRUE(clock_.RunUntil([&] { return triggers.count() == 1; }, 2));
  // The timer counts whole frames from the one after the daub.
  EXPECT_NEAR(engine::Time::timeAsDouble() - full, 1.0, 2.0 / 60 + 1e-6);
  const GameItemMeta meta = std::any_cast<GameItemMeta>(triggers.objects()[0]);
  EXPECT_TRUE(meta.id == 1001 || meta.id == 1002 || meta.id == 1006) << meta.id;
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::GameItem));
  // The power-up reaches the grids, the bar empties and the draw goes on.
  ASSERT_TRUE(clock_.RunUntil([&] { return !page()->pause().Any(); }, 3));
  EXPECT_EQ(page()->totalItemTriggerCount(), 1);
  Run(0.6);
  EXPECT_EQ(bar->state(), 0);
  EXPECT_DOUBLE_EQ(bar->progress(), 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, RoundBarFillTest,
                         ::testing::Values(FillCase{1, 2}, FillCase{2, 3}, FillCase{4, 4}),
                         [](const auto& info) { return std::to_string(info.param.cards) + "Grids"; });

TEST_F(RoundItemsTest, AFullBarDuringABingoWaitsForTheSlotMachineToClose) {
  GameItemsGenerator::_testItemId = 1001;
  EventLog triggers(Event::OnGameItemTrigger), bingos(Event::OnBingoTrigger), slotFinishes(Event::OnSlotFinish);
  ASSERT_NE(StartRound(1), nullptr);
  CardGrid* grid = page()->cards().front()->frontGrid();
  RunToFirstBall();
  const std::vector<int> row = RowNumbers(grid, 3);  // four cells and the centre
  DrawAndDaub(grid, row[0]);
  DrawAndDaub(grid, row[1]);  // the bar fills: a triple a second later
  ASSERT_TRUE(clock_.RunUntil([&] { return triggers.count() == 1 && !page()->pause().Any(); }, 5));
  DrawAndDaub(grid, row[2]);
  DrawAndDaub(grid, row[3]);  // fills the bar again and completes the row
  ASSERT_EQ(bingos.count(), 1);
  EXPECT_EQ(page()->gameItems()->state(), 1);
  Run(1.2);
  EXPECT_EQ(triggers.count(), 1) << "no power-up while the bingo shows";
  EXPECT_TRUE(page()->gameItems()->hasWaitingItem);
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  EXPECT_EQ(triggers.count(), 2) << "it goes once the machine has closed";
  EXPECT_FALSE(page()->gameItems()->hasWaitingItem);
  ASSERT_TRUE(clock_.RunUntil([&] { return !page()->pause().Any(); }, 3));
}

// Each power-up, triggered in a running two-grid round: the draw is held
// until every grid has shown it, then goes on.
struct ItemCase {
  int id;
};

class RoundPowerUpTest : public RoundItemsTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(RoundPowerUpTest, HoldsTheDrawUntilEveryGridShowedIt) {
  const int id = GetParam().id;
  EventLog comes(Event::OnGameItemCome), ends(Event::OnGameItemEnd);
  ASSERT_NE(StartRound(2), nullptr);
  RunToFirstBall();
  ASSERT_TRUE(RunToNextBall());
  std::vector<CardGrid*> grids = page()->Grids();
  auto daubed = [&] { return grids[0]->GetDaubCount() + grids[1]->GetDaubCount(); };
  auto cells = [&](RewardType type) {
    int n = 0;
    for (CardGrid* g : grids)
      n += CountCells(g, [type](const UI::Game::ItemData& c) { return c.meta().rewardMeta.type == type; });
    return n;
  };
  const int daubsBefore = daubed();
  const int goldCellsBefore = cells(RewardType::RewardTypeGold);
  const int cashCellsBefore = cells(RewardType::RewardTypeCash);
  const int balls = page()->ballCount();

  GameItemMeta meta = GameItemsGenerator::CreateCardGameItem(id, false);
  // The must-hit power-up acts on the draw, not on the grids.
  if (id == GameItemsGenerator::MustHitItemId) meta.isCardItems = false;
  EventManager::TriggerEvent(Event::OnGameItemTrigger, meta);
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::GameItem));
  ASSERT_TRUE(clock_.RunUntil([&] { return !page()->pause().IsSet(PauseSource::GameItem); }, 3));
  EXPECT_EQ(page()->ballCount(), balls) << "no draw while the power-up ran";
  EXPECT_GE(comes.count(), 1);
  if (id != GameItemsGenerator::MustHitItemId) {
    EXPECT_EQ(ends.count(), 2) << "one report per grid";
  }

  switch (id) {
    case GameItemsGenerator::TripleItemId: {
      int triples = 0;
      for (CardGrid* g : grids)
        triples += CountCells(g, [](const UI::Game::ItemData& c) { return c.HasGameItem(1001); });
      EXPECT_GT(triples, 0);
      break;
    }
    case GameItemsGenerator::AddGoldItemId:
      EXPECT_EQ(cells(RewardType::RewardTypeGold), goldCellsBefore + 4) << "two per grid";
      break;
    case GameItemsGenerator::AddCashItemId:
      EXPECT_EQ(cells(RewardType::RewardTypeCash), cashCellsBefore + 6) << "three per grid";
      break;
    case GameItemsGenerator::AddMoreCashItemId:
      EXPECT_EQ(cells(RewardType::RewardTypeCash), cashCellsBefore + 10) << "five per grid";
      break;
    case GameItemsGenerator::AnyDaubItemId:
      EXPECT_EQ(daubed(), daubsBefore + 4) << "the two-grid share, daubed without their balls";
      break;
    case GameItemsGenerator::MustHitItemId: {
      for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunToNextBall());
        const int number = page()->lastBall()->number;
        EXPECT_TRUE(grids[0]->logic().CellWithNumber(number) || grids[1]->logic().CellWithNumber(number));
        EXPECT_TRUE(page()->lastBall()->isMustHitBallStyle);
      }
      break;
    }
    default: break;
  }
  ASSERT_TRUE(RunToNextBall(15)) << "the draw goes on";
}

INSTANTIATE_TEST_SUITE_P(Items, RoundPowerUpTest,
                         ::testing::Values(ItemCase{1001}, ItemCase{1002}, ItemCase{1003}, ItemCase{1004},
                                           ItemCase{1005}, ItemCase{1006}),
                         [](const auto& info) { return std::to_string(info.param.id); });

// A slot machine that hands over a dollar power-up and closes without
// resuming, as the machine does for its DB and DS results.
class DollarPowerUpSlot : public UI::Game::RoundSlot {
 public:
  explicit DollarPowerUpSlot(UI::Game::RoundSlotContext context) : context_(std::move(context)) {}
  gui::Owned<gui::Component> CreateView() override { return gui::MakeObject<gui::Component>(); }
  void StartSpin(int, int, bool) override {
    EventManager::TriggerEvent(Event::OnGameItemTrigger, GameItemsGenerator::CreateCardGameItem(1004, true));
    context_.hideSlot(false);
  }

 private:
  UI::Game::RoundSlotContext context_;
};

TEST_F(RoundItemsTest, ADollarPowerUpFromTheSlotMachineEndsTheBingosHold) {
  UI::Game::Imports().CreateRoundSlot.Install(
      [](const UI::Game::RoundSlotContext& c) { return std::make_unique<DollarPowerUpSlot>(c); });
  EventLog ends(Event::OnGameItemEnd), slotFinishes(Event::OnSlotFinish);
  ASSERT_NE(StartRound(1), nullptr);
  CardGrid* grid = page()->cards().front()->frontGrid();
  RunToFirstBall();
  for (int number : RowNumbers(grid, 1)) DrawAndDaub(grid, number);
  const int balls = page()->ballCount();
  ASSERT_TRUE(page()->pause().IsSet(PauseSource::Bingo));
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::Bingo)) << "closed without resume: the power-up ends it";
  auto fromSlotEnded = [&] {
    for (const std::any& obj : ends.objects())
      if (std::any_cast<GameItemMeta>(obj).isFromSlot) return true;
    return false;
  };
  ASSERT_TRUE(clock_.RunUntil(fromSlotEnded, 3));
  EXPECT_FALSE(page()->pause().IsSet(PauseSource::GameItem));
  EXPECT_EQ(page()->ballCount(), balls);
  ASSERT_TRUE(clock_.RunUntil([&] { return !page()->pause().Any(); }, 1.5)) << "the draw resumes";
  EXPECT_TRUE(RunToNextBall(5));
}

// A machine whose spin ends as a DB claim does: the overlay goes at once,
// so the machine slides out 0.5 s later without resuming, and the dollar
// power-up follows 1.7 s after the claim (its banner's wait and showing).
class ClaimedDbSlot : public UI::Game::RoundSlot {
 public:
  static constexpr float kHideDelay = 0.5f;
  static constexpr float kPowerUpDelay = 1.7f;

  explicit ClaimedDbSlot(UI::Game::RoundSlotContext context) : context_(std::move(context)) {}
  ~ClaimedDbSlot() override {
    if (Tavel::TimerManager::HasInstance()) Tavel::TimerManager::CancelOwner(this);
  }
  gui::Owned<gui::Component> CreateView() override { return gui::MakeObject<gui::Component>(); }
  void StartSpin(int, int, bool) override {
    Tavel::TimerManager::Once(kHideDelay, [this] { context_.hideSlot(false); }, false, this).Start();
    Tavel::TimerManager::Once(
        kPowerUpDelay,
        [] {
          EventManager::TriggerEvent(Event::OnGameItemTrigger,
                                     GameItemsGenerator::CreateCardGameItem(GameItemsGenerator::AddMoreCashItemId, true));
        },
        false, this)
        .Start();
  }

 private:
  UI::Game::RoundSlotContext context_;
};

// A bar power-up that waited behind a bingo starts when the machine closes;
// a DB won on that machine arrives while the first one's icons still fly.
// Both must reach every grid, and the round must go on.
TEST_F(RoundItemsTest, ABarPowerUpStillFlyingWhenTheMachinesDollarPowerUpComesBothLandAndTheDrawGoesOn) {
  UI::Game::Imports().CreateRoundSlot.Install(
      [](const UI::Game::RoundSlotContext& c) { return std::make_unique<ClaimedDbSlot>(c); });
  GameItemsGenerator::_testItemId = GameItemsGenerator::TripleItemId;
  EventLog triggers(Event::OnGameItemTrigger), bingos(Event::OnBingoTrigger), slotFinishes(Event::OnSlotFinish);
  ASSERT_NE(StartRound(2), nullptr);
  RunToFirstBall();
  CardGrid* lineGrid = page()->cards()[0]->frontGrid();
  CardGrid* otherGrid = page()->cards()[1]->frontGrid();
  const std::vector<int> row = RowNumbers(lineGrid, 3);  // four cells and the centre
  auto loose = [&](size_t i) {
    const auto [column, row] = kLooseCells[i];
    return otherGrid->logic().CellAt(column, row)->meta().number;
  };
  // Three daubs fill the two-grid bar: a triple runs and ends.
  DrawAndDaub(lineGrid, row[0]);
  DrawAndDaub(lineGrid, row[1]);
  DrawAndDaub(otherGrid, loose(0));
  ASSERT_TRUE(clock_.RunUntil([&] { return triggers.count() == 1 && !page()->pause().Any(); }, 5));
  // The next fill comes with the daub that completes the row: its any-daub
  // waits for the machine.
  DrawAndDaub(lineGrid, row[2]);
  DrawAndDaub(otherGrid, loose(1));
  GameItemsGenerator::_testItemId = GameItemsGenerator::AnyDaubItemId;
  DrawAndDaub(lineGrid, row[3]);
  ASSERT_EQ(bingos.count(), 1);
  Run(1.2);
  ASSERT_TRUE(page()->gameItems()->hasWaitingItem);
  const int balls = page()->ballCount();

  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  ASSERT_TRUE(clock_.RunUntil([&] { return triggers.count() == 3; }, 3)) << "the any-daub, then the DB";
  ASSERT_TRUE(clock_.RunUntil([&] { return !page()->pause().IsSet(PauseSource::GameItem); }, 4));
  EXPECT_EQ(page()->ballCount(), balls) << "no ball while the power-ups ran";
  ASSERT_TRUE(clock_.RunUntil([&] { return !page()->pause().Any(); }, 2))
      << "still held by " << page()->pause().ToString();
  // Every cell either power-up chose shows it: the any-daub's are daubed,
  // the DB's pay dollars.
  int anyDaubCells = 0, dollarCells = 0;
  for (CardGrid* grid : page()->Grids()) {
    for (const UI::Game::ItemData* cell : grid->cells()) {
      if (cell->HasGameItem(GameItemsGenerator::AnyDaubItemId)) {
        ++anyDaubCells;
        EXPECT_TRUE(cell->isCover) << cell->meta().number << " was chosen by the any-daub";
      }
      if (cell->HasGameItem(GameItemsGenerator::AddMoreCashItemId)) {
        ++dollarCells;
        EXPECT_EQ(cell->meta().rewardMeta.type, RewardType::RewardTypeCash) << cell->meta().number;
      }
      for (const UI::Game::GameItem& item : cell->gameItemList)
        EXPECT_TRUE(item.IsUsed) << cell->meta().number << " never showed power-up " << item.id;
    }
  }
  EXPECT_GT(anyDaubCells, 0);
  EXPECT_GT(dollarCells, 0);
  EXPECT_TRUE(RunToNextBall(8)) << "the draw goes on";
}

}  // namespace
}  // namespace roundui
