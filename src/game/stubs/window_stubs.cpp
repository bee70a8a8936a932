#include "game/stubs/window_stubs.h"

#include "sdk/debug_utils.h"

namespace UI::Stubs {

namespace {
int gShows = 0;
}

void StubWindow::WrapperShow() {
  ++gShows;
  Sdk::DebugUtils::Log("{} stand-in: not built yet", name_);
  Dispose();
}

int StubWindow::showCount() { return gShows; }

}  // namespace UI::Stubs
