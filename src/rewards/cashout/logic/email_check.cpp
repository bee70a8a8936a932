/*
 * Accepts or refuses an e-mail address by three tests in turn: length, well-formed UTF-8 without
 * control characters, and a full match of a pattern compiled on first use. The cheap tests come
 * first, so the pattern only sees valid text.
 */
#include "rewards/cashout/logic/email_check.h"

#include <re2/re2.h>

#include <cstdint>

namespace UI::Cashout {

namespace {
// RE2's own \w is ASCII only; this is the Unicode word class.
constexpr const char* kPattern =
    R"(^[\p{L}\p{M}\p{Nd}\p{Pc}-]+@[\p{L}\p{M}\p{Nd}\p{Pc}-]+\.(com|net|org|edu|mil|tv|biz|info)$)";

RE2::Options PatternOptions() {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingUTF8);
  options.set_case_sensitive(true);
  options.set_log_errors(false);
  return options;
}

// Compiled once; matching is thread-safe.
const RE2& Pattern() {
  static const RE2 re(kPattern, PatternOptions());
  return re;
}

bool IsControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }
}  // namespace

bool EmailCheck::IsCleanUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    uint32_t cp = 0;
    std::size_t len = 0;
    // The smallest code point that needs this length. Bytes C1 81 decode to 0x41, below 0x80, and
    // are refused as overlong.
    uint32_t min = 0;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      len = 2;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      len = 3;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      len = 4;
      min = 0x10000;
    } else {
      // A continuation byte such as 0x80 cannot start a character, nor can 0xF8 and above.
      return false;
    }
    // Keeps the loop below inside the text: a final E2 82 leaves 2 bytes where 3 are needed.
    if (len > n - i) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || IsControl(cp)) return false;
    i += len;
  }
  return true;
}

bool EmailCheck::IsEmail(std::string_view inputData) {
  // The limit counts bytes, so 127 two-byte letters already fill it.
  if (inputData.empty() || inputData.size() > kMaxBytes) return false;
  if (!IsCleanUtf8(inputData)) return false;
  return RE2::FullMatch(inputData, Pattern());
}

}  // namespace UI::Cashout
