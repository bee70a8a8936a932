#include "sdk/sdk_time_mgr.h"

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "sdk/sdk_mgr.h"
#include "sdk_test_support.h"

namespace Sdk {
namespace {

using test::SdkTest;
namespace PlayerPrefs = prefs::PlayerPrefs;

class SdkTimeMgrTest : public SdkTest {
 protected:
  // Runs frames of unscaled time; the time scale must not matter.
  void Play(double seconds) {
    for (int i = 0; i < 4; ++i) engine::Engine::Step(seconds / 4);
  }
};

TEST_F(SdkTimeMgrTest, FirstRunCountsTheSecondsSinceStart) {
  engine::Time::SetTimeScale(0.5f);
  Play(10);
  EXPECT_FLOAT_EQ(SdkTimeMgr::GetGameTime(), 10.0f);
  EXPECT_FLOAT_EQ(SdkTimeMgr::recordTime, 0.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey(SdkTimeMgr::SDK_TIME_KEY));
}

TEST_F(SdkTimeMgrTest, PausesStoreTheRunningTotalWithoutCountingTwice) {
  PlayerPrefs::SetFloat(SdkTimeMgr::SDK_TIME_KEY, 100.0f);
  Play(5);
  SdkTimeMgr::OnPause();
  ReopenPrefs();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SdkTimeMgr::SDK_TIME_KEY), 105.0f);
  Play(3);
  SdkTimeMgr::OnPause();
  float second = PlayerPrefs::GetFloat(SdkTimeMgr::SDK_TIME_KEY);
  EXPECT_FLOAT_EQ(second, 108.0f);
  EXPECT_FLOAT_EQ(SdkTimeMgr::GetGameTime(), 108.0f);

  // The next run starts from what was stored.
  engine::Engine::Reset();
  SdkTimeMgr::recordTime = -1.0f;
  ReopenPrefs();
  Play(2);
  EXPECT_FLOAT_EQ(SdkTimeMgr::GetGameTime(), 110.0f);
}

TEST_F(SdkTimeMgrTest, DamagedStoredTotalCountsFromZero) {
  PlayerPrefs::SetFloat(SdkTimeMgr::SDK_TIME_KEY, std::numeric_limits<float>::quiet_NaN());
  Play(4);
  EXPECT_FLOAT_EQ(SdkTimeMgr::GetGameTime(), 4.0f);
  SdkTimeMgr::OnPause();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SdkTimeMgr::SDK_TIME_KEY), 4.0f);
}

TEST_F(SdkTimeMgrTest, DebugLines) {
  SdkMgr::Instance().OnGameInit();
  PlayerPrefs::SetFloat(SdkTimeMgr::SDK_TIME_KEY, 12.5f);
  Play(2);
  TakeLines();
  SdkTimeMgr::OnPause();
  EXPECT_EQ(TakeDebugLines(), (std::vector<std::string>{"dorvanel--recordTime:12.5",
                                                         "dorvanel--time:14.5",
                                                         "dorvanel--time--later:14.5"}));
}

}  // namespace
}  // namespace Sdk
