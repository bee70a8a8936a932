// The card stock's rules without a screen: cards earned by a countdown, the
// supply settings read from "fun_bingo", and the run's card maximum behind
// the cap and the daily refill.
#include <cstdint>

#include "data/records/card_supply.h"
#include "data/records/records_fixture.h"

using namespace Data;
using datatest::Local;
using datatest::RecordsTest;

namespace {

constexpr int64_t kMinute = 60 * 1000;
constexpr int64_t kPeriod = 10 * kMinute;

TEST(CardSupplyRule, DueCardsCountTheDueCardAndEachFullPeriodSince) {
  using CardSupply::DueCards;
  struct Case {
    int64_t now, due;
    int cards;
  } cases[] = {
      {1000, 0, 0},                  // no countdown
      {999, 1000, 0},                // not yet due
      {1000, 1000, 1},               // due right now
      {1000 + kPeriod - 1, 1000, 1},
      {1000 + 2 * kPeriod, 1000, 3},  // an exact multiple counts its own card
      {1000 + 25 * kMinute, 1000, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(DueCards(c.now, c.due, kPeriod), c.cards) << c.now - c.due;
  EXPECT_EQ(DueCards(INT64_MAX / 2, 1, 1), INT32_MAX) << "a huge gap stays inside int";
  EXPECT_EQ(DueCards(1000, INT64_MIN, kPeriod), INT32_MAX) << "a gap beyond 64 bits too";
  EXPECT_EQ(DueCards(INT64_MAX, -1, kPeriod), INT32_MAX);
}

using CardSupplyTest = RecordsTest;

TEST_F(CardSupplyTest, BrokenSupplySettingsFallBackToTheDefaults) {
  // A period under a minute would pay a card every second (and divide by
  // zero in the grant for time away), a grant under 1 would take a watched
  // video for nothing or even take cards, a negative start a negative stock.
  struct Case {
    const char* content;
    int period, max, add, start;
  } cases[] = {
      {"not json", 600, 6, 3, 5},
      {"{\"card_regain_num\":0}", 600, 6, 3, 5},
      {"{\"card_regain_num\":-3,\"card_max_num\":9}", 600, 9, 3, 5},
      {"{\"card_regain_num\":\"7\"}", 420, 6, 3, 5},
      {"{\"card_add_num\":0}", 600, 6, 3, 5},
      {"{\"card_add_num\":-2}", 600, 6, 3, 5},
      {"{\"card_add_num\":1,\"card_start_num\":0}", 600, 6, 1, 0},
      {"{\"card_start_num\":-1}", 600, 6, 3, 5},
  };
  for (const Case& c : cases) {
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", c.content);
    const CardSupplySettings s = CardSupplySettings::Read();
    EXPECT_EQ(s.periodSeconds, c.period) << c.content;
    EXPECT_EQ(s.maxCount, c.max) << c.content;
    EXPECT_EQ(s.addCount, c.add) << c.content;
    EXPECT_EQ(s.startCount, c.start) << c.content;
  }
}

TEST_F(CardSupplyTest, TheCardMaximumIsSixFromTheStartOfEachRun) {
  // A run whose home page raised the maximum to 9 and saved a full stock.
  Mgr().Load();
  EXPECT_EQ(Mgr().MaxCardCount(), 6) << "before anything read the A/B content";
  Mgr().SetMaxCardCount(9);
  Mgr().Bingo->SetBingoCard(5);
  Mgr().Bingo->AddBingoCard(10);
  ASSERT_EQ(Mgr().Bingo->bingoCard, 9) << "the stock is capped at the run's maximum";
  Mgr().Bingo->bingoCard = 2;
  Mgr().Game->lastSaveTime = GameDateMgr::GetSdkNtpTime();
  Cache().Save();

  // The next day's run without "fun_bingo" content: the day change found at
  // load refills to 6, not to the last run's 9.
  clock_.SetDeviceTime(Local(2024, 3, 2, 12));
  Restart();
  EXPECT_EQ(Mgr().MaxCardCount(), 6);
  Mgr().Load();
  EXPECT_EQ(Mgr().Bingo->bingoCard, 6);
  EXPECT_EQ(Mgr().Bingo->cardResetDay, "2024-03-02");
}

}  // namespace
