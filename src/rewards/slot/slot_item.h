#pragma once
// One symbol of a reel ("ui://slot/slotItem"): its image, and its text kept
// hidden as the symbol's identity.
#include <string>

#include "platform/ui/component.h"

namespace gui {
class Loader;
class TextField;
}  // namespace gui

namespace UI::Slot {

class SlotItem : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://slot/slotItem";

  void Init(const std::string& text, const std::string& url);
  void SetItemText(const std::string& text);
  std::string GetItemText() const;
  void SetImg(const std::string& url);

 protected:
  void OnConstructed() override;

 private:
  gui::TextField* _textField = nullptr;  // "item_text"
  gui::Loader* _loader = nullptr;        // "item_loader"
};

}  // namespace UI::Slot
