#pragma once
// Keeps expected warnings off stderr for one scope (they still reach the
// log capture).
#include "platform/engine/log.h"

namespace testsupport {

class QuietLog {
 public:
  QuietLog() { engine::Log::SetStderrEnabled(false); }
  ~QuietLog() { engine::Log::SetStderrEnabled(true); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace testsupport
