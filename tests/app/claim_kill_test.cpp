// Actions that change several records are stored whole or not at all: the
// whole game runs in a child process on a data folder, claims a daily task
// or starts a round, and is killed (SIGKILL) just before or just after each
// of its commits, or at random moments; the next start then reads the
// records and finds the task either still to be claimed with nothing paid
// or claimed and paid in full, and the card stock and the count of cards
// spent moved together.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/records/bingo_data.h"
#include "data/records/data_mgr.h"
#include "data/records/game_data.h"
#include "data/records/reward_data.h"
#include "data/records/task_data.h"
#include "game/main/game_script.h"
#include "game/round/game_page.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/test_driver.h"
#include "support/app/game_run.h"
#include "support/kill_child.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using Data::TaskData;
using testsupport::GameRun;

constexpr uint64_t kSeed = 11;
constexpr double kFrame = 1.0 / 60;
constexpr int64_t kStartGold = 5000;
// More commits than any of these flows makes.
constexpr int kMaxCommits = 40;

enum class Claim { Normal, Multiplied };

// What the next start reads.
struct Stored {
  int32_t taskStatus = -1;
  int64_t taskReward = 0;  // the first task's shown value
  int64_t gold = 0;
  int32_t cards = 0;
  int64_t cardsSpent = 0;
  int64_t freeCardGrants = 0;  // videos for cards left today
  int32_t coupons = 0;
};

class ClaimKillTest : public ::testing::Test {
 protected:
  fs::path Db() const { return dir_ / "prefs.sqlite"; }

  // The records as stored now, read by a fresh connection.
  Stored Read() const {
    Stored s;
    EXPECT_TRUE(prefs::PlayerPrefs::Open(Db()));
    const auto tasks = Data::TaskData::Load();
    if (tasks->taskList && !tasks->taskList->empty()) {
      s.taskStatus = (*tasks->taskList)[0].taskStatus;
      s.taskReward = (*tasks->taskList)[0].taskVisData.showValue;
    }
    s.gold = Data::RewardData::Load()->gold;
    const auto bingo = Data::BingoData::Load();
    s.cards = bingo->bingoCard;
    s.freeCardGrants = bingo->freeAddBingoCardCount;
    s.coupons = Data::RewardData::Load()->couponCount;
    s.cardsSpent = Data::GameData::Load()->totalCostBingoCard;
    prefs::PlayerPrefs::Close();
    return s;
  }

  // A player on the home page, stored as the game stores it at a pause:
  // `edit` shapes the loaded records first. Made in a child, so this
  // process never runs the game's threads before it forks.
  void MakePlayer(const std::function<void(GameRun&)>& edit) {
    const int status = testsupport::RunChild([&] {
      GameRun run(kSeed, kFrame, dir_.path());
      ASSERT_TRUE(run.RunToHome());
      edit(run);
      GameRun::script()->OnApplicationPause(true);
    });
    ASSERT_TRUE(testsupport::ExitedCleanly(status));
    Snapshot();
  }

  void Snapshot() { copy_.Take(); }
  void Restore() { copy_.PutBack(); }

  // The next start of the game on the stored player, to the home page.
  static void StartAgain(GameRun& run) { ASSERT_TRUE(run.RunToHome()); }

  // Opens the task window and claims the first task, then takes its reward
  // the given way and runs until the claim is over.
  static void ClaimFirstTask(GameRun& run, Claim how) {
    ASSERT_TRUE(gui::TestDriver::Click("main/home/task_btn"));
    run.Advance(0.5);
    ASSERT_TRUE(gui::TestDriver::Click("taskWindow/task_list/task0/task_status_btn"));
    ASSERT_TRUE(run.RunUntil([] { return !gui::TestDriver::FindAll("randomWindowWrapper").empty(); }, 3));
    const std::string overlay = gui::TestDriver::FindAll("randomWindowWrapper").front();
    if (how == Claim::Normal) {
      run.Advance(3.2);  // the normal claim shows after 3 s
      ASSERT_TRUE(gui::TestDriver::Click(overlay + "/random/bottom/normal_bottom"));
    } else {
      ASSERT_TRUE(gui::TestDriver::Click(overlay + "/random/bottom/btn"));  // the desktop's video grants at once
    }
    ASSERT_TRUE(run.RunUntil([] { return gui::TestDriver::FindAll("randomWindowWrapper").empty(); }, 12));
    run.Advance(1);
  }

  // Presses play and runs until the round's balls fall.
  static void StartRound(GameRun& run) {
    ASSERT_TRUE(gui::TestDriver::Click("main/home/play_btn"));
    UI::Main::GameScript* main = GameRun::script();
    ASSERT_TRUE(run.RunUntil([main] { return main->gamePage() != nullptr; }, 5));
    run.Advance(6);
  }

  // Takes more cards from the card stock for a video, and runs until the
  // round they start is under way.
  static void GetMoreCards(GameRun& run) {
    ASSERT_TRUE(gui::TestDriver::Click("main/home/card_count"));
    ASSERT_TRUE(run.RunUntil([] { return gui::TestDriver::Find("getMoreCardsWindow/claim_button") != nullptr; }, 3));
    run.Advance(0.5);
    ASSERT_TRUE(gui::TestDriver::Click("getMoreCardsWindow/claim_button"));  // the desktop's video grants at once
    UI::Main::GameScript* main = GameRun::script();
    ASSERT_TRUE(run.RunUntil([main] { return main->gamePage() != nullptr; }, 8));
    run.Advance(2);
  }

  // The task was not claimed and nothing paid, or claimed and paid its
  // shown value, multiplied by one of the row's multipliers when the claim
  // was multiplied.
  static void ExpectClaimWhole(const Stored& s, Claim how, const std::string& where) {
    const int64_t paid = s.gold - kStartGold;
    if (s.taskStatus == TaskData::CLAIM) {
      EXPECT_EQ(paid, 0) << where << ": the task is still to be claimed, yet coins were paid";
      return;
    }
    ASSERT_EQ(s.taskStatus, TaskData::DONE) << where;
    ASSERT_GT(s.taskReward, 0) << where;
    if (how == Claim::Normal) {
      EXPECT_EQ(paid, s.taskReward) << where << ": the claimed task's coins";
      return;
    }
    EXPECT_EQ(paid % s.taskReward, 0) << where << ": paid " << paid << " for a reward of " << s.taskReward;
    EXPECT_GE(paid / s.taskReward, 1) << where << ": the claimed task's coins are missing";
    EXPECT_LE(paid / s.taskReward, 5) << where;
  }

  // Kills a child running `flow` on the stored player at each side of each
  // of its commits, checking the store after each; returns how many
  // commits the flow made.
  int KillAtEachCommit(const std::function<void(GameRun&)>& flow, const std::function<void(const Stored&)>& check) {
    return testsupport::KillAtEachCommit(
        [this] { Restore(); },
        [&](const std::function<void()>& arm) {
          GameRun run(kSeed, kFrame, dir_.path());
          StartAgain(run);
          arm();  // the start's own commits are not the flow's
          flow(run);
        },
        [&] { check(Read()); }, kMaxCommits);
  }

  // Kills a child running `flow` on the stored player at random moments
  // (seeded) after it reached the home page, checking the store after each.
  void KillAtRandomMoments(uint32_t seed, int kills, std::chrono::milliseconds within,
                           const std::function<void(GameRun&)>& flow,
                           const std::function<void(const Stored&)>& check) {
    std::mt19937 rng(seed);
    for (int i = 0; i < kills; ++i) {
      Restore();
      testsupport::KilledChild child([&](const std::function<void()>& ready) {
        GameRun run(kSeed, kFrame, dir_.path());
        StartAgain(run);
        ready();
        flow(run);
      });
      ASSERT_TRUE(child.WaitReady()) << "kill " << i << ": the child never reached the home page";
      const auto delay = std::chrono::microseconds(
          std::uniform_int_distribution<int64_t>(0, std::chrono::microseconds(within).count())(rng));
      const int status = child.KillAfter(delay);
      EXPECT_TRUE(testsupport::WasKilled(status) || testsupport::ExitedCleanly(status))
          << "kill " << i << ": the child failed (status " << status << ")";
      check(Read());
    }
  }

  // A player past the tutorial with the first task to claim and a known
  // coin balance.
  void MakeClaimer() {
    MakePlayer([](GameRun&) {
      Data::DataMgr& data = Data::DataMgr::Instance();
      data.Game->guideStage = 3;
      data.Reward->gold = kStartGold;
      Data::TaskDetail& first = (*data.TaskData->taskList)[0];
      first.currentProgress = 1;
      first.taskStatus = TaskData::CLAIM;
      data.TaskData->playRoundCount = 1;
    });
  }

  testsupport::TempDataDir dir_;
  testsupport::DatabaseCopy copy_{dir_ / "prefs.sqlite"};
};

TEST_F(ClaimKillTest, ATaskClaimKilledAtEachCommitIsNotMadeOrPaidInFull) {
  MakeClaimer();
  ASSERT_EQ(Read().taskStatus, TaskData::CLAIM);
  for (const Claim how : {Claim::Normal, Claim::Multiplied}) {
    const std::string name = how == Claim::Normal ? "normal claim" : "multiplied claim";
    const int commits = KillAtEachCommit([how](GameRun& run) { ClaimFirstTask(run, how); },
                                         [&](const Stored& s) { ExpectClaimWhole(s, how, name); });
    EXPECT_GE(commits, 1) << name << ": the claim was never stored";
    // Not killed: claimed and paid.
    Restore();
    ASSERT_TRUE(testsupport::ExitedCleanly(testsupport::RunChild([&] {
      GameRun run(kSeed, kFrame, dir_.path());
      StartAgain(run);
      ClaimFirstTask(run, how);
      GameRun::script()->OnApplicationPause(true);
    })));
    const Stored done = Read();
    EXPECT_EQ(done.taskStatus, TaskData::DONE) << name;
    ExpectClaimWhole(done, how, name);
  }
}

TEST_F(ClaimKillTest, ATaskClaimKilledAtRandomMomentsIsNotMadeOrPaidInFull) {
  MakeClaimer();
  KillAtRandomMoments(20240301, 8, std::chrono::milliseconds(200),
                      [](GameRun& run) { ClaimFirstTask(run, Claim::Multiplied); },
                      [](const Stored& s) { ExpectClaimWhole(s, Claim::Multiplied, "random kill"); });
}

// The first round of a new player: the tutorial stage is stored as the
// round starts, beside the cards it spends.
TEST_F(ClaimKillTest, ARoundStartKilledAtEachCommitSpendsItsCardsWithTheirCount) {
  MakePlayer([](GameRun&) {});
  const Stored start = Read();
  ASSERT_GT(start.cards, 0);
  const int64_t total = start.cards + start.cardsSpent;
  const int commits = KillAtEachCommit(StartRound, [total](const Stored& s) {
    EXPECT_EQ(s.cards + s.cardsSpent, total) << "stock " << s.cards << ", spent " << s.cardsSpent;
  });
  EXPECT_GE(commits, 1);
}

TEST_F(ClaimKillTest, ARoundStartKilledAtRandomMomentsSpendsItsCardsWithTheirCount) {
  MakePlayer([](GameRun&) {});
  const Stored start = Read();
  const int64_t total = start.cards + start.cardsSpent;
  KillAtRandomMoments(20240302, 8, std::chrono::milliseconds(200), StartRound, [total](const Stored& s) {
    EXPECT_EQ(s.cards + s.cardsSpent, total) << "stock " << s.cards << ", spent " << s.cardsSpent;
  });
}

// A video for cards grants the cards, spends one of the day's free grants
// and pays coupons: all three are stored together or none.
TEST_F(ClaimKillTest, CardsForAVideoKilledAtEachCommitComeWithTheirCouponsAndGrant) {
  MakePlayer([](GameRun&) {
    Data::DataMgr& data = Data::DataMgr::Instance();
    data.Game->guideStage = 3;
    data.Bingo->bingoCard = 0;
  });
  const Stored start = Read();
  // What one grant gives, from a run that is not killed.
  ASSERT_TRUE(testsupport::ExitedCleanly(testsupport::RunChild([&] {
    GameRun run(kSeed, kFrame, dir_.path());
    StartAgain(run);
    GetMoreCards(run);
    GameRun::script()->OnApplicationPause(true);
  })));
  const Stored granted = Read();
  ASSERT_EQ(start.freeCardGrants - granted.freeCardGrants, 1);
  const int64_t cardsPerGrant = granted.cards + granted.cardsSpent - start.cards - start.cardsSpent;
  const int32_t couponsPerGrant = granted.coupons - start.coupons;
  ASSERT_GT(cardsPerGrant, 0);
  ASSERT_GT(couponsPerGrant, 0) << "the desktop's coupons are off: this test would not see them";

  const int commits = KillAtEachCommit(GetMoreCards, [&](const Stored& s) {
    const int64_t grants = start.freeCardGrants - s.freeCardGrants;
    ASSERT_TRUE(grants == 0 || grants == 1) << grants;
    EXPECT_EQ(s.coupons - start.coupons, grants * couponsPerGrant) << grants << " grant(s)";
    EXPECT_EQ(s.cards + s.cardsSpent - start.cards - start.cardsSpent, grants * cardsPerGrant)
        << grants << " grant(s): stock " << s.cards << ", spent " << s.cardsSpent;
  });
  EXPECT_GE(commits, 1);
}

}  // namespace
