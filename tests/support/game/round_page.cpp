#include "support/game/round_page.h"

#include <utility>

#include "game/round/game_page.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"

namespace testsupport {

UI::Game::GamePage* StartRoundPage(engine::Behaviour* host, int count,
                                   const std::function<void(UI::Game::GamePage&)>& beforeStart) {
  gui::Owned<UI::Game::GamePage> page = gui::Package::CreateObjectAs<UI::Game::GamePage>("game", "game");
  if (!page) return nullptr;
  if (beforeStart) beforeStart(*page);
  page->InitWithCard(host, count);
  UI::Game::GamePage* shown = gui::Root::Instance()->AddChild(std::move(page));
  shown->SetName("game");
  shown->SetXY(0, 0);
  shown->MakeFullScreen();
  return shown;
}

}  // namespace testsupport
