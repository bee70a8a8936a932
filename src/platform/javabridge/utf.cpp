/*
 * Converts text between UTF-8 and UTF-16 in one forward pass each way, decoding a code point and
 * encoding it at once. Malformed input never stops a conversion: the bad part yields U+FFFD and
 * the loop still moves on by at least one unit, so it always ends. Calls share no state.
 */
#include "platform/javabridge/utf.h"

#include <cstdint>

namespace javabridge {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // U+20AC shows the split: 0x20AC >> 12 is 2, giving E2, then the middle six bits give 82 and
    // the low six AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    auto b0 = static_cast<unsigned char>(text[i]);
    char32_t c = kReplacement;
    size_t len = 1;
    if (b0 < 0x80) {
      c = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xF4) {
      size_t need = b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
      // Bounds of the second byte exclude overlong forms, surrogates and
      // code points past U+10FFFF.
      unsigned char lo = 0x80, hi = 0xBF;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
      char32_t v = need == 2 ? (b0 & 0x1F) : need == 3 ? (b0 & 0x0F) : (b0 & 0x07);
      size_t k = 1;
      for (; k < need && i + k < n; ++k) {
        auto b = static_cast<unsigned char>(text[i + k]);
        if (k == 1 ? (b < lo || b > hi) : !IsContinuation(b)) break;
        v = (v << 6) | (b & 0x3F);
      }
      // A truncated sequence is one replacement for the bytes it used.
      len = k;
      // Only a complete sequence replaces the default U+FFFD. E2 82 41 stops at k = 2, so two
      // bytes become one U+FFFD and 41 is decoded afresh as 'A'.
      if (k == need) c = v;
    }
    i += len;
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 here: the top ten bits, 0x3D, give D83D and the low ten, 0x200, give
      // DE00.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kReplacement;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      // A low surrogate reached here has no high one before it, since a valid pair is consumed
      // whole above.
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace javabridge
