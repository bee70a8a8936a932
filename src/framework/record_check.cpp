/*
 * Turns one rejected value into a single log warning; the header's templates do the range test,
 * the formatting and the replacing.
 */
#include "framework/record_check.h"

#include "platform/engine/log.h"

namespace Tavel::RecordCheck {

void Report(std::string_view record, std::string_view member, const std::string& value, const std::string& range,
            const std::string& readAs) {
  engine::Log::Warning("SaveGame: stored {}.{} = {} is outside {}; read as {}", record, member, value, range, readAs);
}

}  // namespace Tavel::RecordCheck
