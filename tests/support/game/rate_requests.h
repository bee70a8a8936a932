#pragma once
// The rating prompt's requests as a piece of the log shows them, off the
// device with the SDK's debug log on (the game tests' world): each request
// runs the fixed rules, whose first line is kRateRuleLine, and a prompt that
// shows reports the statistic "rate_show" with where it came from.
#include <string>
#include <vector>

#include "game/rate/rate_util.h"

namespace testsupport {

inline const std::string kRateRuleLine = std::string(Util::RateUtil::TAG_NAME) + "评分引导：开关开启";

// Requests in log.
inline int RateRequests(const std::string& log) {
  int n = 0;
  for (size_t at = log.find(kRateRuleLine); at != std::string::npos; at = log.find(kRateRuleLine, at + 1)) ++n;
  return n;
}

// Where each prompt shown in log came from ("game", "task"), in order.
inline std::vector<std::string> RatePromptsShown(const std::string& log) {
  static const std::string kShown = "Statics512,rate_show ebk1:";
  std::vector<std::string> wheres;
  for (size_t at = log.find(kShown); at != std::string::npos; at = log.find(kShown, at + 1)) {
    const size_t from = at + kShown.size();
    const size_t end = log.find_first_of(" \n", from);
    wheres.push_back(log.substr(from, end == std::string::npos ? std::string::npos : end - from));
  }
  return wheres;
}

}  // namespace testsupport
