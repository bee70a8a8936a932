/*
 * Starts the whole game inside the test process and puts the process back when the run ends. Both
 * constructors lead to Start, which resets the world, sets up the engine on the data folder and
 * loads the first scene; after that the virtual clock drives the frames. Log, random seed and
 * scenes belong to the process and not to the object, so one run must be gone before another
 * starts.
 */
#include "support/app/game_run.h"

#include <cstdlib>
#include <filesystem>

#include "app/options.h"
#include "app/run_loop.h"
#include "game/main/game_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "prize/prize_install.h"
#include "rewards/logic/slot_reward_generator.h"
#include "support/game/game_world.h"

namespace testsupport {

namespace {
const std::filesystem::path kSource = BINGO_SOURCE_DIR;

// What one run leaves in the modules above the game, put back for the
// next run (the world's reset puts back the game's).
void ResetModules() {
  UI::Slot::SlotRewardGenerator::ResetStatics();
  Real::ResetForTests();
}
}  // namespace

// The new folder's path is read while the members are built, so ownDir_ has to stay declared
// before dataDir_.
GameRun::GameRun(uint64_t seed, double frameSeconds, bool captureLog)
    : ownDir_(std::in_place), dataDir_(ownDir_->path()),
      clock_(testsupport::VirtualClock::kDefaultStartMs, frameSeconds), captureLog_(captureLog) {
  Start(seed);
}

GameRun::GameRun(uint64_t seed, double frameSeconds, const std::filesystem::path& dataDir, bool captureLog)
    : dataDir_(dataDir), clock_(testsupport::VirtualClock::kDefaultStartMs, frameSeconds), captureLog_(captureLog) {
  Start(seed);
}

void GameRun::Start(uint64_t seed) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  // Capture starts before the reset and the engine set-up, so log() also covers what those steps
  // write.
  if (captureLog_) engine::Log::Capture(true);
  testsupport::ResetGameWorld(dataDir_ / "prefs.sqlite");
  ResetModules();
  app::Options options;
  options.headless = true;
  options.virtualTime = true;
  options.dataDir = dataDir_;
  options.assetsDir = kSource / "assets";
  options.seed = seed;
  options.abFile = kSource / "assets" / "ab" / "desktop.json";
  app::SetUpEngine(options);
  app::StartFirstScene();
}

// The world goes first, while the log is still captured. Clearing the seed keeps later code in the
// process from inheriting it.
GameRun::~GameRun() {
  testsupport::TearDownGameWorld();
  ResetModules();
  engine::Random::ClearDeterministicSeed();
  engine::Log::CloseFile();
  if (captureLog_) engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
}

bool GameRun::RunToHome(double maxSeconds) {
  return RunUntil(
      [] {
        UI::Main::GameScript* main = script();
        return main && main->homePage() && main->page() == UI::Main::GameScript::kHomePage;
      },
      maxSeconds);
}

void GameRun::Quit() { engine::Engine::Shutdown(); }

double GameRun::Now() { return engine::Time::unscaledTimeAsDouble(); }

UI::Main::GameScript* GameRun::script() {
  engine::GameObject* obj = engine::GameObject::Find("GameScript");
  return obj ? obj->GetComponent<UI::Main::GameScript>() : nullptr;
}

std::string GameRun::log() { return engine::Log::Captured(); }

}  // namespace testsupport
