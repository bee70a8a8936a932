#include "support/game/game_world.h"

#include <vector>

#include "app/bingo_icons.h"
#include "data/data_imports.h"
#include "sdk/sdk_imports.h"
#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/settings/settings_manager.h"
#include "framework/event_manager.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/game_imports.h"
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
#include "sdk/sdk_mgr.h"
#include "platform/ui/gui.h"
#include "platform/ui/package.h"
#include "prize/prize_install.h"

namespace testsupport {

bool ResetGameWorld(const std::filesystem::path& prefsFile) {
  engine::Engine::Reset();
  gui::Install();
  gui::Reset();
  tween::Install();
  engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
  resources::ClearRoots();
  resources::AddRoot(audio::GeneratedAssetsDir());
  AppSettings::SettingsManager::UnloadAll();
  render::LoadTheme();
  app::RegisterBingoIcons();
  Tavel::EventManager::RemoveAllListener();
  Data::DataMgr::ResetInstanceForTests();
  Data::GameDateMgr::ResetInstanceForTests();
  UI::Game::ResetImports();
  Data::ResetImports();
  Sdk::ResetImports();
  Real::ResetForTests();
  return prefs::PlayerPrefs::Open(prefsFile);
}

void TearDownGameWorld() {
  gui::Reset();
  tween::Manager::Clear();
  Tavel::EventManager::RemoveAllListener();
  Data::DataMgr::ResetInstanceForTests();
  Data::GameDateMgr::ResetInstanceForTests();
  UI::Game::ResetImports();
  Data::ResetImports();
  Sdk::ResetImports();
  Real::ResetForTests();
  Sdk::SdkMgr::Instance().Reset();
  Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  engine::Engine::Reset();
  AppSettings::SettingsManager::UnloadAll();
  prefs::PlayerPrefs::Close();
}

void UseFixedTaskRewards() {
  Data::Imports().CreateTaskRewards.Install([] {
    using Constant::RewardType;
    return std::vector<UI::Task::TaskVisData>{{1000, true, RewardType::RewardTypeGold},
                                              {2000, true, RewardType::RewardTypeGold},
                                              {5000, true, RewardType::RewardTypeGold},
                                              {10000, true, RewardType::RewardTypeGold}};
  });
}

void SkipFirstTimeHelp() {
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
