/*
 * Counts failures per operation for the life of the object and lets the count decide which ones
 * are logged.
 */
#include "sdk/imp/call_failure_log.h"

#include "platform/engine/log.h"

namespace Sdk::imp {

void CallFailureLog::Failed(const std::string& operation, const std::string& failure) {
  const uint64_t n = ++_counts[operation];
  const std::string& why = failure.empty() ? std::string("no reason given") : failure;
  if (n == 1) {
    engine::Log::Error("SdkAndroidProxy.{}: {}", operation, why);
  } else if (n % kLineEvery == 0) {
    engine::Log::Error("SdkAndroidProxy.{}: failed {} times; the last: {}", operation, n, why);
  }
}

uint64_t CallFailureLog::Count(const std::string& operation) const {
  // find, unlike operator[], adds no entry for an operation that has not failed.
  auto it = _counts.find(operation);
  return it == _counts.end() ? 0 : it->second;
}

}  // namespace Sdk::imp
