/*
 * Registers the opener of the test window; each call makes a new window.
 */
#include "testmode/test_mode_install.h"

#include "game/game_imports.h"
#include "testmode/test_mode_window.h"

namespace AppSettings::UI::Test {

void Install() {
  ::UI::Game::Imports().OpenTestModeWindow.Install([] { TestModeWindow::Open(); });
}

}  // namespace AppSettings::UI::Test
