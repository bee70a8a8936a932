/*
 * Builds the world a slot machine test runs in and gives tests the steps to drive it. StartEngine
 * resets the game world, starts an SDK, loads the player and the packages and creates the host
 * object; StopEngine undoes this, so a test may call the pair again for a second run. MakeMachine,
 * MakeHelper and SpinTo must be called in that order, since each uses what the one before stored.
 * A frame reaches the machine through FrameHost and the function that MakeMachine puts into it.
 */
#include "rewards/slot/slot_fixture.h"

#include "support/game/game_world.h"

#include <cstdlib>
#include <filesystem>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/records/task_data.h"
#include "data/settings/settings_manager.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/main/header_nav_bar.h"
#include "game/round/round_bindings.h"
#include "platform/audio/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/tween/install.h"
#include "platform/tween/manager.h"
#include "platform/ui/gui.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/slot/slot_machine_install.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"
#include "sdk/sdk_mgr.h"
#include "support/screenshot.h"
#include "support/ui_lookup.h"

namespace slotui {

void FrameHost::Update() {
  // Calling an empty std::function throws, so frames that run before a machine or page is hooked
  // up must be skipped here.
  if (onFrame) onFrame(engine::Time::deltaTime());
}

void HeldVideoSdk::Load2ShowRewardAd(int, const Sdk::SdkStaticsBean*, Sdk::Action sdkCallback) {
  // Storing the callback instead of calling it is what holds the video: no reward is paid until
  // Grant runs it.
  if (sdkCallback) pending.push_back(std::move(sdkCallback));
}

void HeldVideoSdk::Statics512(const std::string& e, const std::string& a, const std::string& b,
                              const Sdk::StringPairs* x) {
  std::string line = e + ":" + a + ":" + b;
  // The pairs are optional. With them a line reads like
  // "get_slot:1:bingo:g_level_start=0:reward=coin", the form the statistic test compares whole.
  if (x) {
    for (const auto& [k, v] : *x) line += ":" + k + "=" + v;
  }
  statistics.push_back(line);
  SdkDefaultProxy::Statics512(e, a, b, x);
}

void HeldVideoSdk::Grant(int times) {
  // The list is emptied before any callback runs, so a reward that asks for another video adds to
  // the fresh list and waits for the next Grant, without disturbing this loop. With A and B held,
  // Grant(2) runs A, B, A, B.
  std::vector<Sdk::Action> held = std::move(pending);
  pending.clear();
  for (int i = 0; i < times; ++i) {
    for (const Sdk::Action& a : held) a();
  }
}

void SlotTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  engine::Log::Capture(true);
  // Both lists are static and outlive a test. They are cleared here and not in StartEngine, so
  // entries stay when a test restarts the engine midway.
  HeldVideoSdk::pending.clear();
  HeldVideoSdk::statistics.clear();
  StartEngine();
}

void SlotTest::TearDown() {
  StopEngine();
  Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
}

void SlotTest::StartEngine(bool onPhone) {
  ASSERT_TRUE(testsupport::ResetGameWorld(dir_ / "prefs.sqlite"));
  UI::Slot::SlotRewardGenerator::ResetStatics();
  // Rounds are played with audit mode off.
  testsupport::SetAuditMode(false);
  if (onPhone) {
    testsupport::StartSdk([] { return std::make_unique<HeldVideoSdk>(); });
  } else {
    testsupport::StartSdk();
  }
  testsupport::UseFixedTaskRewards();
  testsupport::LoadPlayer();

  using gui::Package::AddPackage;
  for (const char* pkg : {"base", "main", "game", "iphone", "slot", "random"}) ASSERT_TRUE(AddPackage(pkg)) << pkg;
  // Classes are bound before anything is created from the packages, because MakeMachine asks for
  // its objects by their bound types.
  testsupport::BindBaseClasses();
  UI::Game::BindRoundClasses();
  UI::Slot::InstallSlotMachine();

  engine::GameObject* go = engine::GameObject::Create("SlotHost");
  host_ = go->AddComponent<FrameHost>();
  tally_.AddEvent();
}

void SlotTest::StopEngine() {
  // The helper was given the machine, the tally and the top bar, so it goes first, while all three
  // still exist.
  helper_.reset();
  tally_.RemoveEvent();
  host_ = nullptr;
  machine_ = {};
  navBar_ = {};
  testsupport::TearDownGameWorld();
  UI::Slot::SlotRewardGenerator::ResetStatics();
}

UI::Slot::SlotMain* SlotTest::MakeMachine() {
  gui::Root* root = gui::Root::Instance();
  // The bar is made once per engine run; a later machine shares it.
  if (!navBar_) {
    gui::Owned<UI::Main::HeaderNavBar> bar = gui::Package::CreateObjectAs<UI::Main::HeaderNavBar>("main", "navBar");
    if (bar) navBar_ = root->AddChild(std::move(bar))->handleAs<UI::Main::HeaderNavBar>();
  }
  gui::Owned<UI::Slot::SlotMain> made = gui::Package::CreateObjectAs<UI::Slot::SlotMain>("slot", "slotMain");
  if (!made) return nullptr;
  made->MakeFullScreen();
  // Under the top bar, as on the round page.
  UI::Slot::SlotMain* slot = root->AddChildAt(std::move(made), 0);
  machine_ = slot->handleAs<UI::Slot::SlotMain>();
  // The function keeps a handle and not the raw pointer, so frames after the machine is gone do
  // nothing. Setting it replaces the previous function: the newest machine is the one driven.
  host_->onFrame = [ref = machine_](float dt) {
    if (UI::Slot::SlotMain* s = ref.get()) s->Update(dt);
  };
  return slot;
}

UI::Slot::SlotMain* SlotTest::machine() const { return machine_.get(); }

UI::Slot::SlotRewardHelper* SlotTest::MakeHelper(int cardCount) {
  helper_ = std::make_unique<UI::Slot::SlotRewardHelper>(machine(), [this](bool isResume) { hides_.push_back(isResume); },
                                                         cardCount, &tally_, navBar());
  helper_->BindFinishCallback();
  return helper_.get();
}

void SlotTest::MakeClaimWorld() {
  Data::GameData* game = Data::DataMgr::Instance().Game;
  game->guideStage = 3;
  game->coinExpect = 1500;
  game->dollarExpect = 0.4f;
  MakeMachine();
  MakeHelper();
}

void SlotTest::SpinTo(int testSlotType, bool isOuter) {
  // The kind is set before the spin starts because the draw happens inside StartSpin.
  UI::Slot::SlotRewardGenerator::_testSlotType = testSlotType;
  helper_->StartSpin(5, 27, isOuter);
}

bool SlotTest::RunToOverlay(double limit) {
  return RunUntil([this] { return helper_ && helper_->overlay() != nullptr; }, limit);
}
UI::Main::HeaderNavBar* SlotTest::navBar() const { return navBar_.get(); }

bool SlotTest::Click(const std::string& path) { return testsupport::ClickAt(path); }

std::filesystem::path SlotTest::Shot(const std::string& name) const { return testsupport::SaveShot("slot", name); }

std::string SlotTest::TakeLog() {
  // The text is copied before capture is switched on again. A test can call this once and ignore
  // the result to leave earlier entries out of its own check.
  std::string text = engine::Log::Captured();
  engine::Log::Capture(true);
  return text;
}

}  // namespace slotui
