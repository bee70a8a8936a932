#pragma once
// The consent row under the progress bar ("ui://loading/privacyLayout"):
// status page 0 shows the check box with the links "new_privacy" and
// "new_terms", page 1 the already-agreed line with "agreed_privacy" and
// "agreed_terms". A tap on the box toggles it and reports the new state.
#include <functional>

#include "game/loading/check_box.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"

namespace UI::Loading {

class PrivacyLayout : public gui::Component {
 public:
  // Called with true when the box became ticked, false when unticked.
  std::function<void(bool)> OnCheckStatusChange;

  void SetCheck();
  void ShowCheckBox();
  void ShowAlreadyCheck();
  bool IsCheck() const;
  void Jump2Privacy();
  void Jump2TermsOfUse();

  CheckBox* checkBox() const { return _checkBox; }

 protected:
  void OnConstructed() override;

 private:
  void OnBoxClick();

  CheckBox* _checkBox = nullptr;
  gui::Controller* _controller = nullptr;
  gui::Button* _newPrivacy = nullptr;
  gui::Button* _newTerms = nullptr;
  gui::Button* _agreedPrivacy = nullptr;
  gui::Button* _agreedTerms = nullptr;
};

}  // namespace UI::Loading
