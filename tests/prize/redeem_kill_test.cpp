// The ball's redemption takes its chips and adds its cards in one commit:
// a child redeems, spends a card (which stores the card record at once) and
// pauses, and is killed just before or just after each of its commits; the
// store then holds the chips and the cards either both before or both after
// the redemption, never cards without their chips taken.
#include <gtest/gtest.h>

#include "data/records/bingo_data.h"
#include "data/records/game_data.h"
#include "framework/save_game.h"
#include "platform/prefs/prefs.h"
#include "prize/prize_fixture.h"
#include "support/kill_child.h"

namespace prizetest {
namespace {

constexpr int kStartCards = 3;
constexpr float kStartChips = 23.5f;  // the ball needs 20

class RedeemKillTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    Data::DataMgr::Instance().Bingo->bingoCard = kStartCards;
    save().rewardDatas[Real::RealMgr::PrizeId_Ball] = kStartChips;
    Tavel::SaveGameManager::Instance()->Save();
    prefs::PlayerPrefs::Close();  // no database connection crosses a fork
    copy_.Take();
  }

  testsupport::DatabaseCopy copy_{dir_ / "prefs.sqlite"};
};

TEST_F(RedeemKillTest, KilledAtEachCommitTheChipsAndCardsMoveTogether) {
  bool redeemedOnce = false;
  const int commits = testsupport::KillAtEachCommit(
      [this] { copy_.PutBack(); },
      [this](const std::function<void()>& arm) {
        ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
        arm();
        ASSERT_TRUE(mgr().OnClickRedeem(Real::RealMgr::PrizeId_Ball));
        Data::DataMgr::Instance().Bingo->CostBingoCard(1);
        Tavel::SaveGameManager::Instance()->Save();
      },
      [&] {
        ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
        const auto bingo = Data::BingoData::Load();
        const auto game = Data::GameData::Load();
        const auto prize = Real::data::RewardSaveData::Load();
        prefs::PlayerPrefs::Close();
        const float chips = prize->rewardDatas.count(Real::RealMgr::PrizeId_Ball)
                                ? prize->rewardDatas.at(Real::RealMgr::PrizeId_Ball)
                                : 0.0f;
        const bool redeemed = chips < kStartChips;
        if (redeemed) {
          redeemedOnce = true;
          EXPECT_FLOAT_EQ(chips, kStartChips - 20);
        } else {
          EXPECT_FLOAT_EQ(chips, kStartChips);
        }
        EXPECT_EQ(bingo->bingoCard + game->totalCostBingoCard, kStartCards + (redeemed ? 20 : 0))
            << "chips " << chips << ", stock " << bingo->bingoCard << ", spent " << game->totalCostBingoCard;
      });
  EXPECT_GE(commits, 2);
  EXPECT_TRUE(redeemedOnce) << "no kill came after the redemption was stored";
}

// Without a card record there is nowhere to put the cards: the chips stay.
TEST_F(RedeemKillTest, WithoutTheCardRecordNothingIsTaken) {
  ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  Data::DataMgr::Instance().Bingo = nullptr;
  EXPECT_FALSE(mgr().OnClickRedeem(Real::RealMgr::PrizeId_Ball));
  Data::DataMgr::Instance().Bingo = bingo;
  EXPECT_FLOAT_EQ(save().rewardDatas[Real::RealMgr::PrizeId_Ball], kStartChips);
  EXPECT_EQ(bingo->bingoCard, kStartCards);
}

}  // namespace
}  // namespace prizetest
