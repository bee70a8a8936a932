/*
 * Connects the game to the prize views. InstallViews hands out factories and window openers that
 * capture nothing, so they depend on no object's lifetime, and then registers the font. The font's
 * result is not used there: without the resource the start goes on.
 */
#include "prize/ui/prize_ui_install.h"

#include "game/game_imports.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"
#include "platform/ui/fonts.h"
#include "platform/ui/package.h"
#include "prize/lucky_package_mgr.h"
#include "prize/ui/lucky_package_node.h"
#include "prize/ui/real_dialog_fty.h"

namespace Real::ui {

namespace {
constexpr const char* kFontName = "daojishi";
constexpr const char* kFontResource = "Font/daojishi";
}  // namespace

void InstallViews() {
  // Ownership passes through a raw pointer: release() empties the typed owner, the cast goes up to
  // Button, and the new Owned<Object> takes the node at once.
  LuckyPackageMgr::NodeClass = [] {
    return gui::Owned<gui::Object>(static_cast<gui::Button*>(gui::MakeObject<LuckyPackageNode>().release()));
  };
  UI::Game::GameImports& game = UI::Game::Imports();
  game.OpenRealRewardMainWindow.Install([](int openType) { RealDialogFty::OpenRealMainDialog(openType); });
  game.OpenRealRewardPreviewWindow.Install([] { RealDialogFty::OpenRealForeshowDialog(); });
  RegisterCountdownFont();
}

bool RegisterCountdownFont() {
  const auto file = resources::Find(kFontResource);
  if (!file) {
    engine::Log::Error("RealReward: no font resource {}; the countdowns use the default font", kFontResource);
    return false;
  }
  return gui::RegisterFont(kFontName, *file);
}

}  // namespace Real::ui
