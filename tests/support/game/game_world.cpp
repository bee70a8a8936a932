/*
 * Builds and takes down the world that game tests run in. ResetGameWorld starts from a clean
 * engine, installs the toolkit, points at the assets, empties records and import tables, and opens
 * the preferences last; TearDownGameWorld empties the same process-wide state again. Between the
 * two, a fixture starts the SDK, loads a player and may adjust that player's records in memory.
 */
#include "support/game/game_world.h"

#include "app/bingo_icons.h"
#include "data/data_imports.h"
#include "data/records/data_mgr.h"
#include "data/settings/settings_manager.h"
#include "framework/event_manager.h"
#include "framework/fui/fui_mgr.h"
#include "framework/fui/fui_package.h"
#include "game/home/home_page.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/game_imports.h"
#include "game/logic/card_number_generator.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/reward_generator.h"
#include "game/main/header_nav_bar.h"
#include "platform/audio/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/render/theme.h"
#include "platform/resources/resources.h"
#include "platform/tween/install.h"
#include "platform/tween/manager.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_imports.h"
#include "sdk/sdk_mgr.h"
#include "platform/ui/gui.h"
#include "platform/ui/package.h"

namespace testsupport {

namespace {
// What a run leaves in the game's statics and the import tables, put back
// for the next run.
void ResetGameStatics() {
  // Whatever a test installs in these tables has to come after the world's reset, or it is lost
  // here.
  UI::Game::ResetImports();
  Data::ResetImports();
  Sdk::ResetImports();
  ResetRoundStatics();
  Tavel::FUIMgr::ResetInstanceForTests();
  Tavel::FUIPackage::ResetForTests();
}
}  // namespace

void ResetRoundStatics() {
  UI::Game::RewardGenerator::ResetStatics();
  // An emptied cache keeps weights read from one test's tables from being used with the next
  // test's.
  UI::Game::CardNumberGenerator::MoreCardWightNums.clear();
  UI::Game::GameItemsGenerator::_testItemId = 0;
}

bool ResetGameWorld(const std::filesystem::path& prefsFile) {
  engine::Engine::Reset();
  gui::Install();
  gui::Reset();
  tween::Install();
  // The source path is fixed at build time, so the assets are found from whichever folder the
  // tests run in.
  engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
  // Cleared first, so repeated resets do not pile up roots.
  resources::ClearRoots();
  resources::AddRoot(audio::GeneratedAssetsDir());
  AppSettings::SettingsManager::UnloadAll();
  render::LoadTheme();
  // The icons go on the theme, so it has to be loaded before them.
  app::RegisterBingoIcons();
  ResetRecords();
  ResetGameStatics();
  // By now the rest of the world is already set up, so a false result still leaves state for
  // TearDownGameWorld to undo.
  return prefs::PlayerPrefs::Open(prefsFile);
}

void TearDownGameWorld(bool keepAbContent) {
  // The UI goes first, while the records and import tables it may use are still there.
  gui::Reset();
  tween::Manager::Clear();
  ResetRecords();
  ResetGameStatics();
  Sdk::SdkMgr::Instance().Reset();
  // Resetting the SDK does not touch this content, hence the separate step.
  if (!keepAbContent) Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  engine::Engine::Reset();
  AppSettings::SettingsManager::UnloadAll();
  prefs::PlayerPrefs::Close();
}

void LoadPlayer() {
  // Needed again after each world reset, since that replaces the manager with one that has nothing
  // loaded.
  Data::DataMgr::Instance().LoadConfigData();
  Data::DataMgr::Instance().Load();
}

void SkipFirstTimeHelp() {
  // Needs LoadPlayer before it: Game and Bingo are dereferenced unchecked. The changes are made to
  // the loaded records, with no save here.
  Data::DataMgr::Instance().Game->guideStage = 3;
  Data::DataMgr::Instance().Game->isShowSlotGuide = true;
  Data::BingoData& bingo = *Data::DataMgr::Instance().Bingo;
  bingo.isUseTripleItems = bingo.isUseAddGoldItems = bingo.isUseMustHitItems = bingo.isUseAnyDaubItems = true;
  bingo.isFirstFourCardMode = false;
  bingo.addBallCount = 0;
}

void BindBaseClasses() {
  using gui::Package::Bind;
  Bind<UI::Base::BaseDialogUi>("ui://base/baseDialog1");
  Bind<UI::Base::BaseDialogUi2>("ui://base/baseDialog2");
  Bind<UI::Base::BaseDialogBtn1>("ui://base/baseDialogBtn1");
  Bind<UI::Main::HeaderNavBar>(UI::Main::HeaderNavBar::kURL);
}

}  // namespace testsupport
