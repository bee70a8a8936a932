#include "sdk/sdk_time_mgr.h"

#include <cmath>
#include <limits>
#include <string>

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

// A stored total the writer never makes (it only adds seconds to 0) would
// poison every later total: NaN and infinity stay for good, a negative one
// is read again at every call. Each counts from 0, with a warning.
TEST_F(SdkTimeMgrTest, EveryKindOfDamagedTotalCountsFromZeroWithAWarning) {
  const float damaged[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -5.0f};
  for (float stored : damaged) {
    engine::Engine::Reset();  // a new run
    SdkTimeMgr::recordTime = -1.0f;
    PlayerPrefs::SetFloat(SdkTimeMgr::SDK_TIME_KEY, stored);
    TakeLines();
    Play(3);
    EXPECT_FLOAT_EQ(SdkTimeMgr::GetGameTime(), 3.0f) << stored;
    SdkTimeMgr::OnPause();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SdkTimeMgr::SDK_TIME_KEY), 3.0f) << stored;
    int warnings = 0;
    for (const auto& line : TakeLines()) warnings += line.find("is not usable; counting from 0") != std::string::npos;
    EXPECT_EQ(warnings, 1) << stored;
  }
  // A sound total, 0 included, is taken as it is.
  for (float stored : {0.0f, 250.5f}) {
    engine::Engine::Reset();
    SdkTimeMgr::recordTime = -1.0f;
    PlayerPrefs::SetFloat(SdkTimeMgr::SDK_TIME_KEY, stored);
    TakeLines();
    Play(2);
    EXPECT_FLOAT_EQ(SdkTimeMgr::GetGameTime(), stored + 2.0f);
    for (const auto& line : TakeLines()) EXPECT_EQ(line.find("not usable"), std::string::npos) << line;
  }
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
