// The rating prompt as a player meets it: shown after a round is left for
// home or by the task window, its stars, its main button leading to the
// store or the contact page, its close, and the lifetime cap.
#include <string>

#include "data/records/data_mgr.h"
#include "framework/utils/date_tool.h"
#include "game/rate/rate_util.h"
#include "game/rate/star_com.h"
#include "game/round/game_page.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/test_driver.h"
#include "support/app/windows_test.h"

namespace settingstest {

using testsupport::LinkSdk;
using testsupport::WindowsTest;

namespace {

using UI::Rate::StarCom;

constexpr const char* kPrompt = "rateWindow";

// Builds the path that the test driver looks up, so "star/star3" becomes "rateWindow/star/star3".
std::string Path(const std::string& child) { return std::string(kPrompt) + "/" + child; }

class RateWindowTest : public WindowsTest {
 protected:
  // ShowRate applies its own gate and may show nothing, so callers must first bring the record and
  // the device clock into a state that allows a prompt. The place name comes back as the middle
  // part of the statistic keys, as in "rate_show:task:". A failed assertion here leaves only this
  // helper; the calling test goes on.
  void Prompt(const char* where = "task") {
    Util::RateUtil::ShowRate(where);
    Run(0.5);
    ASSERT_TRUE(WindowShown(kPrompt));
  }
  // The stars lit, as a row of 1 and 0.
  static std::string Lit() {
    // A star with an image other than the two known ones adds "?", and one that is not found as a
    // loader makes the whole result "missing", so neither can pass for an unlit star.
    std::string row;
    for (int k = 1; k <= 5; ++k) {
      auto* star = dynamic_cast<gui::Loader*>(gui::TestDriver::Find(Path("star/star" + std::to_string(k))));
      if (!star) return "missing";
      row += star->url() == StarCom::URL_STAR ? "1" : star->url() == StarCom::URL_STAR_GRAY ? "0" : "?";
    }
    return row;
  }
  static Data::RateData& Rate() { return *Data::DataMgr::Instance().RateData; }
};

TEST_F(RateWindowTest, TheStarImagesAreAddressedByTheirIds) {
  // Lit compares each loader's url() with these constants as they stand, while this check ties the
  // id form to the named images in the package.
  StartWith();
  EXPECT_EQ(gui::Package::NormalizeURL(StarCom::URL_STAR_GRAY), "ui://rate/starGray");
  EXPECT_EQ(gui::Package::NormalizeURL(StarCom::URL_STAR), "ui://rate/starLit");
  Prompt();
  auto* star = dynamic_cast<gui::Loader*>(gui::TestDriver::Find(Path("star/star1")));
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->hasImage()) << "the id-form URL shows its image";
  EXPECT_NE(dynamic_cast<StarCom*>(gui::TestDriver::Find(Path("star"))), nullptr) << "bound at the main scene's start";
}

TEST_F(RateWindowTest, ShowingCountsThePromptAndSendsItsStatistic) {
  StartWith();
  // Read before the prompt, because the record must hold exactly this time, to the millisecond.
  const int64_t now = Tavel::DateTool::GetCurTimeStamp();
  Prompt("task");
  EXPECT_EQ(LinkSdk::Count("rate_show:task:"), 1);
  EXPECT_EQ(Rate().showCount, 1);
  EXPECT_EQ(Rate().lastShowTime, now) << "the device clock when it showed";
  EXPECT_EQ(Page(kPrompt, "status"), 0);
  EXPECT_EQ(Lit(), "00000");
  Shot("rate_prompt");
}

TEST_F(RateWindowTest, FewerThanFiveStarsLeadToTheContactPage) {
  StartWith();
  const struct {
    int stars;
    const char* lit;
  } cases[] = {{1, "10000"}, {2, "11000"}, {3, "11100"}, {4, "11110"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    // A fresh player each time, so the lifetime cap stays out of the way.
    Rate().showCount = 0;
    // Zero reads as never shown, so the one-minute interval does not hold back the next pass.
    Rate().lastShowTime = 0;
    // Clearing the counters lets each pass expect exactly one statistic and one contact page.
    LinkSdk::Clear();
    Prompt();
    ASSERT_TRUE(Click(Path("star/star" + std::to_string(c.stars))));
    EXPECT_EQ(Lit(), c.lit);
    // The status page follows the choice: 0 with no star, 2 for one to four stars, 1 for five.
    EXPECT_EQ(Page(kPrompt, "status"), 2);
    EXPECT_EQ(LinkSdk::Count("rate_rate:task:" + std::to_string(c.stars)), 1);
    if (c.stars == 3) Shot("rate_three_stars");
    ASSERT_TRUE(Click(Path("btn")));
    Run(0.5);
    EXPECT_EQ(LinkSdk::Count("rate_contact:task:"), 1);
    EXPECT_EQ(LinkSdk::Count("rate_go:task:"), 0);
    EXPECT_EQ(LinkSdk::emailPages, 1);
    EXPECT_EQ(LinkSdk::storePages, 0);
    // Only the way to the store marks the player as having rated; after the contact page a later
    // prompt stays possible.
    EXPECT_FALSE(Rate().hasRate);
    EXPECT_FALSE(WindowShown(kPrompt));
  }
}

TEST_F(RateWindowTest, FiveStarsLeadToTheStoreAndEndThePromptsForGood) {
  StartWith();
  Prompt("game");
  // A first choice of two stars is replaced by the later five, so the last click before the main
  // button decides where it leads.
  ASSERT_TRUE(Click(Path("star/star2")));
  ASSERT_TRUE(Click(Path("star/star5")));
  EXPECT_EQ(Lit(), "11111");
  EXPECT_EQ(Page(kPrompt, "status"), 1);
  Shot("rate_five_stars");
  ASSERT_TRUE(Click(Path("btn")));
  Run(0.5);
  EXPECT_EQ(LinkSdk::Count("rate_go:game:"), 1);
  EXPECT_EQ(LinkSdk::storePages, 1);
  EXPECT_EQ(LinkSdk::emailPages, 0);
  EXPECT_TRUE(Rate().hasRate);
  // Reads the stored text instead of the record in memory, which would be true even if nothing had
  // been saved.
  EXPECT_NE(prefs::PlayerPrefs::GetString("PlayerPrefs_Persist_Data_RateData", "").find("\"hasRate\":true"),
            std::string::npos)
      << "stored at once";
  EXPECT_FALSE(WindowShown(kPrompt));
  // An hour is well past the one-minute interval and only one prompt of three has been used, so
  // hasRate alone can refuse the next one.
  clock_.MoveDeviceTime(3'600'000);
  Util::RateUtil::ShowRate("game");
  Run(0.5);
  EXPECT_FALSE(WindowShown(kPrompt)) << "never again";
}

TEST_F(RateWindowTest, TheCloseSaysWhetherAStarWasChosen) {
  StartWith();
  Prompt();
  ASSERT_TRUE(Click(Path("close")));
  Run(0.5);
  EXPECT_EQ(LinkSdk::Count("rate_close:task:false"), 1);
  EXPECT_FALSE(WindowShown(kPrompt));
  EXPECT_EQ(LinkSdk::Pages(), 0);

  // Two minutes clear the one-minute interval, without which the next Prompt would fail.
  clock_.MoveDeviceTime(120'000);
  Prompt();
  ASSERT_TRUE(Click(Path("star/star4")));
  ASSERT_TRUE(Click(Path("close")));
  Run(0.5);
  EXPECT_EQ(LinkSdk::Count("rate_close:task:true"), 1);
  EXPECT_EQ(LinkSdk::Pages(), 0);

  // One star is a star chosen too.
  clock_.MoveDeviceTime(120'000);
  // This is the third prompt for the same player, the last that the cap of three allows.
  Prompt();
  ASSERT_TRUE(Click(Path("star/star1")));
  ASSERT_TRUE(Click(Path("close")));
  Run(0.5);
  // The counters are not cleared within this test, so the closes with four stars and with one star
  // add up to two.
  EXPECT_EQ(LinkSdk::Count("rate_close:task:true"), 2);
  EXPECT_EQ(LinkSdk::Count("rate_close:task:false"), 1);
}

TEST_F(RateWindowTest, TheMainButtonWithoutAStarOnlyCloses) {
  StartWith();
  Prompt();
  ASSERT_TRUE(Click(Path("btn")));
  Run(0.5);
  EXPECT_FALSE(WindowShown(kPrompt));
  // Neither the store nor the contact page was opened.
  EXPECT_EQ(LinkSdk::Pages(), 0);
  EXPECT_FALSE(Rate().hasRate);
}

TEST_F(RateWindowTest, AfterRatingTheStarsTakeNoChoice) {
  StartWith();
  Prompt();
  // Set only once the window is open, since a rated player would not get the prompt at all.
  Rate().hasRate = true;  // rated meanwhile
  // The click itself still lands, so the checks below show that the window ignored it.
  ASSERT_TRUE(Click(Path("star/star5")));
  EXPECT_EQ(Lit(), "00000");
  EXPECT_EQ(Page(kPrompt, "status"), 0);
  EXPECT_EQ(LinkSdk::Count("rate_rate:task:5"), 0);
}

TEST_F(RateWindowTest, OffTheDeviceThreePromptsAtLeastAMinuteApart) {
  StartWith();
  for (int shown = 1; shown <= 3; ++shown) {
    Prompt();
    EXPECT_EQ(Rate().showCount, shown);
    ASSERT_TRUE(Click(Path("close")));
    Run(0.5);
    // Hardly any time has passed since the prompt, which makes 0 whole minutes against the 1
    // needed.
    Util::RateUtil::ShowRate("task");
    Run(0.5);
    EXPECT_FALSE(WindowShown(kPrompt)) << "too soon after prompt " << shown;
    // 61 seconds count as one whole minute, just enough for the next pass.
    clock_.MoveDeviceTime(61'000);
  }
  // The last pass also moved the clock on by 61 seconds, so the interval is met and only the cap
  // of three can refuse here.
  Util::RateUtil::ShowRate("task");
  Run(0.5);
  EXPECT_FALSE(WindowShown(kPrompt)) << "no fourth prompt";
  EXPECT_EQ(Rate().showCount, 3);
}

TEST_F(RateWindowTest, ARoundLeftForHomeAsksForARating) {
  StartWith();
  SkipTutorial();
  ASSERT_TRUE(PressPlay());
  Run(0.5);
  ASSERT_NE(script()->gamePage(), nullptr);
  // The test does not call ShowRate itself: the prompt has to come from the game's own handling of
  // the exit, with "game" as its place.
  script()->gamePage()->ExitGame(0, 0, false);
  Run(1.0);
  EXPECT_TRUE(WindowShown(kPrompt));
  EXPECT_EQ(LinkSdk::Count("rate_show:game:"), 1);
}

}  // namespace
}  // namespace settingstest
