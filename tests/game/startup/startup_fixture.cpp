/*
 * Puts the process into a known state before a startup test and takes it down again afterwards.
 * The engine, UI, tweens, events, records, preferences and SDK manager are reached through static
 * calls, so what one test leaves there would otherwise reach the next; that is why the start and
 * stop paths both reset them. A restart is a stop followed by a start, which lets a test act out a
 * second run of the game on the same preference file. The loading scene is then driven frame by
 * frame, with a marker object in place of the real main scene.
 */
#include "game/startup/startup_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "app/bingo_icons.h"
#include "data/records/data_mgr.h"
#include "framework/event_manager.h"
#include "game/loading/game_start.h"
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
#include "sdk/sdk_mgr.h"
#include "support/screenshot.h"

namespace startuptest {

namespace {
constexpr const char* kMainMarker = "MainSceneStandIn";
}

void StartupTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  // Set here and not in StartEngine, so what a test puts into these static fields survives
  // Restart.
  LateSdk::ready = true;
  LateSdk::updateUser = false;
  LateSdk::calls.clear();
  StartEngine();
}

void StartupTest::TearDown() {
  StopEngine();
  // Not part of StopEngine, so Restart does not run it.
  Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  engine::Log::SetStderrEnabled(true);
}

void StartupTest::StartEngine() {
  engine::Engine::Reset();
  gui::Install();
  gui::Reset();
  tween::Install();
  engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
  resources::ClearRoots();
  resources::AddRoot(audio::GeneratedAssetsDir());
  render::LoadTheme();
  app::RegisterBingoIcons();
  Tavel::EventManager::RemoveAllListener();
  Data::DataMgr::ResetInstanceForTests();
  // The path is the same after Restart, so values stored earlier in the test are read back. A
  // failed open leaves this function at once and the SDK steps below do not run.
  ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
  Sdk::SdkMgr::Instance().Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<LateSdk>(); });
}

void StartupTest::StopEngine() {
  gui::Reset();
  tween::Manager::Clear();
  Tavel::EventManager::RemoveAllListener();
  Data::DataMgr::ResetInstanceForTests();
  Sdk::SdkMgr::Instance().Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  engine::Engine::Reset();
  prefs::PlayerPrefs::Close();
}

void StartupTest::Restart() {
  StopEngine();
  StartEngine();
}

void StartupTest::LaunchLoadingScene() {
  engine::SceneManager::Register("Loading", [] { GameStart::BuildScene(); });
  engine::SceneManager::Register(GameStart::kMainScene, [] { engine::GameObject::Create(kMainMarker); });
  engine::SceneManager::LoadScene("Loading");
  clock_.Step();  // the switch happens at the end of this frame
  clock_.Step();  // Start, then the first Update
}

bool StartupTest::MainSceneLoaded() const {
  // The name alone would not show that the scene's builder ran; the marker does.
  return engine::SceneManager::ActiveSceneName() == GameStart::kMainScene && engine::GameObject::Find(kMainMarker);
}

int StartupTest::Count(const std::string& call) const {
  int n = 0;
  for (const auto& c : LateSdk::calls) n += c == call;
  return n;
}

void StartupTest::Shot(const std::string& name) const { testsupport::SaveShot("startup", name); }

}  // namespace startuptest
