// The withdraw address check on typed and pasted text of every kind.
#include "rewards/cashout/logic/email_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using UI::Cashout::EmailCheck;
using namespace std::string_literals;

// The text is a std::string and not a C string, so that a row can hold an embedded NUL and have it
// counted in the length.
struct EmailCase {
  std::string text;
  bool valid;
  const char* why;
};

// The rows together draw the rule: a name of word characters, hyphens and underscores, one at
// sign, one label of the same kind, one dot and one of eight lower-case endings. Word characters
// are judged by Unicode category, so combining marks and decimal digits of other scripts pass
// while superscripts, fractions and emoji do not. Malformed UTF-8 is refused wherever it stands.
TEST(EmailCheckTest, Cases) {
  const std::vector<EmailCase> cases{
      {"a@b.com", true, "shortest"},
      {"player_1@mail-box.info", true, "underscore and hyphen"},
      {"-_-@-.tv", true, "only hyphens and underscores"},
      {"123@456.net", true, "digits"},
      {"x@y.org", true, ""}, {"x@y.edu", true, ""}, {"x@y.mil", true, ""}, {"x@y.biz", true, ""},
      {"\xC3\xB1" "and\xC3\xBA@correo.com", true, "Latin letters with accents"},
      {"\xE7\x94\xA8\xE6\x88\xB7@\xE4\xBE\x8B\xE5\xAD\x90.com", true, "CJK letters"},
      {"e\xCC\x81@x.com", true, "a combining mark"},
      {"\xD9\xA1\xD9\xA2@x.com", true, "Arabic-Indic digits"},
      {"\xF0\x9D\x92\x9C@x.com", true, "a letter outside the BMP"},
      {"a\xE2\x80\xBF" "b@x.com", true, "connector punctuation (undertie)"},
      {"\xE0\xA4\x95\xE0\xA4\xBE@x.com", true, "a spacing mark (Devanagari vowel sign AA)"},
      {"a\xE2\x83\x9D@x.com", true, "an enclosing mark (combining enclosing circle)"},
      {"a@x\xCC\x81.com", true, "a combining mark after the at sign"},
      {"x\xC2\xB2@x.com", false, "a superscript two is no decimal digit"},
      {"\xC2\xBD@x.com", false, "a vulgar fraction one half"},
      {"\xE2\x85\xAB@x.com", false, "a Roman numeral twelve is a letter number"},
      {"a@\xC2\xB2.com", false, "a superscript two after the at sign"},
      {"a.b@c.com", false, "a dot before the at sign"},
      {"a@b.c.com", false, "two dots after it"},
      {"a@b.COM", false, "upper-case ending"},
      {"a@b.Com", false, "mixed-case ending"},
      {"a@b.xyz", false, "an ending outside the eight"},
      {"a@b.co", false, "a shorter ending"},
      {"a@b.comm", false, "a longer ending"},
      {"a@b.com.com", false, ""},
      {"a@b.com\n", false, "a trailing newline"},
      {"a@b.com\r\n", false, ""},
      {"\na@b.com", false, "a leading newline"},
      {"x\na@b.com", false, "a second line"},
      {"a@b.com"s + '\0', false, "an embedded NUL"},
      {"a\tb@c.com", false, "a tab"},
      {"a\x7F@c.com", false, "DEL"},
      {"a\xC2\x85@c.com", false, "a C1 control"},
      {" a@b.com", false, "a leading space"},
      {"a@b.com ", false, "a trailing space"},
      {"a b@c.com", false, "a space inside"},
      {"", false, "empty"},
      {"@b.com", false, "no name"},
      {"a@.com", false, "no label"},
      {"a@b.", false, "no ending"},
      {"ab.com", false, "no at sign"},
      {"a@@b.com", false, "two at signs"},
      {"a@b@c.com", false, ""},
      {"\xF0\x9F\x98\x80@x.com", false, "an emoji is no word character"},
      {"a+b@c.com", false, "a plus sign"},
      {"\xFF@b.com", false, "a byte that is never UTF-8"},
      {"\xC3@b.com", false, "a cut sequence"},
      {"\xC0\xAF@b.com", false, "an overlong form"},
      {"\xED\xA0\x80@b.com", false, "a surrogate"},
      {"\xF4\x90\x80\x80@b.com", false, "above U+10FFFF"},
      {"a@b.com\xC3", false, "a cut sequence at the end"},
  };
  // EXPECT lets the remaining rows run after a failure, so one run shows all the rows that are
  // wrong.
  for (const EmailCase& c : cases) EXPECT_EQ(EmailCheck::IsEmail(c.text), c.valid) << c.why << ": " << c.text;
}

TEST(EmailCheckTest, AtMost254Bytes) {
  const std::string tail = "@b.com";
  // The tail has 6 bytes, so 248 letters go before it to make 254. One more letter gives 255, the
  // first length to be refused.
  const std::string fits = std::string(254 - tail.size(), 'a') + tail;
  ASSERT_EQ(fits.size(), 254u);
  EXPECT_TRUE(EmailCheck::IsEmail(fits));
  EXPECT_FALSE(EmailCheck::IsEmail("a" + fits));
  // Counted in bytes: 127 two-byte letters are 254 bytes.
  std::string letters;
  // 124 letters of two bytes are 248 bytes, and with the 6 of the tail exactly 254. One more
  // letter makes 256 bytes but only 131 characters, so a check that counted characters would
  // wrongly accept it.
  for (int i = 0; i < 124; ++i) letters += "\xC3\xA9";
  EXPECT_TRUE(EmailCheck::IsEmail(letters + "@b.com")) << letters.size() + 6;
  EXPECT_FALSE(EmailCheck::IsEmail(letters + "\xC3\xA9" + "@b.com"));
  // A name of 1048576 letters must simply be refused, however far it is above the limit.
  EXPECT_FALSE(EmailCheck::IsEmail(std::string(1 << 20, 'a') + tail));
}

// Any bytes give an answer, and an accepted text is one clean line of at
// most 254 bytes with one at sign. Half the texts are random bytes, half
// are made of the pieces of an address with random faults.
TEST(EmailCheckTest, RandomTextAlwaysAnswers) {
  // The fixed seed makes a failure repeatable with the same standard library.
  std::mt19937 rng(7);
  // The list must not be empty, as size() - 1 would wrap round to a huge index.
  auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
  };
  // Half of these pieces are allowed in an address and half are faults. The "@" among them can
  // give a text a second at sign.
  const std::vector<std::string> parts{"a", "_", "-", "9", "\xC3\xA9", ".", "\xFF", "\n", " ", "@"};
  const std::vector<std::string> endings{"com", "net", "info", "COM", "xyz", "tv"};
  // The empty tail is listed three times out of six, so about half of the built texts end right
  // after their ending.
  const std::vector<std::string> tails{"", "", "", "\n", " ", "\xC3"};
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    if (i % 2) {
      const int len = std::uniform_int_distribution<int>(0, 24)(rng);
      for (int k = 0; k < len; ++k) text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
    } else {
      for (int k = std::uniform_int_distribution<int>(1, 3)(rng); k > 0; --k) text += pick(parts);
      text += "@";
      for (int k = std::uniform_int_distribution<int>(1, 3)(rng); k > 0; --k) text += pick(parts);
      text += "." + pick(endings) + pick(tails);
    }
    // A refused text is only skipped here. Wrong refusals are the business of the table above,
    // while this loop checks what gets accepted.
    if (!EmailCheck::IsEmail(text)) continue;
    ++accepted;
    EXPECT_TRUE(EmailCheck::IsCleanUtf8(text));
    EXPECT_LE(text.size(), 254u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '@'), 1);
    EXPECT_EQ(text.find_first_of("\n ."), text.rfind('.'));
  }
  // Without this the test would also pass if the check refused everything and the loop compared
  // nothing.
  EXPECT_GT(accepted, 100);
}

}  // namespace
