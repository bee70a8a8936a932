// The three pieces of a big-phone claim, drawn through the one
// process-wide generator.
#include "rewards/iphone/logic/iphone_puzzle_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/records/game_reward_mgr.h"
#include "platform/prefs/prefs.h"
#include "rewards/iphone/logic/puzzle_grant.h"
#include "support/game/round_logic_test.h"
#include "support/seed_switch.h"

namespace {

using Row = AppSettings::SlotItemConfigAbSetting;
using UI::Iphone::IphonePuzzleGenerator;

// These tests check which pieces IphonePuzzleGenerator draws, with what odds, and what PuzzleGrant
// does with a drawn set. Create takes its candidates and the owned count from the game's own data,
// while Generate is handed a list and a no-repeat flag, so weights and odd rows can be set by
// hand. A draw gives at most three distinct pieces, and with fewer than 25 owned Create offers
// only missing ones. Grant adds the pieces that are new but tallies the whole set. Drawing alone
// leaves the record unchanged.
Row Piece(int num, float weight) {
  Row r;
  r.Id = 100 + num;
  r.Num = num;
  r.Weight = weight;
  r.Type = 6;
  return r;
}

class PuzzleGeneratorTest : public testsupport::RoundLogicTest {
 protected:
  static Data::IphonePuzzleData& Puzzle() { return *Data::DataMgr::Instance().IphonePuzzleData; }
  // Owns pieces 1..count.
  static void Own(int count) {
    for (int n = 1; n <= count; ++n) Puzzle().AddPuzzle(n);
  }
  // Takes pieces 1 to 30. Each side counts its places from 0, so piece 16 is place (16 - 1) % 15 =
  // 0 of the back.
  static bool Owned(int n) {
    const auto& side = n <= 15 ? Puzzle().frontPuzzle : Puzzle().backPuzzle;
    return (*side)[static_cast<size_t>((n - 1) % 15)] != 0;
  }
};

TEST_F(PuzzleGeneratorTest, CandidatesAreThePieceRowsInTableOrder) {
  std::vector<Row> expected;
  for (const Row& row : AppSettings::SlotItemConfigAbSettings::GetAll()) {
    if (row.Type == 6) expected.push_back(row);
  }
  const auto list = IphonePuzzleGenerator::GetIphoneWeightList();
  ASSERT_EQ(list.size(), expected.size());
  // Two empty lists would have the same size and the loop below would check nothing, so an empty
  // table must fail here.
  ASSERT_FALSE(list.empty());
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Id, expected[i].Id);
    EXPECT_EQ(list[i].Num, expected[i].Num);
    EXPECT_EQ(list[i].Type, 6);
  }
}

TEST_F(PuzzleGeneratorTest, BelowTwentyFiveOwnedOnlyMissingPiecesCome) {
  // Six pieces are missing. Over 300 draws of three each of them should turn up, which also shows
  // that none of them is shut out.
  Own(24);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const std::vector<int> p = IphonePuzzleGenerator::Create();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), 3u) << "three distinct pieces";
    for (int n : p) {
      EXPECT_GT(n, 24) << "an owned piece";
      seen.insert(n);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{25, 26, 27, 28, 29, 30}));
}

TEST_F(PuzzleGeneratorTest, FromTwentyFiveOwnedRepeatsCanCome) {
  // Five pieces are still missing, enough for a draw of three. A repeat therefore comes from the
  // rule for 25 and more, not from a lack of missing pieces.
  Own(25);
  int repeats = 0;
  for (int i = 0; i < 300; ++i) {
    const std::vector<int> p = IphonePuzzleGenerator::Create();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), 3u);
    for (int n : p) repeats += Owned(n);
  }
  EXPECT_GT(repeats, 0);
}

// An owned piece drawn again adds nothing; the tally still counts every
// piece that flew in.
TEST_F(PuzzleGeneratorTest, GrantingOwnedPiecesAddsNothingButCountsThree) {
  Own(25);
  // Both logs have to exist before the first grant to catch its events.
  testsupport::EventLog tally(Constant::Event::OnGameRewardReceived);
  testsupport::EventLog mobile(Constant::Event::OnMobileChange);
  // The result is the number of pieces added: 3 and 7 are owned already, so only 26 counts.
  EXPECT_EQ(UI::Iphone::PuzzleGrant::Grant({3, 7, 26}), 1);
  EXPECT_EQ(Puzzle().Count(), 26);
  // OnMobileChange comes once for each piece passed in, the owned ones included.
  EXPECT_EQ(mobile.count(), 3);
  EXPECT_EQ(UI::Iphone::PuzzleGrant::Grant({3, 7, 26}), 0);
  EXPECT_EQ(Puzzle().Count(), 26);
  EXPECT_EQ(Data::IphonePuzzleData::Load()->Count(), 26) << "saved";
  ASSERT_EQ(tally.count(), 2);
  for (const std::any& obj : tally.objects()) {
    const auto& reward = std::any_cast<const Data::GameReward&>(obj);
    EXPECT_EQ(reward.type(), Constant::RewardType::RewardTypeIPhone);
    EXPECT_EQ(reward.value(), 3);
  }
}

// Pieces won together are stored in one commit: a kill never keeps only
// some of them.
TEST_F(PuzzleGeneratorTest, PiecesGrantedTogetherAreStoredInOneCommit) {
  const int32_t before = Puzzle().Count();
  int commits = 0;
  prefs::PlayerPrefs::SetCommitProbe([&](prefs::PlayerPrefs::CommitPoint point) {
    // The probe is also called at other points of a commit. Counting only the point after it gives
    // one for each commit.
    if (point == prefs::PlayerPrefs::CommitPoint::After) ++commits;
  });
  EXPECT_EQ(UI::Iphone::PuzzleGrant::Grant({4, 9, 21}), 3);
  // The probe holds a reference to the local counter, so it must be gone before this test returns.
  prefs::PlayerPrefs::SetCommitProbe(nullptr);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(Data::IphonePuzzleData::Load()->Count(), before + 3);
}

TEST_F(PuzzleGeneratorTest, FewerThanThreeDrawablePiecesGiveFewer) {
  struct Case {
    const char* name;
    std::vector<Row> list;
    bool noRepeat;
    std::set<int> expected;
  };
  // This makes pieces 1 and 2 owned for the last two cases, which use the same list and differ
  // only in the no-repeat flag.
  Own(10);
  // Rows with a weight of zero, below zero or NaN are never drawn, and two rows with the same
  // number count as one piece. The draw then returns what is left, down to an empty list.
  const std::vector<Case> cases{
      {"two_positive", {Piece(20, 1), Piece(21, 0), Piece(22, 2)}, false, {20, 22}},
      {"one_piece_twice", {Piece(20, 1), Piece(20, 5)}, false, {20}},
      {"all_zero", {Piece(20, 0), Piece(21, 0)}, false, {}},
      {"empty", {}, false, {}},
      {"bad_weights", {Piece(20, -1), Piece(21, std::numeric_limits<float>::quiet_NaN()), Piece(22, 1)}, false, {22}},
      {"owned_left_out", {Piece(1, 5), Piece(2, 5), Piece(20, 1)}, true, {20}},
      {"owned_allowed", {Piece(1, 5), Piece(2, 5), Piece(20, 1)}, false, {1, 2, 20}},
  };
  for (const Case& c : cases) {
    const std::vector<int> p = IphonePuzzleGenerator::Generate(c.list, c.noRepeat);
    EXPECT_EQ(std::set<int>(p.begin(), p.end()), c.expected) << c.name;
    // The set above would hide a piece drawn twice, so the length of the list is compared as well.
    EXPECT_EQ(p.size(), c.expected.size()) << c.name << ": no piece twice";
  }
}

TEST_F(PuzzleGeneratorTest, PicksFollowTheWeights) {
  // The weights add up to 11, so piece 16 should come first in about 4000 x 8 / 11 = 2909 draws
  // and piece 17 in about 364. The margins are more than five standard deviations wide.
  const std::vector<Row> list{Piece(16, 8), Piece(17, 1), Piece(18, 1), Piece(19, 1)};
  std::map<int, int> first;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) ++first[IphonePuzzleGenerator::Generate(list, true).front()];
  EXPECT_NEAR(first[16], draws * 8 / 11, 150);
  EXPECT_NEAR(first[17], draws / 11, 100);
}

// The second and third pieces are weighted too: each is a weighted pick
// among the pieces not drawn yet. The odds of every position come from all
// orders of the four pieces.
TEST_F(PuzzleGeneratorTest, EveryPickFollowsTheWeightsOfThePiecesLeft) {
  const std::vector<Row> list{Piece(16, 8), Piece(17, 4), Piece(18, 2), Piece(19, 1)};
  std::vector<std::map<int, double>> odds(3);
  // The order must start ascending, as next_permutation stops after the last one. From here it
  // passes through all 24 orders.
  std::vector<size_t> order{0, 1, 2, 3};
  do {
    double p = 1, left = 15;
    for (size_t k = 0; k < 3; ++k) {
      // Each pick has its weight over the weight still left. For 16, 17, 18 that is 8/15 x 4/7 x
      // 2/3, about 0.203. The fourth piece needs no factor, since it is the only one remaining.
      p *= list[order[k]].Weight / left;
      left -= list[order[k]].Weight;
    }
    // The chance of the whole order is added to each of its three positions, so every entry ends
    // up as the sum over all orders with that piece in that place.
    for (size_t k = 0; k < 3; ++k) odds[k][list[order[k]].Num] += p;
  } while (std::next_permutation(order.begin(), order.end()));
  // Unweighted later picks would give piece 16 a second place 1/3 of the
  // time it is not first, about 0.15 instead of 0.31.
  ASSERT_NEAR(odds[1][16], 0.31, 0.01);
  std::vector<std::map<int, int>> seen(3);
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    const std::vector<int> p = IphonePuzzleGenerator::Generate(list, true);
    ASSERT_EQ(p.size(), 3u);
    for (size_t k = 0; k < 3; ++k) ++seen[k][p[k]];
  }
  for (size_t k = 0; k < 3; ++k) {
    for (const Row& row : list) {
      // About five standard deviations of a count of 6000 draws.
      EXPECT_NEAR(seen[k][row.Num] / static_cast<double>(draws), odds[k][row.Num], 0.03)
          << "pick " << k + 1 << ", piece " << row.Num;
    }
  }
}

TEST_F(PuzzleGeneratorTest, DrawsComeFromTheSeededSharedGenerator) {
  auto run = [] {
    // The seed is set inside the lambda, so both runs start from the same state and must give the
    // same 20 draws.
    testsupport::SeedSwitch seed(11);
    std::vector<std::vector<int>> out;
    for (int i = 0; i < 20; ++i) out.push_back(IphonePuzzleGenerator::Create());
    return out;
  };
  const auto a = run();
  EXPECT_EQ(a, run());
  // The clock stands still, and still the draws differ.
  EXPECT_NE(std::count(a.begin(), a.end(), a.front()), 20);
}

}  // namespace
