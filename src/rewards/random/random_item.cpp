/*
 * Derives a cell's worth and its label from one string, so the two agree; without the field only
 * the worth changes.
 */
#include "rewards/random/random_item.h"

#include "platform/ui/text_field.h"
#include "rewards/logic/multiplier_target.h"

namespace UI::RandomWin {

void RandomItem::OnConstructed() { _textField = GetChildAs<gui::TextField>("value"); }

void RandomItem::SetValue(const std::string& value) {
  _value = RandomItemValue(value);
  if (_textField) _textField->SetText(RandomItemText(value));
}

}  // namespace UI::RandomWin
