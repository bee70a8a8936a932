#pragma once
// The phone-piece claims the claim flow plays on its overlay (container):
// Normal flies the won piece into its side of the phone; SwitchBig, while
// the big-phone switch is on, bursts three phones whose pieces are drawn
// when they fly in. Both end by calling onWrapperHide(true).
//
// A null container means the overlay went before the views could show: the
// pieces and the round's tally are granted at once, with no views, and
// onWrapperHide is not called. A claim whose container goes later runs on
// without its views and still grants and counts once.
#include <functional>

#include "platform/ui/component.h"
#include "rewards/logic/slot_meta.h"

namespace UI::Iphone {

using OnWrapperHide = std::function<void(bool isResume)>;

class IphoneFunUtil {
 public:
  static constexpr float kPieceAt = 1.0f;  // the piece flies, the burst starts

  // The big-phone switch (off in audit mode).
  static bool IsOpenIphoneFun();
  // One piece: slotMeta.num.
  static void Normal(gui::Component* container, const UI::Slot::SlotMeta& slotMeta, OnWrapperHide onWrapperHide);
  // Three pieces, drawn as they fly in.
  static void SwitchBig(gui::Component* container, OnWrapperHide onWrapperHide);
};

}  // namespace UI::Iphone
