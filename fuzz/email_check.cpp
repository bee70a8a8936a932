// The withdraw address check takes whatever a player types or pastes: any
// bytes must give an answer without a crash, a hang or a sanitizer report,
// and an accepted text must be one clean line of at most 254 bytes with
// exactly one at sign and one of the eight endings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rewards/cashout/logic/email_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using UI::Cashout::EmailCheck;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!EmailCheck::IsEmail(text)) return 0;
  if (size > EmailCheck::kMaxBytes || !EmailCheck::IsCleanUtf8(text)) std::abort();
  if (std::count(text.begin(), text.end(), '@') != 1) std::abort();
  if (text.find_first_of(".@") == 0) std::abort();
  const size_t at = text.find('@');
  if (text.substr(0, at).find('.') != std::string_view::npos) std::abort();  // no dot before the at sign
  const std::string_view domain = text.substr(at + 1);
  if (std::count(domain.begin(), domain.end(), '.') != 1) std::abort();
  const std::string_view ending = domain.substr(domain.find('.') + 1);
  constexpr std::string_view kEndings[] = {"com", "net", "org", "edu", "mil", "tv", "biz", "info"};
  if (std::find(std::begin(kEndings), std::end(kEndings), ending) == std::end(kEndings)) std::abort();
  return 0;
}
