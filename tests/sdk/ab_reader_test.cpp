/*
 * Feeds AbReader literal JSON texts and checks that unusable input ends in the caller's default or
 * an empty optional, with a log line where the whole content is refused. Readers are built from a
 * content string and a group name and then asked through Get, the typed getters, HasMember or
 * MemberNames. What has been logged is remembered per group beyond the life of a reader, so the
 * tests that count or search log lines use group names found nowhere else in these tests.
 */
#include "sdk/ab_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"

namespace Sdk {
namespace {

// Capture and the stderr switch are static settings of engine::Log, so TearDown puts both back for
// tests that run later in the same process.
class AbReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::Log::Capture(true);
  }
  void TearDown() override {
    engine::Log::Capture(false);
    engine::Log::SetStderrEnabled(true);
  }
};

std::string Nested(int depth) {
  // {"a":{"a":...{"a":1}...}} with `depth` objects.
  std::string text;
  // Nested(2) gives {"a":{"a":1}}: the innermost number adds no level, so `depth` is exactly the
  // count of open braces.
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  text += "1";
  for (int i = 0; i < depth; ++i) text += "}";
  return text;
}

// The typed read of "real_reward" / "lucky_gift_open" with default -1, over
// good and bad contents. Bad content gives the default, never a failure.
TEST_F(AbReaderTest, IntMemberOverContents) {
  // `object` tells whether the content as a whole was accepted, apart from the member: "abc" as
  // the value gives the default from a readable object, while 1e400 is beyond a double and makes
  // the whole content unreadable.
  struct Case {
    std::string content;
    int expected;
    bool object;
  };
  // Whole numbers pass even as 2.0 or as a text with blanks around it, but 1.5 is not rounded.
  // 2147483648 and -2147483649 lie one step outside int and give the default, not a wrapped value.
  // The explicit length 22 is 21 characters of JSON plus the zero byte, which a plain literal
  // would lose.
  const Case cases[] = {
      {"", -1, false},
      {"{}", -1, true},
      {R"({"lucky_gift_open":1})", 1, true},
      {R"({"lucky_gift_open":"1"})", 1, true},
      {R"({"lucky_gift_open":" 7 "})", 7, true},
      {R"({"lucky_gift_open":-3})", -3, true},
      {R"({"lucky_gift_open":2.0})", 2, true},
      {R"({"lucky_gift_open":""})", -1, true},
      {R"({"lucky_gift_open":null})", -1, true},
      {R"({"lucky_gift_open":"abc"})", -1, true},
      {R"({"lucky_gift_open":"1.5"})", -1, true},
      {R"({"lucky_gift_open":1.5})", -1, true},
      {R"({"lucky_gift_open":true})", -1, true},
      {R"({"lucky_gift_open":[1]})", -1, true},
      {R"({"lucky_gift_open":{"v":1}})", -1, true},
      {R"({"lucky_gift_open":2147483648})", -1, true},
      {R"({"lucky_gift_open":-2147483649})", -1, true},
      {R"({"lucky_gift_open":"99999999999999999999"})", -1, true},
      {R"({"lucky_gift_open":18446744073709551616})", -1, true},
      {R"({"lucky_gift_open":1e400})", -1, false},
      {R"({"other":1})", -1, true},
      // Not a JSON object: the default and a log line.
      {"not json", -1, false},
      {"[1,2,3]", -1, false},
      {R"([{"lucky_gift_open":1}])", -1, false},
      {R"("lucky_gift_open")", -1, false},
      {"42", -1, false},
      {"null", -1, false},
      {"true", -1, false},
      {R"({"lucky_gift_open":1)", -1, false},
      {R"({"lucky_gift_open":1} trailing)", -1, false},
      {R"({'lucky_gift_open':1})", -1, false},
      {"{\"lucky_gift_open\":\"\xff\xfe\"}", -1, false},
      {std::string("{\"lucky_gift_open\":1}\0", 22), -1, false},
      {Nested(AbReader::kMaxDepth + 1), -1, false},
      {std::string(40000, '[') + std::string(40000, ']'), -1, false},
  };
  for (const auto& c : cases) {
    AbReader reader(c.content, "real_reward");
    // The message is cut to 60 characters because one row is 80000 brackets long.
    EXPECT_EQ(reader.Get<int>("lucky_gift_open", -1), c.expected) << c.content.substr(0, 60);
    EXPECT_EQ(reader.IsObject(), c.object) << c.content.substr(0, 60);
    EXPECT_EQ(reader.IsEmpty(), c.content.empty());
  }
}

TEST_F(AbReaderTest, NestingUpToTheLimitIsRead) {
  // The limit is inclusive: kMaxDepth levels are read here, and the table above refuses kMaxDepth
  // + 1.
  AbReader reader(Nested(AbReader::kMaxDepth), "g");
  EXPECT_TRUE(reader.IsObject());
  EXPECT_TRUE(reader.HasMember("a"));
  // Brackets inside texts do not count as nesting.
  AbReader text(R"({"a":")" + std::string(100, '[') + R"(\"{"})", "g");
  EXPECT_TRUE(text.IsObject());
  // 100 brackets, the escaped quote, which decodes to one character, and the brace make 102.
  EXPECT_EQ(text.GetString("a")->size(), 102u);
}

TEST_F(AbReaderTest, TooLargeContentIsRefused) {
  // Valid JSON of kMaxBytes + 8 characters, six before the x's and two after, so only its size can
  // be the cause of the refusal.
  std::string big = R"({"a":")" + std::string(AbReader::kMaxBytes, 'x') + R"("})";
  AbReader reader(big, "g");
  EXPECT_FALSE(reader.IsObject());
  EXPECT_EQ(reader.Get<std::string>("a", "d"), "d");
}

TEST_F(AbReaderTest, TypedGetters) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold; GetLong returns it exactly only if
  // the value never passes through one.
  AbReader reader(R"({"i":5,"big":9007199254740993,"neg":-9223372036854775808,"f":0.25,
      "ft":"2.5","huge":1e300,"t":true,"fs":"FALSE","s":"text","n":3,"arr":[1,"x"],
      "obj":{"k":"v"},"bad":"\u00e9"})",
                  "g");
  ASSERT_TRUE(reader.IsObject());
  EXPECT_EQ(reader.GetInt("i"), 5);
  EXPECT_EQ(reader.GetInt("big"), std::nullopt);
  EXPECT_EQ(reader.GetLong("big"), 9007199254740993LL);
  EXPECT_EQ(reader.GetLong("neg"), INT64_MIN);
  EXPECT_EQ(reader.Get<int64_t>("i", 0), 5);
  EXPECT_EQ(reader.GetDouble("f"), 0.25);
  EXPECT_EQ(reader.GetFloat("ft"), 2.5f);
  EXPECT_EQ(reader.GetDouble("huge"), 1e300);
  // 1e300 fits a double but not a float, and the answer is empty rather than infinity.
  EXPECT_EQ(reader.GetFloat("huge"), std::nullopt);
  EXPECT_EQ(reader.GetDouble("s"), std::nullopt);
  EXPECT_EQ(reader.GetBool("t"), true);
  EXPECT_EQ(reader.GetBool("fs"), false);
  EXPECT_EQ(reader.GetBool("n"), std::nullopt);
  EXPECT_EQ(reader.GetBool("s"), std::nullopt);
  EXPECT_EQ(reader.GetString("s"), "text");
  EXPECT_EQ(reader.GetString("n"), "3");
  // Members that are not texts come back as compact JSON, so an array or object can be handed on
  // as a string.
  EXPECT_EQ(reader.GetString("arr"), R"([1,"x"])");
  EXPECT_EQ(reader.GetString("obj"), R"({"k":"v"})");
  EXPECT_EQ(reader.GetString("bad"), "\xc3\xa9");
  EXPECT_EQ(reader.GetInt("missing"), std::nullopt);
  EXPECT_EQ(reader.Get<bool>("missing", true), true);
  EXPECT_EQ(reader.Get<float>("f", 9.0f), 0.25f);
}

TEST_F(AbReaderTest, BadContentIsLoggedOncePerGroupUntilItChanges) {
  auto count = [](const std::string& log, const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  // Five equal contents log one line though each reader is a temporary; "oops" differs and logs
  // the second. The other group logs "[1]" once for itself.
  for (int i = 0; i < 5; ++i) AbReader("[1]", "group_once");
  AbReader("oops", "group_once");
  AbReader("[1]", "other_group");
  std::string log = engine::Log::Captured();
  EXPECT_EQ(count(log, "'group_once'"), 2u) << log;
  EXPECT_EQ(count(log, "'other_group'"), 1u) << log;
  EXPECT_NE(log.find("not a JSON object"), std::string::npos) << log;
  EXPECT_NE(log.find("not JSON"), std::string::npos) << log;
}

TEST_F(AbReaderTest, LogLineStaysOneShortLine) {
  std::string content = "\n\x01" + std::string(1000, 'x');
  AbReader reader(content, "line_group");
  std::string log = engine::Log::Captured();
  auto at = log.find("'line_group'");
  ASSERT_NE(at, std::string::npos);
  auto end = log.find('\n', at);
  std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
  EXPECT_LT(line.size(), 300u) << line;
  EXPECT_NE(line.find("??xxx"), std::string::npos) << line;
}

TEST_F(AbReaderTest, MemberNames) {
  AbReader reader(R"({"b":1,"a":{"c":2}})", "g");
  // Names come sorted, not in content order, and the nested "c" is not listed.
  EXPECT_EQ(reader.MemberNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(AbReader("[1]", "g2").MemberNames().empty());
}

}  // namespace
}  // namespace Sdk
