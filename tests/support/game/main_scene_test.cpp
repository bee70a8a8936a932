/*
 * Runs the game's main scene inside a test and drives it by clicks and virtual frames. SetUp
 * brings up the engine and SDK without a scene, StartMain loads the scene, and only then do
 * script(), PressPlay and SkipTutorial have something to work on. Restart ends one run and begins
 * another on the same preferences file, so the player's saved data carries over.
 */
#include "support/game/main_scene_test.h"

#include <cstdlib>

#include "data/records/data_mgr.h"
#include "game/home/home_page.h"
#include "game/main/main_scene.h"
#include "game/task/task_value_generator.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/test_driver.h"
#include "support/game/game_world.h"
#include "support/screenshot.h"
#include "support/ui_lookup.h"

namespace testsupport {

void MainSceneTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  // Capture starts before the engine, so the first TakeLog also holds the start-up messages.
  engine::Log::Capture(true);
  // Cleared per test, not per run: after Restart the new run's statistics are added to the earlier
  // ones.
  PhoneSdk::statistics.clear();
  StartEngine();
}

void MainSceneTest::TearDown() {
  StopEngine();
  // StopEngine keeps the A/B content for Restart, so the end of the test has to drop it.
  Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
}

void MainSceneTest::StartEngine(bool onPhone) {
  ASSERT_TRUE(ResetGameWorld(dir_ / "prefs.sqlite"));
  // What the loading scene did before the main scene.
  if (onPhone) {
    StartSdk([] { return std::make_unique<PhoneSdk>(); });
  } else {
    StartSdk();
  }
  Data::DataMgr::Instance().LoadConfigData();
}

// The A/B content stays: the next launch gets the same answers.
void MainSceneTest::StopEngine() { TearDownGameWorld(/*keepAbContent=*/true); }

void MainSceneTest::Restart(bool onPhone) {
  // A virtual call, so a derived fixture's own resets run between the two launches as well.
  StopEngine();
  StartEngine(onPhone);
}

void MainSceneTest::StartMain() {
  // What the app installs for the records before the main scene.
  UI::Task::TaskValueGenerator::Install();
  UI::Main::RegisterMainScene();
  engine::SceneManager::LoadScene(UI::Main::kMainSceneName);
  clock_.Step();  // the switch happens at the end of this frame
  clock_.Step();  // Start, then the first Update
  // A failed ASSERT returns from this function only; the calling test body goes on unless it
  // checks for the failure.
  ASSERT_NE(script(), nullptr);
  ASSERT_NE(script()->mainView(), nullptr);
}

UI::Main::GameScript* MainSceneTest::script() const {
  // Looked up afresh on each call and null without a scene; do not keep the pointer across
  // Restart.
  engine::GameObject* obj = engine::GameObject::Find("GameScript");
  return obj ? obj->GetComponent<UI::Main::GameScript>() : nullptr;
}

gui::Object* MainSceneTest::Find(const std::string& path) { return gui::TestDriver::Find(path); }

bool MainSceneTest::Click(const std::string& path) { return testsupport::ClickAt(path); }

bool MainSceneTest::PressPlay() {
  if (!Click("main/home/play_btn")) return false;
  // At 1/60 s a frame, 300 steps wait at most 5 s of game time. The transition is checked before
  // each step, so the frame where it starts is not run past.
  for (int i = 0; i < 300; ++i) {
    if (script()->homePage()->GetTransition("out")->playing()) return true;
    clock_.Step();
  }
  ADD_FAILURE() << "the round was never handed over";
  return false;
}

void MainSceneTest::SkipTutorial() {
  Data::DataMgr::Instance().Game->guideStage = 3;
  // The home page is already built, so it has to be told to show the changed stage.
  script()->homePage()->UpdateAddCardCountTxt();
}

void MainSceneTest::Shot(const std::string& name) const { SaveShot("main", name); }

std::string MainSceneTest::TakeLog() {
  std::string text = engine::Log::Captured();
  // Turning capture on again starts an empty log, so the next call returns only newer text.
  engine::Log::Capture(true);
  return text;
}

}  // namespace testsupport
