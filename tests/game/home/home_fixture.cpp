/*
 * Sets up and drives the home page's tests on the virtual clock. The fixture resets the game's
 * imports before and after each test, so a function installed by one test cannot reach the next.
 * Tests choose the SDK, zone and time first, then start the main scene. Helpers that go through
 * the home page, such as the one that ends the tutorial, work only after that start.
 */
#include "game/home/home_fixture.h"

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "game/game_imports.h"
#include "game/logic/guide_stage.h"
#include "game/task/task_value_generator.h"
#include "platform/engine/application.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/text_field.h"
#include "support/data/records_world.h"
#include "support/screenshot.h"

namespace hometest {

void VideoSdk::Load2ShowRewardAd(int, const Sdk::SdkStaticsBean*, Sdk::Action done) {
  // Counted before the hold is checked, so held requests show up in the count too.
  ++videoRequests;
  if (holdVideos) {
    heldRewards.push_back(std::move(done));
    return;
  }
  if (done) done();
}

void HomeTest::SetUp() {
  MainSceneTest::SetUp();
  UI::Game::ResetImports();
  UI::Task::TaskValueGenerator::ResetConfig();
  clock_.SetTimeZone("UTC");
}

void HomeTest::TearDown() {
  UI::Game::ResetImports();
  MainSceneTest::TearDown();
}

void HomeTest::UseVideoSdk() {
  testsupport::StartSdk([] { return std::make_unique<VideoSdk>(); });
  Data::DataMgr::Instance().LoadConfigData();
}

void HomeTest::AuditModeOff() { testsupport::SetAuditMode(false); }

void HomeTest::StartAtLocal(const std::string& zone, int hour, int minute, int second) {
  clock_.SetTimeZone(zone);
  // The zone is set first because both conversions depend on it. The date comes from the clock's
  // default start, not from its current time.
  const auto day = engine::WallClock::ToLocal(testsupport::VirtualClock::kDefaultStartMs);
  clock_.SetDeviceTime(engine::WallClock::FromLocal(day.year, day.month, day.day, hour, minute, second));
}

void HomeTest::SkipTutorial() {
  Data::DataMgr::Instance().Game->guideStage = static_cast<int>(UI::Game::GuideStage::GuideStageNo);
  Home().UpdateAddCardCountTxt();
}

Data::BingoData& HomeTest::Bingo() { return *Data::DataMgr::Instance().Bingo; }

UI::Home::HomePage& HomeTest::Home() const { return *script()->homePage(); }

int64_t HomeTest::Now() { return Data::GameDateMgr::Instance().GetCurTime(); }

std::string HomeTest::CountdownText() {
  gui::Object* text = Find("main/home/card_count/new_card");
  if (!text || !text->IsShown()) return "";
  return text->text();
}

int HomeTest::CountdownSeconds() {
  const std::string text = CountdownText();
  const std::string prefix = "+1 in ";
  // At least a digit and the "s" must follow the six-character prefix; stoi then stops at the "s",
  // so "+1 in 599s" gives 599.
  if (text.rfind(prefix, 0) != 0 || text.size() < prefix.size() + 2) return -1;
  return std::stoi(text.substr(prefix.size()));
}

void HomeTest::AwayFor(int64_t ms) {
  engine::Application::NotifyPause(true);
  // Moved between pause and resume; a negative value sets the clock back.
  clock_.MoveDeviceTime(ms);
  engine::Application::NotifyPause(false);
}

void HomeTest::HomeShot(const std::string& name) const { testsupport::SaveShot("home", name); }

}  // namespace hometest
