// Money texts, Java timestamps, dates across midnight in two zones, and the
// small text helpers.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/utils/date_tool.h"
#include "framework/utils/number_format.h"
#include "framework/utils/string_util.h"
#include "framework/utils/transform_util.h"
#include "framework/utils/utils.h"
#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/component.h"
#include "platform/engine/random.h"
#include "support/engine_fixture.h"

namespace {

namespace Utils = Other::Utils;
namespace DateTool = Tavel::DateTool;
namespace wc = engine::WallClock;

// The smallest int64_t is in the table because its magnitude does not fit in a positive int64_t,
// so a formatter that simply negates its input would overflow on it.
TEST(MoneyTextTest, CoinsAndDollarsInEnUs) {
  struct Case {
    int64_t coins;
    const char* text;
  } coins[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234567, "-1,234,567"},
               {INT64_MAX, "9,223,372,036,854,775,807"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& c : coins) EXPECT_EQ(Utils::GoldValueTo3SplitStr(c.coins), c.text) << c.coins;

  // The float amounts here are exact in binary, so only the layout is tested: always three
  // decimals, commas between thousands, and the minus sign before the dollar sign.
  EXPECT_EQ(Utils::DollarValueToStr(1.5f), "$1.500");
  EXPECT_EQ(Utils::DollarValueToStr(0.0f), "$0.000");
  EXPECT_EQ(Utils::DollarValueToStr(1234.5f), "$1,234.500");
  EXPECT_EQ(Utils::DollarValueToStr(-2.25f), "-$2.250");
  // The integer overload counts ten-thousandths of a dollar: 3000000 / 10000 = 300. The cast
  // selects it, since a plain int converts equally well to float and to int64_t.
  EXPECT_EQ(Utils::DollarValueToStr(static_cast<int64_t>(3000000)), "$300.000");
  EXPECT_EQ(Utils::DollarValueToStr(static_cast<int64_t>(10000)), "$1.000");
  EXPECT_EQ(Utils::DollarValueToStr(static_cast<int64_t>(15)), "$0.002");  // 0.0015f lies just above the midpoint
  // Large amounts pass through a float: 123456789.0123 dollars shows what a
  // float holds.
  EXPECT_EQ(Utils::DollarValueToStr(static_cast<int64_t>(1234567890123LL)), "$123,456,792.000");
}

class DateTest : public testsupport::EngineFixture {};

TEST_F(DateTest, JavaTimestampRoundTripsThroughLocalTime) {
  clock.SetTimeZone("Europe/Berlin");
  // Timestamp 0 is midnight UTC on 1 January 1970, which Berlin, one hour ahead, reads as 01:00.
  // The way back has to take off that same hour to arrive at 0.
  Other::DateTime epoch = Utils::JavaTimeStampToDateTime(0);
  EXPECT_EQ(epoch.year, 1970);
  EXPECT_EQ(epoch.hour, 1);  // CET
  EXPECT_EQ(Utils::DateTimeToJavaTimestamp(epoch), 0.0);
  // A summer instant uses the offset of that instant (CEST).
  const int64_t summer = 1719835200123LL;  // 2024-07-01 12:00:00.123 UTC
  // Noon UTC plus two hours of CEST gives 14, and the 123 ms must survive both directions, so the
  // final comparison is exact to the millisecond.
  Other::DateTime d = Utils::JavaTimeStampToDateTime(static_cast<double>(summer));
  EXPECT_EQ(d.hour, 14);
  EXPECT_EQ(d.millisecond, 123);
  EXPECT_EQ(Utils::DateTimeToJavaTimestamp(d), static_cast<double>(summer));
}

TEST_F(DateTest, StoredExtremesStayOnTheCalendar) {
  // Times from records can be anything a number can be.
  clock.SetTimeZone("America/New_York");
  // Both 1e30 and 9.3e18 lie above the largest int64_t, about 9.22e18. Converting such a double to
  // an integer is undefined in C++, so the range has to be limited while the value is still a
  // double.
  EXPECT_EQ(Utils::JavaTimeStampToDateTime(1e30).year, 9999);
  EXPECT_EQ(Utils::JavaTimeStampToDateTime(9.3e18).year, 9999);
  EXPECT_EQ(Utils::JavaTimeStampToDateTime(-1e30).year, 1);
  // NaN is neither below nor above any limit, so range comparisons alone do not catch it. New York
  // is behind UTC, which puts the epoch on the last evening of 1969.
  EXPECT_EQ(Utils::JavaTimeStampToDateTime(std::nan("")).year, 1969) << "no time: the epoch, in New York";
  // New York's offset is negative, so applying it to the smallest int64_t would run below the
  // type's range.
  EXPECT_EQ(DateTool::GetDateTime(INT64_MIN).year, 1);
  EXPECT_EQ(DateTool::GetDateTime(INT64_MAX).year, 9999);
  // Tokyo is ahead of UTC, so here the danger is at the other end: adding its offset to the
  // largest int64_t would overflow.
  clock.SetTimeZone("Asia/Tokyo");
  EXPECT_EQ(DateTool::GetDateTime(INT64_MAX).year, 9999);
  EXPECT_TRUE(DateTool::IsSameDay(INT64_MIN, INT64_MIN + 1));
  // An extreme time that wrapped around could land on an ordinary date; comparing both ends with a
  // day in 2024 guards against that.
  EXPECT_FALSE(DateTool::IsSameDay(INT64_MIN, 1719835200000LL));
  EXPECT_FALSE(DateTool::IsSameDay(INT64_MAX, 1719835200000LL));
}

TEST_F(DateTest, GetDateTimeUsesTheOffsetOf1970) {
  clock.SetTimeZone("Europe/Berlin");
  const int64_t summer = 1719835200000LL;  // 14:00 CEST
  // The input is noon UTC, and 12 + 1 = 13. JavaTimeStampToDateTime gives 14 for the same noon, so
  // the two conversions cannot be swapped for each other in summer.
  auto t = DateTool::GetDateTime(summer);
  EXPECT_EQ(t.hour, 13);  // 1970's CET offset, an hour behind the clock on the wall
  EXPECT_EQ(t.utcOffsetSeconds, 3600);
  EXPECT_EQ(DateTool::GetDateTime(0).hour, 1);
}

struct DayCase {
  const char* zone;
  const char* what;
  int64_t t1, t2;
  bool same;
};

// GoogleTest finds this function through the namespace of DayCase and uses it to print the
// parameter; without it a case would be shown as raw bytes.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.zone << ": " << c.what; }

class SameDayTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(SameDayTest, ComparesLocalCalendarDatesAtEachInstantsOffset) {
  const DayCase& c = GetParam();
  clock.SetTimeZone(c.zone);
  EXPECT_EQ(DateTool::IsSameDay(c.t1, c.t2), c.same) << c.zone << ": " << c.what;
  // The answer must not depend on which of the two instants comes first.
  EXPECT_EQ(DateTool::IsSameDay(c.t2, c.t1), c.same);
}

// Local midnights: Berlin summer 2024-07-01 00:00 CEST = 2024-06-30 22:00Z;
// Berlin winter 2024-01-15 00:00 CET = 2024-01-14 23:00Z; Shanghai
// 2024-07-01 00:00 CST = 2024-06-30 16:00Z.
constexpr int64_t kBerlinSummerMidnight = 1719784800000LL;
constexpr int64_t kBerlinWinterMidnight = 1705273200000LL;
constexpr int64_t kShanghaiMidnight = 1719763200000LL;
// In milliseconds, like the timestamps it is added to.
constexpr int64_t kHour = 3600000;

// Several pairs are chosen to fail under a wrong offset. With a fixed +1 h, Berlin's 23:30 and
// 00:30 CEST would become 22:30 and 23:30 on one day, and 00:59:59.999 and 01:00 CEST would fall
// on two. The last Shanghai pair is 15:00Z and 17:00Z on 30 June, one date in UTC but two in local
// time.
INSTANTIATE_TEST_SUITE_P(
    Zones, SameDayTest,
    ::testing::Values(
        DayCase{"Europe/Berlin", "1 ms across the summer midnight", kBerlinSummerMidnight - 1, kBerlinSummerMidnight,
                false},
        DayCase{"Europe/Berlin", "00:59:59.999 and 01:00 CEST: across 1970's midnight only",
                kBerlinSummerMidnight + kHour - 1, kBerlinSummerMidnight + kHour, true},
        DayCase{"Europe/Berlin", "23:30 CEST and 00:30 CEST", kBerlinSummerMidnight - kHour / 2,
                kBerlinSummerMidnight + kHour / 2, false},
        DayCase{"Europe/Berlin", "1 ms across the winter midnight", kBerlinWinterMidnight - 1, kBerlinWinterMidnight,
                false},
        DayCase{"Europe/Berlin", "a whole winter day", kBerlinWinterMidnight, kBerlinWinterMidnight + 24 * kHour - 1,
                true},
        DayCase{"Asia/Shanghai", "1 ms across midnight", kShanghaiMidnight - 1, kShanghaiMidnight, false},
        DayCase{"Asia/Shanghai", "midnight and 23:59:59.999", kShanghaiMidnight, kShanghaiMidnight + 24 * kHour - 1,
                true},
        DayCase{"Asia/Shanghai", "same UTC date, different local dates", kShanghaiMidnight - kHour,
                kShanghaiMidnight + kHour, false}));

TEST_F(DateTest, CurrentTimestampIsTheDeviceClock) {
  clock.SetDeviceTime(1700000000123LL);
  EXPECT_EQ(DateTool::GetCurTimeStamp(), 1700000000123LL);
}

TEST(DateFormatTest, MinutesAndSecondsWithLeadingZero) {
  EXPECT_EQ(DateTool::Format(0, 0), "00:00");
  // Fractions of a second are cut off, not rounded: 9.9 shows as 09.
  EXPECT_EQ(DateTool::Format(9.9f, 1), "00:09");
  EXPECT_EQ(DateTool::Format(70, 0), "01:10");
  EXPECT_EQ(DateTool::Format(3599, 0), "59:59");
  // Minutes are not carried over into hours, so 6000 / 60 gives a three-digit 100.
  EXPECT_EQ(DateTool::Format(6000, 0), "100:00");
  // A negative time, such as a countdown that has run out, is shown as zero.
  EXPECT_EQ(DateTool::Format(-5, 0), "00:00");
}

TEST(StringUtilTest, WithoutExtensionAndMd5) {
  EXPECT_EQ(Tavel::StringUtil::WithoutExtension("GameSetting.bytes"), "GameSetting");
  // The cut is made at the first dot, not the last, so a name with several dots loses everything
  // after the first part.
  EXPECT_EQ(Tavel::StringUtil::WithoutExtension("a.b.c"), "a");
  EXPECT_EQ(Tavel::StringUtil::WithoutExtension("noDot"), "noDot");
  EXPECT_EQ(Tavel::StringUtil::WithoutExtension(""), "");
  // RFC 1321 test suite, plus UTF-8 text and a multi-block input.
  EXPECT_EQ(Tavel::StringUtil::MD5(""), "");
  EXPECT_EQ(Tavel::StringUtil::MD5("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(Tavel::StringUtil::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Tavel::StringUtil::MD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  // Eighty bytes are more than one 64-byte MD5 block, so the state has to carry over from the
  // first block to the second.
  EXPECT_EQ(Tavel::StringUtil::MD5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  EXPECT_EQ(Tavel::StringUtil::MD5("事件"), "10b2761db5a8e089049df39675abc550");
}

TEST(NumberFormatTest, MillionsThousandsAndPlain) {
  // The value is divided and the rest dropped: 2.5 million becomes 2M, and 1500 below becomes 1K.
  EXPECT_EQ(Tavel::NumberFormat::Format(2500000.0f), "2M");
  EXPECT_EQ(Tavel::NumberFormat::Format(1000000.0f), "1000K");  // not above a million
  EXPECT_EQ(Tavel::NumberFormat::Format(1500.0f), "1K");
  // The lower limit is exclusive too: exactly 1000 stays plain, as exactly a million stays in
  // thousands.
  EXPECT_EQ(Tavel::NumberFormat::Format(1000.0f), "1000");
  EXPECT_EQ(Tavel::NumberFormat::Format(12.5f), "12.5");
  // There is no unit above M, so billions appear as thousands of millions.
  EXPECT_EQ(Tavel::NumberFormat::Format(2.5e9f), "2500M");
}

class UtilsEngineTest : public testsupport::EngineFixture {};

TEST_F(UtilsEngineTest, IsRealDeviceOnlyOnThePhonePlatform) {
  EXPECT_FALSE(Utils::IsRealDevice());
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  EXPECT_TRUE(Utils::IsRealDevice());
}

TEST_F(UtilsEngineTest, RandomSeedFollowsTheSeedSwitch) {
  engine::Random::SetDeterministicSeed(5);
  int32_t a = Utils::GetRandomSeed();
  // Setting the same seed again restarts the sequence, so a and b are both the first value drawn
  // after seeding.
  engine::Random::SetDeterministicSeed(5);
  int32_t b = Utils::GetRandomSeed();
  engine::Random::ClearDeterministicSeed();
  EXPECT_EQ(a, b);
}

TEST_F(UtilsEngineTest, TransformUtilFindsComponentsByPath) {
  struct Marker : engine::Behaviour {};
  auto* root = engine::GameObject::Create("root");
  auto* a = engine::GameObject::Create("a", root);
  auto* b = engine::GameObject::Create("b", a);
  Marker* m = b->AddComponent<Marker>();
  // The path is relative to the object passed in and leaves out that object's own name.
  EXPECT_EQ(Tavel::TransformUtil::GetComponent<Marker>(root, "a/b"), m);
  EXPECT_EQ(Tavel::TransformUtil::GetComponent<Marker>(root, "a"), nullptr);
  // A path step that does not exist gives null, the same answer as an object that lacks the
  // component.
  EXPECT_EQ(Tavel::TransformUtil::GetComponent<Marker>(root, "a/x"), nullptr);
  EXPECT_EQ(Tavel::TransformUtil::FindChild(root, ""), root);
  // Reset moves b from its old parent a to the one given.
  Tavel::TransformUtil::Reset(b, root);
  EXPECT_EQ(b->parent(), root);
}

TEST_F(UtilsEngineTest, RemoveFromParentDisposesTheUiObject) {
  auto parent = gui::MakeObject<gui::Component>();
  auto child = gui::MakeObject<gui::Component>();
  // AddChild takes over the unique_ptr, so the plain pointer is kept to reach the child
  // afterwards.
  gui::Component* raw = child.get();
  parent->AddChild(std::move(child));
  // The handle must be taken before the removal, because raw dangles once the child is disposed.
  // The handle then tests false instead.
  auto handle = raw->handle();
  Utils::RemoveFromParent(raw);
  EXPECT_FALSE(handle);
  EXPECT_EQ(parent->numChildren(), 0);
  Utils::RemoveFromParent(nullptr);  // nothing
  auto orphan = gui::MakeObject<gui::Component>();
  // The orphan still belongs to the local unique_ptr, so the call has to leave it alive.
  Utils::RemoveFromParent(orphan.get());  // no parent: nothing
  EXPECT_FALSE(orphan->IsDisposed());
}

}  // namespace
