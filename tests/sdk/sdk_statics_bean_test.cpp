/*
 * Pins the text form of statistics beans, where each pair is written as key, comma, value and a
 * closing '#'. A builder chain ends in Build, and Convert2String turns the bean into text;
 * Convert2StaticsString makes a like text straight from two strings and an optional pair list,
 * under eb_key names instead of ext_key ones. The later tests cover what a builder still shares
 * with its bean and how a repeated key is treated.
 */
#include "sdk/sdk_statics_bean.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "sdk/sdk_const.h"

namespace Sdk {
namespace {

// The builder's argument goes in front of ebk1 and shows only when ebk1 is set: "A" with "ji_card"
// gives "Aji_card", while "B" alone gives an empty text. An unset tag is left out together with
// its key.
TEST(SdkStaticsBean, AdvertisementText) {
  struct Case {
    const char* name;
    SdkStaticsBean bean;
    const char* text;
  };
  const Case cases[] = {
      {"nothing set", SdkStaticsBean::Builder().Build(), ""},
      {"splash tag", SdkStaticsBean::Builder().SetEbk1(SdkConst::STATICS_FULL_OPEN).Build(),
       "ext_key1,fl_open#"},
      {"prefix before ebk1", SdkStaticsBean::Builder("A").SetEbk1("ji_card").Build(),
       "ext_key1,Aji_card#"},
      {"prefix alone is not written", SdkStaticsBean::Builder("B").Build(), ""},
      {"both tags", SdkStaticsBean::Builder().SetEbk1("x").SetEbk2("y").Build(),
       "ext_key1,x#ext_key2,y#"},
      {"ebk2 alone", SdkStaticsBean::Builder().SetEbk2("y").Build(), "ext_key2,y#"},
      {"pairs in insertion order",
       SdkStaticsBean::Builder().SetEbk1("t").putParam("z", "1").putParam("a", "2").Build(),
       "ext_key1,t#z,1#a,2#"},
      {"nothing escaped", SdkStaticsBean::Builder().SetEbk1("a,b#c").putParam("k#", ",v").Build(),
       "ext_key1,a,b#c#k#,,v#"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.bean.Convert2String(), c.text) << c.name;
}

TEST(SdkStaticsBean, StatisticsText) {
  // Put in as b, then a, so that a sorted output would fail the row that uses it.
  StringPairs pairs = {{"b", "2"}, {"a", "1"}};
  StringPairs empty;
  struct Case {
    const char* ebk1;
    const char* ebk2;
    const StringPairs* dictionary;
    const char* text;
  };
  const Case cases[] = {
      {"", "", nullptr, ""},
      {"", "", &empty, ""},
      {"3", "4", nullptr, "eb_key1,3#eb_key2,4#"},
      {"3", "", nullptr, "eb_key1,3#"},
      {"", "4", nullptr, "eb_key2,4#"},
      {"x", "", &pairs, "eb_key1,x#b,2#a,1#"},
      {"a#b", "c,d", nullptr, "eb_key1,a#b#eb_key2,c,d#"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SdkStaticsBean::Convert2StaticsString(c.ebk1, c.ebk2, c.dictionary), c.text)
        << c.ebk1 << "|" << c.ebk2;
  }
}

TEST(SdkStaticsBean, BeanSharesTheBuildersPairs) {
  SdkStaticsBean::Builder builder;
  builder.SetEbk1("t");
  SdkStaticsBean bean = builder.Build();
  builder.putParam("k", "v");
  builder.SetEbk1("changed");
  // Texts are copied at Build, the pair list is not.
  EXPECT_EQ(bean.Convert2String(), "ext_key1,t#k,v#");
  EXPECT_EQ(bean.GetEbk1(), "t");
  ASSERT_EQ(bean.GetDictionary().size(), 1u);
}

TEST(SdkStaticsBean, DuplicateParamIsRefusedAndLogged) {
  // No fixture manages the log here, so the test switches capture and stderr itself and puts both
  // back before its checks.
  engine::Log::SetStderrEnabled(false);
  engine::Log::Capture(true);
  auto bean = SdkStaticsBean::Builder().putParam("k", "1").putParam("k", "2").Build();
  std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
  // The first value stays: the second putParam for "k" changes nothing in the bean.
  EXPECT_EQ(bean.Convert2String(), "k,1#");
  EXPECT_NE(log.find("duplicate param key 'k'"), std::string::npos) << log;
}

}  // namespace
}  // namespace Sdk
