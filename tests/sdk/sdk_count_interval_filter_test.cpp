#include "sdk/sdk_count_interval_filter.h"

#include <climits>
#include <string>
#include <vector>

#include "platform/prefs/prefs.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"
#include "sdk_test_support.h"

namespace Sdk {
namespace {

using test::SdkTest;
namespace PlayerPrefs = prefs::PlayerPrefs;

class SdkCountIntervalFilterTest : public SdkTest {};

// One eligible moment: 'n' NeedShow alone, 's' NeedShow and, when true, an
// advertisement really shown (OnShow).
struct Case {
  int interval;
  std::string moments;
  std::vector<bool> needShow;
  int storedAfter;
};

TEST_F(SdkCountIntervalFilterTest, CountsMomentsPerInterval) {
  const Case cases[] = {
      // Interval 1: false at count 1, true at 2; after a shown ad false again.
      {1, "sss", {false, true, false}, 1},
      // A failed advertisement (no OnShow) leaves the counter high: every
      // later moment tries again.
      {1, "nnn", {false, true, true}, 3},
      {3, "sssssss", {false, false, false, true, false, false, false}, 3},
      // Interval 0 or negative: always true, the counter still counts up
      // until an advertisement is shown.
      {0, "nnn", {true, true, true}, 3},
      {-2, "nns", {true, true, true}, 0},
  };
  for (const auto& c : cases) {
    PlayerPrefs::DeleteKey(SdkConst::SlotIntervalsKey);
    std::vector<bool> got;
    for (char m : c.moments) {
      auto filter = SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, c.interval);
      bool show = filter.NeedShow();
      got.push_back(show);
      if (show && m == 's') filter.OnShow();
    }
    EXPECT_EQ(got, c.needShow) << "interval " << c.interval << " moments " << c.moments;
    EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::SlotIntervalsKey), c.storedAfter)
        << "interval " << c.interval << " moments " << c.moments;
  }
}

TEST_F(SdkCountIntervalFilterTest, CounterSurvivesRestartAndIsSharedPerKey) {
  SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, 2).NeedShow();
  SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, 2).NeedShow();
  // A flush after each count: the next run reads it from disk.
  ReopenPrefs();
  EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::SlotIntervalsKey), 2);
  EXPECT_TRUE(SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, 2).NeedShow());
  // The task counter is its own.
  EXPECT_FALSE(SdkCountIntervalFilter::Create(SdkConst::TaskIntervalsKey, 2).NeedShow());
  EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::TaskIntervalsKey), 1);
  SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, 2).OnShow();
  ReopenPrefs();
  EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::SlotIntervalsKey), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::TaskIntervalsKey), 1);
}

TEST_F(SdkCountIntervalFilterTest, StoredCounterIsUsedAsItIs) {
  PlayerPrefs::SetInt(SdkConst::TaskIntervalsKey, -5);
  auto filter = SdkCountIntervalFilter::Create(SdkConst::TaskIntervalsKey, 1);
  EXPECT_FALSE(filter.NeedShow());
  EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::TaskIntervalsKey), -4);
  // At the top the counter stays there instead of wrapping round.
  PlayerPrefs::SetInt(SdkConst::TaskIntervalsKey, INT_MAX);
  EXPECT_TRUE(filter.NeedShow());
  EXPECT_EQ(PlayerPrefs::GetInt(SdkConst::TaskIntervalsKey), INT_MAX);
}

TEST_F(SdkCountIntervalFilterTest, DebugLineWhileTheLogSwitchIsOn) {
  SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, 4).NeedShow();
  EXPECT_TRUE(TakeDebugLines().empty());  // switch off before OnGameInit
  SdkMgr::Instance().OnGameInit();        // default proxy: switch on
  TakeLines();
  SdkCountIntervalFilter::Create(SdkConst::SlotIntervalsKey, 4).NeedShow();
  EXPECT_EQ(TakeDebugLines(),
            std::vector<std::string>{
                "SdkManager_Game--NeedShow：-key:slot_intervals_key--showTime:2--interval:4"});
}

}  // namespace
}  // namespace Sdk
