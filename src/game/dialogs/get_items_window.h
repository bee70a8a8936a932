#pragma once
// The explanation shown the first time a power-up fires
// ("ui://game/getItemsWindow" on the one-button frame): triple reward
// (1001), extra coins (1002), must-hit balls (1003) or any-daub (1006).
// Building it marks the power-up as explained for good (the flag lives in
// the bingo record), so each explanation shows once per player. The frame's
// close button is hidden: the power-up runs when the button is pressed (the
// round page's OnDialogClick with 1).
#include <functional>

#include "game/base/base_window.h"

namespace UI::Game::Window {

class GetItemsWindow : public UI::Base::BaseWindow {
 public:
  explicit GetItemsWindow(int gameItemId) : _gameItemId(gameItemId) {}

  // The power-ups that are explained before their first use.
  static bool IsExplained(int gameItemId);
  static bool NeedsExplaining(int gameItemId);
  // Runs a power-up that fires: at once when it needs no explanation (any
  // more), else once the explanation's button is pressed (the window
  // hides first).
  static void ExplainThenRun(int gameItemId, std::function<void()> run);

  int gameItemId() const { return _gameItemId; }

 protected:
  void OnInit() override;

 private:
  int _gameItemId = 0;
  bool _answered = false;
};

}  // namespace UI::Game::Window
