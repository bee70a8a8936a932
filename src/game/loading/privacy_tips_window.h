#pragma once
// The notice shown when the player has not consented
// ("ui://loading/privacyTipsWindow"): the left button refuses (1), the
// right button agrees (2), both then hide the window; the close button
// only hides it.
#include <functional>

#include "game/base/base_dialog_ui2.h"
#include "game/base/base_window.h"

namespace UI::Loading {

class PrivacyTipsWindow : public UI::Base::BaseWindow {
 public:
  static constexpr int REFUSE = 1;
  static constexpr int AGREE = 2;

  std::function<void(int)> OnBtnClick;

 protected:
  void OnInit() override;

 private:
  void OnDialog(int type);
};

}  // namespace UI::Loading
