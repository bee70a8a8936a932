/*
 * Starts, stops and restarts a whole game inside the test process and drives its main scene
 * through test taps. SetUp brings up only the engine, the SDK and the data; a test calls StartMain
 * itself before anything that goes through script(), such as PressPlay or SkipTutorial. StopEngine
 * resets the process-wide state for both TearDown and Restart. Restart leaves dir_ alone, so the
 * next start opens prefs.sqlite at the same path.
 */
#include "game/main/main_scene_fixture.h"

#include "support/game/game_world.h"

#include <cstdlib>

#include "data/data_imports.h"
#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/settings/settings_manager.h"
#include "game/game_imports.h"
#include "game/home/home_page.h"
#include "game/main/main_scene.h"
#include "game/task/task_value_generator.h"
#include "platform/audio/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/paths.h"
#include "platform/engine/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/tween/install.h"
#include "platform/tween/manager.h"
#include "platform/ui/gui.h"
#include "platform/ui/test_driver.h"
#include "sdk/sdk_mgr.h"
#include "support/screenshot.h"

namespace maintest {

void MainSceneTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  engine::Log::Capture(true);
  // Static, so it outlives the test object. It is emptied here and not in StartEngine, so Restart
  // itself does not clear it.
  PhoneSdk::statistics.clear();
  StartEngine();
}

void MainSceneTest::TearDown() {
  StopEngine();
  Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
}

void MainSceneTest::StartEngine(bool onPhone) {
  // A failure here ends StartEngine before the SDK and the data are set up; within SetUp,
  // GoogleTest then skips the test body but still runs TearDown.
  ASSERT_TRUE(testsupport::ResetGameWorld(dir_ / "prefs.sqlite"));
  Sdk::SdkMgr::Instance().Reset();
  if (onPhone) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<PhoneSdk>(); });
  } else {
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  }
  // What the loading scene did before the main scene.
  Sdk::SdkMgr::Instance().OnGameInit();
  Data::DataMgr::Instance().LoadConfigData();
}

void MainSceneTest::StopEngine() {
  gui::Reset();
  tween::Manager::Clear();
  Tavel::EventManager::RemoveAllListener();
  Data::DataMgr::ResetInstanceForTests();
  Data::GameDateMgr::ResetInstanceForTests();
  UI::Game::ResetImports();
  Data::ResetImports();
  Sdk::SdkMgr::Instance().Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  engine::Engine::Reset();
  AppSettings::SettingsManager::UnloadAll();
  // Closed last, so the store stays open while the resets above run.
  prefs::PlayerPrefs::Close();
}

void MainSceneTest::Restart(bool onPhone) {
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
  ASSERT_NE(script(), nullptr);
  ASSERT_NE(script()->mainView(), nullptr);
}

// Looks the object up on each call instead of caching it, so no pointer from before a Restart is
// handed back; null when the scene has no such object.
UI::Main::GameScript* MainSceneTest::script() const {
  engine::GameObject* obj = engine::GameObject::Find("GameScript");
  return obj ? obj->GetComponent<UI::Main::GameScript>() : nullptr;
}

gui::Object* MainSceneTest::Find(const std::string& path) { return gui::TestDriver::Find(path); }

bool MainSceneTest::Click(const std::string& path) {
  std::string error;
  const bool ok = gui::TestDriver::Click(path, &error);
  EXPECT_TRUE(ok) << path << ": " << error;
  return ok;
}

// Returns with the home page's "out" transition still playing, so a test can act during the
// hand-over. The wait is bounded at 300 frames, and running out of them fails the test.
bool MainSceneTest::PressPlay() {
  if (!Click("main/home/play_btn")) return false;
  for (int i = 0; i < 300; ++i) {
    if (script()->homePage()->GetTransition("out")->playing()) return true;
    clock_.Step();
  }
  ADD_FAILURE() << "the round was never handed over";
  return false;
}

void MainSceneTest::SkipTutorial() {
  // The stage is written straight into the record, so the home page's text is refreshed by hand on
  // the next line.
  Data::DataMgr::Instance().Game->guideStage = 3;
  script()->homePage()->UpdateAddCardCountTxt();
}

void MainSceneTest::Shot(const std::string& name) const { testsupport::SaveShot("main", name); }

std::string MainSceneTest::TakeLog() {
  std::string text = engine::Log::Captured();
  engine::Log::Capture(true);
  return text;
}

}  // namespace maintest
