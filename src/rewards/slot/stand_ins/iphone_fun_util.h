#pragma once
// STAND-IN for UI::Iphone::IphoneFunUtil until the phone-puzzle collection
// is built: the two claims pay their pieces on the same timeline as the
// real ones (the piece at 1 s, the end at 2 s) without their views.
// Replace this file with the real helper; keep the names, and keep what a
// null container means: the claim's overlay went before its views could
// show, so the pieces are granted at once (and onWrapperHide, which may be
// null, is not called).
#include <functional>

#include "platform/ui/component.h"
#include "rewards/logic/slot_meta.h"

namespace UI::Iphone {

using OnWrapperHide = std::function<void(bool isResume)>;

class IphoneFunUtil {
 public:
  // The big phone-puzzle switch.
  static bool IsOpenIphoneFun();
  // One piece: slotMeta.num.
  static void Normal(gui::Component* container, const UI::Slot::SlotMeta& slotMeta, OnWrapperHide onWrapperHide);
  // Three missing pieces chosen now.
  static void SwitchBig(gui::Component* container, OnWrapperHide onWrapperHide);
};

}  // namespace UI::Iphone
