#pragma once
// Text between the game (UTF-8) and Java (UTF-16). JNI's own UTF-8 calls
// speak modified UTF-8, which breaks text outside the BMP and NULs, so the
// bridge always converts itself. Both directions never fail: a byte
// sequence that is not UTF-8, and a surrogate without its partner, become
// U+FFFD.
#include <string>
#include <string_view>

namespace javabridge {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace javabridge
