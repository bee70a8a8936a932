// The machine in a real round: a completed line opens it, it spins, the
// claim pays into the records and the round's tally, the machine slides out
// and the draw goes on.
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/payout.h"
#include "framework/constant_event.h"
#include "game/logic/ball_generator.h"
#include "game/logic/card_grid_logic.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_col.h"
#include "rewards/slot/slot_fixture.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"
#include "rewards/slot/slot_round_slot.h"

namespace slotui {
namespace {

using Constant::RewardType;
using UI::Game::GamePage;

// An empty behaviour that InitWithCard takes as its host. It updates nothing; the page gets its
// frames from host_.
class RoundHost : public engine::Behaviour {};

// Puts a whole round page on the root instead of a lone machine. MakeMachine is not called here,
// so machine() and helper() of the base stay null, and tests reach the page's own machine through
// Slot().
class SlotRoundTest : public SlotTest {
 protected:
  void SetUp() override {
    // The base comes first: it resets the world and loads the records, and only then can the
    // values below be set and last.
    SlotTest::SetUp();
    Data::GameData* game = Data::DataMgr::Instance().Game;
    game->guideStage = 3;          // the tutorial is behind this player
    game->isShowSlotGuide = true;  // and so is the machine's guide
    game->coinExpect = 1500;
    // Power-ups were explained before: no first-use dialog holds the draw.
    Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
    bingo->isUseTripleItems = bingo->isUseAddGoldItems = true;
    bingo->isUseMustHitItems = bingo->isUseAnyDaubItems = true;
    roundHost_ = engine::GameObject::Create("RoundHost")->AddComponent<RoundHost>();
  }

  GamePage* StartRound(int count) {
    gui::Owned<GamePage> made = gui::Package::CreateObjectAs<GamePage>("game", "game");
    if (!made) return nullptr;
    // Leaving the round has something to call, though these tests need nothing done at that point.
    made->OnGameOverAction = [](int, int, bool) {};
    made->InitWithCard(roundHost_, count);
    GamePage* shown = gui::Root::Instance()->AddChild(std::move(made));
    shown->SetName("game");
    shown->MakeFullScreen();
    page_ = shown->handleAs<GamePage>();
    // The main scene drives the page each frame.
    host_->onFrame = [ref = page_](float) {
      // The handle yields null once the page is gone, so the frames that run after Dispose skip
      // the update.
      if (GamePage* p = ref.get()) p->Update();
    };
    return shown;
  }

  // Draws `number` unless it is out already, then daubs it.
  void DrawAndDaub(UI::Game::CardGrid* grid, int number) {
    GamePage* page = page_.get();
    const auto& drawn = page->ballGenerator().removedBallList();
    // A number the round has drawn by itself must not be drawn twice, so in that case only the
    // daub is left to do.
    if (std::find(drawn.begin(), drawn.end(), number) == drawn.end()) {
      UI::Game::BallGenerator::Ball ball;
      ball.number = number;
      Tavel::EventManager::TriggerEvent(Constant::Event::OnNextBall, ball);
      // The count is read after the event, so the wait ends when the page counts a ball in a later
      // frame.
      const int before = page->ballCount();
      ASSERT_TRUE(RunUntil([&] { return page->ballCount() > before; }, 10)) << number;
    }
    const UI::Game::ItemData* cell = grid->logic().CellWithNumber(number);
    ASSERT_NE(cell, nullptr) << number;
    ASSERT_TRUE(Click(gui::TestDriver::PathOf(grid->CellButton(cell)))) << number;
  }

  UI::Slot::SlotRoundSlot* Slot() const {
    GamePage* page = page_.get();
    return page ? dynamic_cast<UI::Slot::SlotRoundSlot*>(page->slot()) : nullptr;
  }
  UI::RandomWin::RandomWindowWrapper* Overlay() const {
    UI::Slot::SlotRoundSlot* slot = Slot();
    // Null until the claim overlay is up, so tests can poll this from the start of the spin.
    return slot && slot->helper() ? slot->helper()->overlay() : nullptr;
  }

  RoundHost* roundHost_ = nullptr;
  gui::Ref<GamePage> page_;
};

TEST_F(SlotRoundTest, ABingoOpensTheMachineWhichPaysThenSlidesOutAndTheRoundResumes) {
  GamePage* page = StartRound(1);
  ASSERT_NE(page, nullptr);
  // The round has to be running before balls are fed into it, and its first ball shows that it is.
  ASSERT_TRUE(RunUntil([&] { return page->ballCount() >= 1; }, 10));
  UI::Game::CardGrid* grid = page->cards().at(0)->GetShowCard();
  ASSERT_NE(grid, nullptr);
  // The logs are created before the first daub so that they hold every event the line sets off.
  EventLog bingos(Constant::Event::OnBingo);
  EventLog slotFinishes(Constant::Event::OnSlotFinish);

  UI::Slot::SlotRewardGenerator::_testSlotType = 2;  // the machine pays coins
  // Row 1 of columns 1 to 5 is the full top row, so the fifth daub completes the line.
  for (int column = 1; column <= 5; ++column) {
    const UI::Game::ItemData* cell = grid->logic().CellAt(column, 1);
    ASSERT_NE(cell, nullptr);
    DrawAndDaub(grid, cell->meta().number);
  }
  ASSERT_TRUE(RunUntil([&] { return bingos.count() == 1; }, 6)) << "the top row is a bingo";
  ASSERT_NE(Slot(), nullptr) << "the real machine, not the stand-in";
  ASSERT_TRUE(RunUntil([&] { return Slot()->slotMain()->IsSpinning(); }, 3)) << "it slides in and spins";
  EXPECT_EQ(Slot()->slotMain()->parent()->name(), "slot_holder");
  Run(1.5);
  Shot("round_machine_spinning");
  EXPECT_TRUE(page->IsRoundPaused());
  ASSERT_TRUE(RunUntil([&] { return Overlay() != nullptr; }, 8));
  // The result is copied now, since the payout is worked out from it after the claim has closed.
  const UI::Slot::SlotMeta meta = Slot()->slotMain()->final().meta;
  ASSERT_EQ(meta.type, RewardType::RewardTypeGold);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot()->slotMain()->col(i)->CenterText(), "Coin");

  const int balls = page->ballCount();
  Run(3.1);
  Shot("round_claim_panel");
  EXPECT_EQ(page->ballCount(), balls) << "no ball while the machine is out";
  // Both balances are read just before the click, so the difference checked later is the claim
  // alone.
  const int64_t gold = Data::DataMgr::Instance().Reward->gold;
  const int64_t tallied = page->gameRewardMgr().rewardDict().Get(RewardType::RewardTypeGold);
  gui::Object* normal = Overlay()->randomWindow()->FindChildByPath("bottom/normal_bottom");
  ASSERT_NE(normal, nullptr);
  ASSERT_TRUE(Click(gui::TestDriver::PathOf(normal)));
  ASSERT_TRUE(RunUntil([&] { return slotFinishes.count() == 1; }, 6)) << "paid, then the machine slides out";
  // The normal button claims without a multiplier, hence the factor 1. The records and the round's
  // tally must grow by the same amount.
  const int64_t paid = Data::GoldPayout(meta.value, 1);
  EXPECT_EQ(Data::DataMgr::Instance().Reward->gold, gold + paid);
  EXPECT_EQ(page->gameRewardMgr().rewardDict().Get(RewardType::RewardTypeGold), tallied + paid);
  // The machine has left the holder but its slot still keeps it, which is why slotMain() can be
  // asked for its parent here.
  EXPECT_EQ(Slot()->slotMain()->parent(), nullptr) << "out of the holder, kept for the next bingo";

  ASSERT_TRUE(RunUntil([&] { return page->ballCount() > balls; }, 7)) << "the draw goes on";
  EXPECT_EQ(slotFinishes.count(), 1);
  // Checked again after the draw has resumed, to catch a second payment that arrives late.
  EXPECT_EQ(Data::DataMgr::Instance().Reward->gold, gold + paid) << "paid once";
}

// The round is left while a multiplied card claim still spins: the page's
// own exit and disposal end the machine, and the cards are still paid once.
TEST_F(SlotRoundTest, LeavingTheRoundDuringAMultipliedClaimStillPaysItOnce) {
  Data::DataMgr::Instance().Bingo->SetBingoCard(1);  // spent on the round; room for x5 below the maximum
  GamePage* page = StartRound(1);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(RunUntil([&] { return page->ballCount() >= 1; }, 10));
  UI::Game::CardGrid* grid = page->cards().at(0)->GetShowCard();
  ASSERT_NE(grid, nullptr);
  UI::Slot::SlotRewardGenerator::_testSlotType = 6;  // the machine pays a bingo card
  for (int column = 1; column <= 5; ++column) {
    const UI::Game::ItemData* cell = grid->logic().CellAt(column, 1);
    ASSERT_NE(cell, nullptr);
    DrawAndDaub(grid, cell->meta().number);
  }
  // The limit is wide because this one wait covers the bingo, the slide-in and the whole spin.
  ASSERT_TRUE(RunUntil([&] { return Overlay() != nullptr; }, 14));
  EventLog cards(Constant::Event::OnBingoCardChanged);
  // Read once the overlay is up, after the round has taken its card and before the claim adds any.
  const int32_t before = Data::DataMgr::Instance().Bingo->bingoCard;
  UI::RandomWin::RandomRewardsWindow* panel = Overlay()->randomWindow();
  gui::Object* btn = panel->FindChildByPath("bottom/btn");
  ASSERT_NE(btn, nullptr);
  ASSERT_TRUE(Click(gui::TestDriver::PathOf(btn)));  // the desktop's video grants at once
  // The multiplier is taken while the panel still exists; after the page is disposed it could not
  // be asked.
  const int mul = UI::RandomWin::ResolveMultiplierTarget(panel->target());
  Run(0.5);
  // An unchanged count proves that the exit below interrupts the claim and does not merely follow
  // it.
  ASSERT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, before) << "the row still spins";

  // Exit and disposal each end the machine, 0.3 seconds apart, so either could settle the open
  // claim.
  page->ExitGame(0, 0, false);
  Run(0.3);
  page->Dispose();
  // Four more seconds give any leftover animation the chance to pay again. With 0 cards before and
  // a multiplier of 5, the count must be 5, not 10, and a single change event must have been sent.
  Run(4);
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, before + mul);
  EXPECT_EQ(cards.count(), 1);
}

}  // namespace
}  // namespace slotui
