// UTF-8 <-> UTF-16 conversion of the bridge: valid text round-trips, broken
// text becomes U+FFFD and never fails.
#include "platform/javabridge/utf.h"

#include <gtest/gtest.h>

namespace javabridge {
namespace {

TEST(UtfTest, ValidTextRoundTrips) {
  const std::string cases[] = {"", "abc", "é", "€100", "日本語", "😀 smile", std::string("a\0b", 3)};
  for (const auto& text : cases) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text) << text;
  EXPECT_EQ(Utf8ToUtf16("😀"), std::u16string(u"\xD83D\xDE00"));
}

TEST(UtfTest, UnpairedSurrogatesBecomeReplacement) {
  struct Case {
    std::u16string in;
    std::string out;
  } cases[] = {
      {u"\xD800", "\xEF\xBF\xBD"},
      {u"\xDC00x", "\xEF\xBF\xBDx"},
      {u"a\xD83D" u"b", "a\xEF\xBF\xBD" "b"},
      {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.in), c.out);
}

TEST(UtfTest, InvalidUtf8BecomesReplacement) {
  struct Case {
    std::string in;
    std::u16string out;
  } cases[] = {
      {"\xFF", u"\xFFFD"},
      {"\xC0\xAF", u"\xFFFD\xFFFD"},          // overlong
      {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},  // an encoded surrogate
      {"\xE2\x82", u"\xFFFD"},                // cut short at the end
      {"\xE2\x82x", u"\xFFFDx"},              // cut short before a letter
      {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // past U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.out);
}

}  // namespace
}  // namespace javabridge
