/*
 * Keeps one replaceable predicate for the whole process and calls it afresh on each query, so a
 * changed switch shows at once.
 */
#include "game/logic/audit_mode_source.h"

#include <utility>

namespace UI::Game {

namespace {
std::function<bool()>& Source() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

bool AuditModeSource::IsAuditModeOpen() {
  const auto& source = Source();
  return source ? source() : false;
}

void AuditModeSource::Set(std::function<bool()> source) { Source() = std::move(source); }

}  // namespace UI::Game
