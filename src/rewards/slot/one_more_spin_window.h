#pragma once
// The dialog after an empty result of a bingo's spin: one more spin for a
// rewarded video, or close (the machine then slides out).
#include <functional>
#include <optional>

#include "game/base/base_window.h"
#include "rewards/slot/slot_ad_pacing.h"
#include "sdk/sdk_statics_bean.h"

namespace UI::Base {
class BaseDialogUi;
}
namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Slot {

class OneMoreSpinWindow : public UI::Base::BaseWindow {
 public:
  explicit OneMoreSpinWindow(UI::Main::HeaderNavBar* navBar);

  // The video's reward came: spin again.
  std::function<void()> OnAgain;
  // Closed without the spin.
  std::function<void()> OnClose;

  int showCount() const { return _showCount; }

 protected:
  void OnInit() override;
  void OnShown() override;

 private:
  void OnDialogClick(int type);
  void OnPlayAdCallback();

  UI::Base::BaseDialogUi* _baseDialogUi = nullptr;
  std::optional<Sdk::SdkStaticsBean> staticsBean;
  bool hadClick = false;
  SlotAdPacing _adPacing;
  UI::Main::HeaderNavBar* _navBar = nullptr;
  int _showCount = 0;
  bool _done = false;  // the spin was granted or the dialog closed
};

}  // namespace UI::Slot
