/*
 * Chooses which card window to show from the grants left in the bingo record and ties the caller's
 * callback to the completion of a grant.
 */
#include "game/dialogs/get_more_cards_flow.h"

#include "data/records/data_mgr.h"
#include "game/home/count_down_window.h"
#include "game/home/get_more_card_window.h"
#include "game/home/home_page.h"
#include "sdk/debug_utils.h"

namespace UI::Game::Window::GetMoreCardsFlow {

void Open(const std::string& from, std::function<void()> onAdded) {
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) {
    Sdk::DebugUtils::LogError("GetMoreCardsFlow: no card record, no card window");
    return;
  }
  // No grant left: onAdded is dropped here without being called, as it is when the record is
  // missing.
  if (bingo->freeAddBingoCardCount <= 0) {
    gui::MakeWindow<CountDownWindow>()->WrapperShow();
    return;
  }
  auto* window = gui::MakeWindow<GetMoreCardWindow>(from, UI::Home::HomePage::navBar());
  // Adapts the signatures: the window's string is ignored, and an empty onAdded is allowed.
  window->OnFinishAddCallback = [onAdded = std::move(onAdded)](const std::string&) {
    if (onAdded) onAdded();
  };
  window->WrapperShow();
}

}  // namespace UI::Game::Window::GetMoreCardsFlow
