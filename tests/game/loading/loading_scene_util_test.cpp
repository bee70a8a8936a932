// The stored start-up values on their own.
#include <gtest/gtest.h>

#include "game/loading/loading_fixture.h"
#include "game/loading/loading_scene_util.h"
#include "platform/prefs/prefs.h"

namespace startuptest {
namespace {

using Util::LoadingSceneUtil;
namespace P = prefs::PlayerPrefs;

// The fixture supplies an empty preferences store and the virtual clock that sets the date. No
// scene is launched here.
class LoadingSceneUtilTest : public StartupTest {};

TEST_F(LoadingSceneUtilTest, TheLaunchCounterCountsToTwoAndStops) {
  // stored before -> after IncreaseCount; odd stored values are left alone.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 2}, {7, 7}};
  for (const auto& [before, after] : cases) {
    P::SetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT, before);
    // Built after the value is stored, so each case starts from its own stored count.
    LoadingSceneUtil util;
    util.IncreaseCount();
    EXPECT_EQ(util.newInternalCount, after) << before;
    EXPECT_EQ(P::GetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT), after) << before;
  }
}

// Only a count of exactly 1 is a new player. Counts 0 and 2 must also leave the date unwritten,
// because IsNew stores it as a side effect when it answers true.
TEST_F(LoadingSceneUtilTest, OnlyTheFirstLaunchIsNewAndItKeepsTheDate) {
  for (int count : {0, 2}) {
    P::SetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT, count);
    LoadingSceneUtil util;
    EXPECT_FALSE(util.IsNew()) << count;
  }
  EXPECT_FALSE(P::HasKey(LoadingSceneUtil::KEY_NEWBIE_DATE));
  P::SetInt(LoadingSceneUtil::KEY_NEW_INTERNAL_COUNT, 1);
  LoadingSceneUtil util;
  EXPECT_TRUE(util.IsNew());
  EXPECT_EQ(util.newBieDate, "2024-03-01");
  EXPECT_EQ(P::GetString(LoadingSceneUtil::KEY_NEWBIE_DATE), "2024-03-01");
  // The next run reads it back.
  EXPECT_EQ(LoadingSceneUtil().newBieDate, "2024-03-01");
}

TEST_F(LoadingSceneUtilTest, ConsentIsStoredAsZeroAgreedOneNotAndAbsentMeansAgreed) {
  // Nothing has been stored yet, so this is the answer for a missing key.
  EXPECT_TRUE(LoadingSceneUtil().HasCheck());
  LoadingSceneUtil util;
  util.SetUnCheckPrivacy();
  EXPECT_EQ(P::GetInt(LoadingSceneUtil::KEY_HAS_CHECK_PRIVACY, -1), 1);
  // A new object is used for each question, so the answer has to come from the preferences and not
  // from the object that wrote it.
  EXPECT_FALSE(LoadingSceneUtil().HasCheck());
  util.SetCheckPrivacy();
  EXPECT_EQ(P::GetInt(LoadingSceneUtil::KEY_HAS_CHECK_PRIVACY, -1), 0);
  EXPECT_TRUE(LoadingSceneUtil().HasCheck());
}

}  // namespace
}  // namespace startuptest
