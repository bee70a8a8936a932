/*
 * Builds a fresh game world around each start-up test and lets the test launch the loading scene
 * in it. SetUp resets the SDK double's static fields and StartEngine opens the preferences, resets
 * the SDK manager and installs the double's factory. The test then calls LaunchLoadingScene
 * itself. Restart tears the world down and builds it again on the same preferences file, but
 * leaves the double's readiness and recorded calls as they were.
 */
#include "game/loading/loading_fixture.h"

#include <cstdlib>

#include "game/loading/game_start.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "sdk/sdk_mgr.h"
#include "support/game/game_world.h"
#include "support/screenshot.h"

namespace startuptest {

namespace {
constexpr const char* kMainMarker = "MainSceneStandIn";
}

void StartupTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  // These fields are static, so values set by one test would reach the next without this reset.
  LateSdk::ready = true;
  LateSdk::updateUser = false;
  LateSdk::calls.clear();
  StartEngine();
}

void StartupTest::TearDown() {
  testsupport::TearDownGameWorld();
  engine::Log::SetStderrEnabled(true);
}

void StartupTest::StartEngine() {
  ASSERT_TRUE(testsupport::ResetGameWorld(dir_ / "prefs.sqlite"));
  // The loading scene starts the SDK itself.
  Sdk::SdkMgr::Instance().Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<LateSdk>(); });
}

// The A/B content stays: the next launch gets the same answers.
void StartupTest::StopEngine() { testsupport::TearDownGameWorld(/*keepAbContent=*/true); }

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
  return engine::SceneManager::ActiveSceneName() == GameStart::kMainScene && engine::GameObject::Find(kMainMarker);
}

int StartupTest::Count(const std::string& call) const {
  int n = 0;
  // The comparison adds 1 for an exact match of the whole recorded string, arguments included.
  for (const auto& c : LateSdk::calls) n += c == call;
  return n;
}

void StartupTest::Shot(const std::string& name) const { testsupport::SaveShot("startup", name); }

}  // namespace startuptest
