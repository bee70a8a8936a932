// The card maximum over whole runs of the game: a day change found at
// start-up refills the stock before the home page has read "fun_bingo", so
// the refill uses the maximum the run starts with (6), or "card_max_num"
// when the content has one; never what the last run's home page read.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/records/data_mgr.h"
#include "game/home/home_page.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/app/game_run.h"
#include "support/temp_data_dir.h"

namespace hometest {
namespace {

using Sdk::proxy::SdkDefaultProxy;
using testsupport::GameRun;
using UI::Home::HomePage;

constexpr int64_t kDay = 24LL * 3600 * 1000;
constexpr double kFrame = 1.0 / 60;

TEST(CardMaximumRunTest, ADayChangeAtStartRefillsToTheMaximumTheRunStartsWith) {
  struct Case {
    const char* content;  // "fun_bingo" of the second run
    int stock;
  } cases[] = {
      {"", 6},                       // no A/B content
      {R"({"card_max_num":8})", 8},  // the refill reads the content itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    testsupport::TempDataDir dir;
    {
      // A run whose home page raised the maximum to 9; two cards left.
      GameRun first(51, kFrame, dir.path());
      SdkDefaultProxy::SetAbContent("fun_bingo", R"({"card_max_num":9})");
      ASSERT_TRUE(first.RunToHome());
      ASSERT_EQ(HomePage::SMaxCardCount(), 9);
      Data::DataMgr::Instance().Bingo->SetBingoCard(2);
      first.Step();
      first.Quit();  // the records are saved with the time of the save
    }

    // The next day, the same player.
    GameRun second(52, kFrame, dir.path());
    SdkDefaultProxy::SetAbContent("fun_bingo", c.content);
    second.MoveDeviceTime(kDay);
    ASSERT_TRUE(second.RunToHome());
    EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, c.stock);
    EXPECT_EQ(gui::TestDriver::Text("main/home/card_count/card_count"), std::to_string(c.stock));
    EXPECT_EQ(HomePage::SMaxCardCount(), c.stock) << "the home page's reading";
  }
}

}  // namespace
}  // namespace hometest
