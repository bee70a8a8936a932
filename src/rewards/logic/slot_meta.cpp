/*
 * Renders a slot reward as a single line of text for logs.
 */
#include "rewards/logic/slot_meta.h"

#include <fmt/format.h>

namespace UI::Slot {

std::string SlotMeta::ToString() const {
  return fmt::format("id:{} type:{} weight:{} num:{} value:{}", id, Constant::RewardTypeName(type), weight, num,
                     value);
}

}  // namespace UI::Slot
