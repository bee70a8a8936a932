#pragma once
// The rating prompt: five stars lead to the store's rating page and end
// the prompts for good, fewer lead to the contact page.
#include <string>

#include "game/base/base_window.h"

namespace gui {
class Controller;
}

namespace UI::Base {
class BaseDialogBtn1;
}

namespace UI::Rate {

class StarCom;

class RateWindow : public UI::Base::BaseWindow {
 public:
  static constexpr const char* FROM_BINGO = "game";
  static constexpr const char* FROM_TASK = "task";
  static constexpr const char* kPackage = "rate";
  static constexpr const char* kItem = "rateWindow";

  explicit RateWindow(std::string where) : _where(std::move(where)) {}

  // Sends "rate_show" first.
  void WrapperShow() override;

  int starCount() const { return _starCount; }

 protected:
  void OnInit() override;

 private:
  void OnStar(int num);
  void OnMainClick();
  void OnCloseClick();

  gui::Button* _close = nullptr;             // "close"
  UI::Base::BaseDialogBtn1* _btn = nullptr;  // "btn"
  StarCom* _starCom = nullptr;               // "star"
  gui::Controller* _controller = nullptr;    // "status": 0 none, 1 five stars, 2 one to four
  std::string _where;
  int _starCount = 0;
};

}  // namespace UI::Rate
