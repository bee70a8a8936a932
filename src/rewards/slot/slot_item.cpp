/*
 * Shows one reel symbol as a picture and keeps its name in a text field that is never drawn.
 */
#include "rewards/slot/slot_item.h"

#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

namespace UI::Slot {

void SlotItem::OnConstructed() {
  _textField = GetChildAs<gui::TextField>("item_text");
  _loader = GetChildAs<gui::Loader>("item_loader");
  // Hidden but still filled: SlotCol::CenterText reads the name back from this field, and gets an
  // empty string without it.
  if (_textField) _textField->SetVisible(false);
}

void SlotItem::Init(const std::string& text, const std::string& url) {
  SetItemText(text);
  SetImg(url);
}

void SlotItem::SetItemText(const std::string& text) {
  if (_textField) _textField->SetText(text);
}

std::string SlotItem::GetItemText() const { return _textField ? _textField->text() : std::string(); }

void SlotItem::SetImg(const std::string& url) {
  if (_loader) _loader->SetURL(url);
}

}  // namespace UI::Slot
