#pragma once
// STAND-IN for the rating prompt's decision (Util::RateUtil) until the
// rating prompt is built: logs the request and shows nothing. Replace this
// file with the real helper; keep the names.
#include <string>

namespace Util {

class RateUtil {
 public:
  static void ShowRate(const std::string& where);
  // Requests seen in this run.
  static int requestCount();
};

}  // namespace Util
