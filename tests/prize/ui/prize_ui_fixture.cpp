/*
 * Builds a complete prize world around each test and gives the tests short helpers to drive and
 * read it. SetUp resets the shared singletons, registers PrizeSdk as the SDK, loads data and
 * packages, installs the module with its views and ticks until the activity runs; TearDown takes
 * this apart with the windows first. PrizeSdk keeps its record in static members, so a test can
 * read it without holding the instance that the SDK manager creates. The lookup helpers turn a
 * missing object into a marker value, so a wrong path shows up as a failed comparison.
 */
#include "prize/ui/prize_ui_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "data/records/data_mgr.h"
#include "framework/sound_manager.h"
#include "platform/audio/effects.h"
#include "sdk/sdk_statics_bean.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/fui/fui_mgr.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/render/frame.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gui.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "prize/lucky_package_mgr.h"
#include "prize/prize_install.h"
#include "prize/real_mgr.h"
#include "prize/ui/prize_ui_install.h"
#include "rewards/coupon/coupon_util.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/game/game_world.h"

namespace prizeui {

namespace {
// A call without a bean is recorded as "null", which keeps it apart from a bean whose tag is
// empty.
std::string BeanTag(const Sdk::SdkStaticsBean* bean) { return bean ? bean->GetEbk1() : "null"; }
}  // namespace

// The members are static and outlive the SDK instance, so lines and held callbacks would otherwise
// reach the next test. Held callbacks are dropped without being run.
void PrizeSdk::Clear() {
  calls.clear();
  holdRewards = false;
  held.clear();
}

void PrizeSdk::GrantHeld() {
  std::vector<Sdk::Action> grant;
  // A granted reward may ask for another video, which would append to held during the loop. After
  // the swap the loop runs over its own list, and a new request waits for the next GrantHeld.
  grant.swap(held);
  for (Sdk::Action& a : grant)
    if (a) a();
}

void PrizeSdk::LoadRewardAd(int position) { calls.push_back("LoadRewardAd:" + std::to_string(position)); }

void PrizeSdk::Load2ShowRewardAd(int position, const Sdk::SdkStaticsBean* bean, Sdk::Action sdkCallback) {
  // Recorded before the hold is looked at, so a held video shows in the calls as well.
  calls.push_back("Load2ShowRewardAd:" + std::to_string(position) + ":" + BeanTag(bean));
  if (holdRewards) {
    held.push_back(std::move(sdkCallback));
    return;
  }
  SdkDefaultProxy::Load2ShowRewardAd(position, bean, std::move(sdkCallback));
}

void PrizeSdk::AdPageShow(int position, const Sdk::SdkStaticsBean* bean) {
  calls.push_back("AdPageShow:" + std::to_string(position) + ":" + BeanTag(bean));
}

void PrizeSdk::AdPageClick(int position, const Sdk::SdkStaticsBean* bean) {
  calls.push_back("AdPageClick:" + std::to_string(position) + ":" + BeanTag(bean));
}

// The extra pairs in x are passed on but not recorded, so a test comparing lines does not see
// them.
void PrizeSdk::Statics512(const std::string& e, const std::string& a, const std::string& b,
                          const Sdk::StringPairs* x) {
  calls.push_back(e + ":" + a + ":" + b);
  SdkDefaultProxy::Statics512(e, a, b, x);
}

void PrizeUiTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  ASSERT_TRUE(testsupport::ResetGameWorld(dir_ / "prefs.sqlite"));
  Real::ResetForTests();
  Coupon::CouponUtil::ResetInstanceForTests();
  Sdk::SdkMgr::Instance().Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  // Whatever start-up records after this point stays in the list, so a test that compares calls
  // takes them once beforehand.
  PrizeSdk::Clear();
  Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<PrizeSdk>(); }, /*offDevice=*/true);
  // The contents have to be in place before the ticks at the end of SetUp, the first of which
  // reads the switch.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":0})");
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  Sdk::proxy::SdkDefaultProxy::SetAbContent("real_reward", R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
  Sdk::SdkMgr::Instance().OnGameInit();
  Data::DataMgr::Instance().LoadConfigData();
  Data::DataMgr::Instance().Load();
  for (const char* pkg : {"base", "main"}) ASSERT_TRUE(gui::Package::AddPackage(pkg)) << pkg;
  testsupport::BindBaseClasses();
  Real::Install();
  Real::ui::InstallViews();
  // Both listeners capture this fixture, so TearDown has to remove them before the object goes
  // away.
  Tavel::EventManager::AddListener(Constant::Event::PauseGame,
                                   Tavel::CallBackFunc(this, "pauses", [this](const std::any&) { ++pauses; }));
  Tavel::EventManager::AddListener(Constant::Event::ResumeGame,
                                   Tavel::CallBackFunc(this, "resumes", [this](const std::any&) { ++resumes; }));
  Real::RealMgr::Instance().CheckInit();
  // The first tick reads the switch and the condition, the second starts.
  Tick(2);
  ASSERT_TRUE(Save().isInActivity);
  // No lucky gift flies unless a test asks for one.
  Save().luckyPackageCd = 100000;
}

void PrizeUiTest::TearDown() {
  // Windows still open go first, while the module they talk to is there.
  gui::Reset();
  Tavel::EventManager::RemoveAllListener();
  Real::ResetForTests();
  // A static member keeps its value from one test to the next, so it is put back to null here.
  Real::LuckyPackageMgr::NodeClass = nullptr;
  Coupon::CouponUtil::ResetInstanceForTests();
  gui::ClearFonts();
  testsupport::TearDownGameWorld();
  Sdk::SdkMgr::SetAndroidFactory(nullptr);
  PrizeSdk::Clear();
  engine::Log::SetStderrEnabled(true);
}

// Calls the module's tick directly and then advances the virtual clock by a second, so both stay
// in step: Tick(2) means two ticks and two seconds of frames.
void PrizeUiTest::Tick(int n) {
  for (int i = 0; i < n; ++i) {
    Real::RealMgr::Instance().OnSecondTick();
    Run(1.0);
  }
}

Real::data::RewardSaveData& PrizeUiTest::Save() { return *Real::RealMgr::Instance().SaveData(); }

// Uses find because operator[] would add an entry for a prize without chips, and reading must not
// change the saved data.
float PrizeUiTest::Chips(int prizeId) {
  auto it = Save().rewardDatas.find(prizeId);
  return it == Save().rewardDatas.end() ? 0.0f : it->second;
}

gui::Object* PrizeUiTest::Find(const std::string& path) { return gui::TestDriver::Find(path); }

bool PrizeUiTest::Shown(const std::string& path) { return ShownAt(path); }
bool PrizeUiTest::Click(const std::string& path) { return ClickAt(path); }

// The marker differs from an empty text, so a field that is there but blank can be told from a
// wrong path.
std::string PrizeUiTest::Text(const std::string& path) { return gui::TestDriver::Text(path).value_or("<missing>"); }

std::string PrizeUiTest::Url(const std::string& path) {
  auto* loader = dynamic_cast<gui::Loader*>(Find(path));
  return loader ? loader->url() : "<missing>";
}

std::string PrizeUiTest::Page(const std::string& path, const std::string& controller) {
  gui::Object* found = Find(path);
  auto* com = dynamic_cast<gui::Component*>(found);
  // A window's controllers are looked up on its content pane. "RealPrizeInfoDialog" therefore goes
  // through the pane, while "RealPrizeInfoDialog/tabNode3" is asked directly.
  if (auto* w = dynamic_cast<gui::Window*>(found)) com = w->contentPane();
  gui::Controller* c = com ? com->FindController(controller) : nullptr;
  return c ? c->selectedPage() : std::string();
}

std::vector<std::string> PrizeUiTest::OpenWindows() {
  std::vector<std::string> names;
  gui::Root* root = gui::Root::Instance();
  for (int i = 0; i < root->numChildren(); ++i) {
    auto* w = dynamic_cast<gui::Window*>(root->GetChildAt(i));
    // Children of the root that are no windows are skipped, and so are windows that are hidden or
    // disposed but still attached.
    if (w && w->isShowing() && !w->IsDisposed()) names.push_back(w->name());
  }
  return names;
}

void PrizeUiTest::ScrollTo(const std::string& path) {
  ScrollBodyTo(path);
  Run(0.1);
}

std::vector<std::string> PrizeUiTest::TakeCalls() {
  std::vector<std::string> taken;
  taken.swap(PrizeSdk::calls);
  return taken;
}

// The count runs on across tests, so a test compares two readings rather than expecting a fixed
// number.
int PrizeUiTest::SoundsStarted() { return audio::Effects::StartedCount(); }

bool PrizeUiTest::SoundLoaded(const std::string& name) {
  return Tavel::SoundManager::Instance()->GetAudioClip("Audio/RealReward/" + name) != nullptr;
}

void PrizeUiTest::Shot(const std::string& name) {
  const auto file = std::filesystem::path(BINGO_BINARY_DIR) / "test-shots" / "prize" / (name + ".png");
  // The folder may not exist yet on a first run, and an existing one is left as it is.
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(render::SaveScreenshot(file)) << file;
}

}  // namespace prizeui
