#pragma once
// The game's debug log: printed to the engine log only while the SDK's log
// switch is on (read once when the SDK starts; off before that).
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Sdk {

class DebugUtils {
 public:
  static bool IsLog();
  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  // Formats only while the switch is on.
  template <typename... A>
  static void Log(fmt::format_string<A...> f, A&&... a) {
    if (IsLog()) Write(false, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void LogError(fmt::format_string<A...> f, A&&... a) {
    if (IsLog()) Write(true, fmt::format(f, std::forward<A>(a)...));
  }

 private:
  static void Write(bool error, std::string_view message);
};

}  // namespace Sdk
