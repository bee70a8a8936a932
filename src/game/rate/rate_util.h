#pragma once
// Whether the rating prompt may show, and showing it: from the A/B group
// "fun_rate_switch", the play time, the minutes since the last prompt and
// the number of prompts so far.
#include <string>

namespace Sdk {
class AbReader;
}

namespace Util {

class RateUtil {
 public:
  static constexpr const char* TAG_NAME = "RateInner ";
  static constexpr const char* fun_rate_switch = "fun_rate_switch";
  static constexpr const char* fun_ratetime = "fun_ratetime";
  static constexpr const char* fun_rateagain = "fun_rateagain";
  static constexpr const char* fun_ratetop = "fun_ratetop";

  // Off the device: the fixed values of the checks and the play time.
  static constexpr int kTestRateTime = 120;
  static constexpr int kTestRateAgain = 1;
  static constexpr int kTestRateTop = 3;
  static constexpr float kTestPlayTime = 234;

  // Shows the prompt when allowed; `where` is "game" or "task".
  static void ShowRate(const std::string& where);
  static bool CanShowRate();
  // The rules in order; jo is the group's content (unused in testMode).
  static bool Check(const Sdk::AbReader* jo, bool testMode);
  // Whole minutes since the last prompt on the device's clock.
  static int GetRealDurationMinutes();
};

}  // namespace Util
