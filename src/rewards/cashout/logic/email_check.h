#pragma once
// The withdraw e-mail address check. Any bytes give an answer: the text
// must be valid UTF-8 of at most 254 bytes without control characters and
// match, as a whole, name@label.ending where name and label are Unicode
// word characters (letters, marks, decimal digits, connector punctuation)
// and hyphens, and the ending one of com, net, org, edu, mil, tv, biz,
// info (case-sensitive).
#include <cstddef>
#include <string_view>

namespace UI::Cashout {

class EmailCheck {
 public:
  // The longest an address can be.
  static constexpr std::size_t kMaxBytes = 254;

  static bool IsEmail(std::string_view inputData);
  // Well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF)
  // with no C0/C1 control character and no DEL.
  static bool IsCleanUtf8(std::string_view text);
};

}  // namespace UI::Cashout
