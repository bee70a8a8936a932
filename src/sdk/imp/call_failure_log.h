#pragma once
// The engine-log lines of failed Java calls, per operation: an operation's
// first failure is written whole, then one line with the count every 100
// failures, so an SDK that throws on every call (one the loading screen
// asks every frame) cannot flood the log. Main thread only, like the calls.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Sdk::imp {

class CallFailureLog {
 public:
  static constexpr uint64_t kLineEvery = 100;

  // One failure of operation; failure: what the bridge said of it.
  void Failed(const std::string& operation, const std::string& failure);
  uint64_t Count(const std::string& operation) const;

 private:
  std::unordered_map<std::string, uint64_t> _counts;
};

}  // namespace Sdk::imp
