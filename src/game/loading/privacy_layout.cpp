/*
 * Ties a consent row to its check box and links: construction looks up the children and hooks
 * their clicks, and the other methods work through the stored pointers. A child that was not found
 * leaves a null pointer, so its part of the row does nothing.
 */
#include "game/loading/privacy_layout.h"

#include "sdk/sdk_mgr.h"

namespace UI::Loading {

void PrivacyLayout::OnConstructed() {
  _checkBox = GetChildAs<CheckBox>("check_box");
  _controller = GetController("status");
  _newPrivacy = GetChildAs<gui::Button>("new_privacy");
  _newTerms = GetChildAs<gui::Button>("new_terms");
  _agreedPrivacy = GetChildAs<gui::Button>("agreed_privacy");
  _agreedTerms = GetChildAs<gui::Button>("agreed_terms");
  if (_checkBox) _checkBox->onClick().Add([this] { OnBoxClick(); }, this);
  for (gui::Button* b : {_newPrivacy, _agreedPrivacy})
    if (b) b->onClick().Add([this] { Jump2Privacy(); }, this);
  for (gui::Button* b : {_newTerms, _agreedTerms})
    if (b) b->onClick().Add([this] { Jump2TermsOfUse(); }, this);
}

void PrivacyLayout::OnBoxClick() {
  if (!_checkBox) return;
  if (_checkBox->IsCheck()) _checkBox->SetUnCheck();
  else _checkBox->SetCheck();
  // The state is read again after the toggle, so a tap on an unticked box reports true. SetCheck()
  // ticks the box without this report.
  if (OnCheckStatusChange) OnCheckStatusChange(_checkBox->IsCheck());
}

void PrivacyLayout::SetCheck() {
  if (_checkBox) _checkBox->SetCheck();
}

void PrivacyLayout::ShowCheckBox() {
  if (_controller) _controller->SetSelectedIndex(0);
}

void PrivacyLayout::ShowAlreadyCheck() {
  if (_controller) _controller->SetSelectedIndex(1);
}

// A row without a check box reads as unticked.
bool PrivacyLayout::IsCheck() const { return _checkBox && _checkBox->IsCheck(); }

void PrivacyLayout::Jump2Privacy() { Sdk::SdkMgr::Instance().Jump2PrivacyCenter(); }

void PrivacyLayout::Jump2TermsOfUse() { Sdk::SdkMgr::Instance().Jump2TermsUseCenter(); }

}  // namespace UI::Loading
