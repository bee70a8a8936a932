// The prize packages on their own: every item builds without a warning, and
// each picture and piece is photographed for a look.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine/log.h"
#include "platform/ui/component.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "support/game/game_world.h"
#include "support/screenshot.h"
#include "support/shot_image.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace {

class PrizePackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(testsupport::ResetGameWorld(dir_ / "prefs.sqlite"));
    for (const char* pkg : {"base", "RealReward", "RealReward2"}) ASSERT_TRUE(gui::Package::AddPackage(pkg)) << pkg;
    engine::Log::Capture(true);
  }
  void TearDown() override {
    engine::Log::Capture(false);
    testsupport::TearDownGameWorld();
    engine::Log::SetStderrEnabled(true);
  }
  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
};

TEST_F(PrizePackageTest, EveryItemBuildsWithoutAWarning) {
  int built = 0;
  for (const char* package : {"RealReward", "RealReward2"}) {
    for (const std::string& item : gui::Package::ItemNames(package)) {
      const std::string url = "ui://" + std::string(package) + "/" + item;
      SCOPED_TRACE(url);
      auto obj = gui::Package::CreateObject(package, item);
      ASSERT_NE(obj, nullptr);
      ++built;
    }
  }
  EXPECT_EQ(built, 45 + 13);
  const std::string log = engine::Log::Captured();
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

// Every prize picture of both packages on one sheet, at the size the rows
// and dialogs use.
TEST_F(PrizePackageTest, PrizePicturesSheet) {
  gui::Root& root = *gui::Root::Instance();
  int n = 0;
  for (const char* package : {"RealReward", "RealReward2"}) {
    for (const std::string& item : gui::Package::ItemNames(package)) {
      if (item.rfind("prize_", 0) != 0 && item.rfind("chip_", 0) != 0) continue;
      auto obj = gui::Package::CreateObject(package, item);
      ASSERT_NE(obj, nullptr) << item;
      gui::Object* o = root.AddChild(std::move(obj));
      o->SetXY(static_cast<float>(10 + (n % 5) * 142), static_cast<float>(10 + (n / 5) * 142));
      o->SetScale(0.65f, 0.65f);
      ++n;
    }
  }
  EXPECT_EQ(n, 11 + 11 + 13);
  clock_.Advance(0.1);
  testsupport::SaveShot("prize", "pictures");
}

// The headphones' band is an arc: nothing white between the cups or under
// the band, where the plate shows.
TEST_F(PrizePackageTest, TheHeadphonesShowTheirPlateInsideTheBand) {
  auto obj = gui::Package::CreateObject("RealReward", "prize_headphones");
  ASSERT_NE(obj, nullptr);
  gui::Object* o = gui::Root::Instance()->AddChild(std::move(obj));
  o->SetXY(100, 100);
  clock_.Advance(0.1);
  const testsupport::Image shot(testsupport::SaveShot("prize", "headphones"));
  ASSERT_TRUE(shot.ok());
  const testsupport::Pixel band = shot.At(100 + 100, 100 + 36);  // the top of the arc
  EXPECT_TRUE(testsupport::Near(band, "#37474F", 30)) << "the band is drawn";
  for (const auto& [x, y] : {std::pair{100, 70}, std::pair{100, 120}, std::pair{100, 150}, std::pair{85, 165}}) {
    const testsupport::Pixel p = shot.At(100 + x, 100 + y);
    EXPECT_LT(p.r + p.g + p.b, 450) << "white at " << x << "," << y;
  }
}

}  // namespace
