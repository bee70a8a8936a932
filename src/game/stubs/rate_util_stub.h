#pragma once
// STAND-IN for the rating prompt's decision (Util::RateUtil) until the
// rating prompt is built: logs the request and shows nothing. Replace this
// file with the real helper; keep the names.
#include <string>

namespace Util {

class RateUtil {
 public:
  static void ShowRate(const std::string& where);
  // Requests seen in this run, and where the last one came from ("" none).
  static int requestCount();
  static const std::string& lastWhere();
};

}  // namespace Util
