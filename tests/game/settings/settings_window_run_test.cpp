// The settings window from the top bar: its switches take effect and are
// stored at once, its links leave through the SDK, its cash-out entry and
// the bingo-pattern rules.
#include <functional>
#include <string>

#include "data/records/data_mgr.h"
#include "game/rate/rate_util.h"
#include "game/util/vibrate_util.h"
#include "platform/audio/haptics.h"
#include "platform/audio/music.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/config.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/root.h"
#include "platform/ui/theme.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/app/windows_test.h"

namespace settingstest {

using testsupport::LinkSdk;
using testsupport::WindowsTest;

namespace {

// Works the settings window by clicks and compares what the window shows with what really
// happened: the music and haptics, the stored record, and the pages the SDK was asked to open.
// Tests call StartWith first and then OpenSettings, which goes through the top bar's icon. On the
// two switches page 0 means on and page 1 means off. The last tests go beyond the settings
// themselves, to the drawing of the bingo patterns and to how windows sit over the modal layer.
constexpr const char* kWindow = "settingsWindow";

std::string Path(const std::string& child) { return std::string(kWindow) + "/" + child; }

// The settings record as stored now.
std::string StoredConfig() {
  // Reads the raw stored text and not the record in memory, so a match proves that the change was
  // written out. With nothing stored the text is empty and the searches for a field fail.
  return prefs::PlayerPrefs::GetString("PlayerPrefs_Persist_Data_GameConfigData", "");
}

class SettingsWindowTest : public WindowsTest {
 protected:
  // A fatal assertion returns from the function it stands in, so a failure in here ends this
  // helper and not the calling test. It also requires the helper to return void.
  void OpenSettings() {
    ASSERT_TRUE(Click("setting_icon"));
    Run(0.5);
    ASSERT_TRUE(WindowShown(kWindow));
  }
};

TEST_F(SettingsWindowTest, TheTopBarOpensItWithTheStoredSwitchesAndTheCashOutEntry) {
  StartWith();
  OpenSettings();
  EXPECT_EQ(LinkSdk::Count("c_index:setting:"), 1);
  EXPECT_EQ(Page(kWindow, "withdrawStatus"), 0) << "earning is on off the device";
  EXPECT_TRUE(Find(Path("withdraw"))->IsShownInHierarchy());
  EXPECT_EQ(Page(Path("sound/sound_switch"), "switch"), 0);
  EXPECT_EQ(Page(Path("vibrations/vibrate_switch"), "switch"), 0);
  Shot("settings");
  ASSERT_TRUE(Click(Path("close")));
  Run(0.5);
  EXPECT_FALSE(WindowShown(kWindow));
}

TEST_F(SettingsWindowTest, WithEarningOffTheCashOutEntryIsHidden) {
  StartWith(/*onDevice=*/true);  // no "fun_eid" content: earning off
  OpenSettings();
  EXPECT_EQ(Page(kWindow, "withdrawStatus"), 1);
  EXPECT_FALSE(Find(Path("withdraw"))->IsShownInHierarchy());
  // The rows below close the gap and the panel keeps to them.
  EXPECT_FLOAT_EQ(Find(Path("playInsBtn"))->y(), Find(Path("withdraw"))->y());
  auto* window = dynamic_cast<gui::Window*>(Find(kWindow));
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(Find(Path("bg"))->height(), window->contentPane()->height());
  EXPECT_LT(window->contentPane()->height(), 800) << "one row less";
  Shot("settings_earning_off");
}

TEST_F(SettingsWindowTest, SoundOffStopsTheMusicAndTheClicksAndIsStoredAtOnce) {
  StartWith();
  // Without music playing at the start, the check that the switch stops it would prove nothing.
  ASSERT_TRUE(audio::Music::IsPlaying()) << "the main scene's music";
  OpenSettings();
  ASSERT_TRUE(Click(Path("sound")));
  EXPECT_EQ(Page(Path("sound/sound_switch"), "switch"), 1);
  EXPECT_FALSE(audio::Music::IsPlaying());
  EXPECT_FALSE(gui::Config::clickSoundEnabled()) << "the toolkit's own sounds";
  const Data::GameConfigData& config = *Data::DataMgr::Instance().GameConfigData;
  EXPECT_FALSE(config.isOpenSound);
  // This flag is true although the sound has just been turned off, so it does not follow the on or
  // off state, which isOpenSound holds.
  EXPECT_TRUE(config.isClickSoundSwitch);
  // The search text has no space after the colon, so it relies on the record being stored as
  // compact JSON.
  EXPECT_NE(StoredConfig().find("\"isOpenSound\":false"), std::string::npos) << StoredConfig();
  EXPECT_NE(StoredConfig().find("\"isClickSoundSwitch\":true"), std::string::npos) << StoredConfig();
  Shot("settings_sound_off");

  ASSERT_TRUE(Click(Path("sound")));
  EXPECT_EQ(Page(Path("sound/sound_switch"), "switch"), 0);
  EXPECT_TRUE(audio::Music::IsPlaying()) << "on again: the music is back";
  // Playing alone is not enough, since music resumed at a lowered volume would still count as
  // playing.
  EXPECT_FLOAT_EQ(audio::Music::volume(), 1.0f);
  EXPECT_TRUE(gui::Config::clickSoundEnabled());
  EXPECT_NE(StoredConfig().find("\"isOpenSound\":true"), std::string::npos) << StoredConfig();
}

TEST_F(SettingsWindowTest, VibrationOffDropsEveryHapticAndIsStoredAtOnce) {
  StartWith();
  OpenSettings();
  ASSERT_TRUE(Click(Path("vibrations")));
  EXPECT_EQ(Page(Path("vibrations/vibrate_switch"), "switch"), 1);
  EXPECT_NE(StoredConfig().find("\"isOpenVibrate\":false"), std::string::npos) << StoredConfig();
  EXPECT_NE(StoredConfig().find("\"isClickVibrateSwitch\":true"), std::string::npos) << StoredConfig();
  // Counted after the click on the switch, so a request made before or during that click does not
  // matter. The two calls below must then add nothing.
  const int before = audio::Haptics::RequestCount();
  Util::VibrateUtil::VibrateHeavy();
  Util::VibrateUtil::VibrateLight();
  EXPECT_EQ(audio::Haptics::RequestCount(), before);

  ASSERT_TRUE(Click(Path("vibrations")));
  EXPECT_EQ(Page(Path("vibrations/vibrate_switch"), "switch"), 0);
  Util::VibrateUtil::VibrateHeavy();
  // The count still starts from before the switch was turned back on, so exactly one more also
  // shows that this click asked for no haptic of its own.
  EXPECT_EQ(audio::Haptics::RequestCount(), before + 1);
  EXPECT_NE(StoredConfig().find("\"isOpenVibrate\":true"), std::string::npos) << StoredConfig();
}

// The rows build on each other through the stored settings, so their order matters. The first two
// fields say which switches are clicked, not their state. From both on (0, 0), clicking both gives
// 1, 1; clicking sound alone gives 0, 1; clicking both again gives 1, 0.
TEST_F(SettingsWindowTest, TheSwitchesOpenAsStoredInTheNextRun) {
  // Each run flips some switches; the next run opens with each switch as
  // its own setting left it, the two never mixed up.
  const struct {
    bool clickSound, clickVibrate;
    int soundPage, vibratePage;
  } runs[] = {
      {true, true, 1, 1},    // both off
      {true, false, 0, 1},   // sound back on, vibration still off
      {true, true, 1, 0},    // sound off, vibration back on
  };
  StartWith();
  for (const auto& r : runs) {
    SCOPED_TRACE(testing::Message() << "sound page " << r.soundPage << ", vibration page " << r.vibratePage);
    OpenSettings();
    if (r.clickSound) {
      ASSERT_TRUE(Click(Path("sound")));
    }
    if (r.clickVibrate) {
      ASSERT_TRUE(Click(Path("vibrations")));
    }
    // The run ends with the settings window still open, so the switches must have been stored when
    // clicked and not when the window closes.
    Restart();
    StartWith();
    const bool silent = r.soundPage == 1;
    // Checked before the settings are opened, so it is the start of the run that applies the
    // stored switch and not the window.
    EXPECT_EQ(audio::Music::IsPlaying(), !silent) << "a silent player's next run starts silent";
    EXPECT_EQ(gui::Config::clickSoundEnabled(), !silent);
    OpenSettings();
    EXPECT_EQ(Page(Path("sound/sound_switch"), "switch"), r.soundPage);
    EXPECT_EQ(Page(Path("vibrations/vibrate_switch"), "switch"), r.vibratePage);
    // Fetched after the restart, so that it reads the record of the new run.
    const Data::GameConfigData& config = *Data::DataMgr::Instance().GameConfigData;
    EXPECT_EQ(config.isOpenSound, r.soundPage == 0);
    EXPECT_EQ(config.isOpenVibrate, r.vibratePage == 0);
    // The next pass opens the settings from the top bar again, so this window has to go first.
    ASSERT_TRUE(Click(Path("close")));
    Run(0.5);
  }
}

TEST_F(SettingsWindowTest, TheLinksLeaveThroughTheSdkAndTheSettingsStay) {
  StartWith();
  OpenSettings();
  struct Case {
    const char* row;
    // A pointer, because the counter must be read after the click and not when the table is built.
    const int* counter;
  };
  for (const Case& c : {Case{"privacy", &LinkSdk::privacyPages}, Case{"teams_of_use", &LinkSdk::termsPages},
                        Case{"contact_us", &LinkSdk::emailPages}}) {
    // The total is noted before each click. A rise of one, together with the row's own counter at
    // 1, shows that no second page was opened along with it.
    const int pages = LinkSdk::Pages();
    ASSERT_TRUE(Click(Path(c.row)));
    Run(0.2);
    EXPECT_EQ(*c.counter, 1) << c.row;
    EXPECT_EQ(LinkSdk::Pages(), pages + 1) << c.row << " opens that page only";
    EXPECT_TRUE(WindowShown(kWindow)) << c.row;
  }
  EXPECT_EQ(LinkSdk::storePages, 0);
}

TEST_F(SettingsWindowTest, TheCashOutEntryOpensTheScreenOverTheSettings) {
  StartWith();
  OpenSettings();
  ASSERT_TRUE(Click(Path("withdraw")));
  Run(0.5);
  EXPECT_TRUE(WindowShown("withdraw"));
  // The cash-out screen lies on top and the settings stay open beneath it, while the rules entry
  // in the next test replaces them.
  EXPECT_TRUE(WindowShown(kWindow));
}

TEST_F(SettingsWindowTest, TheRulesEntryShowsTheBingoPatternsInstead) {
  StartWith();
  OpenSettings();
  ASSERT_TRUE(Click(Path("playInsBtn")));
  Run(0.5);
  EXPECT_FALSE(WindowShown(kWindow));
  ASSERT_TRUE(WindowShown("playRuleWindow"));
  EXPECT_EQ(LinkSdk::Count("c_index:intro:"), 1);
  EXPECT_EQ(Page("playRuleWindow/base_dialog/dialog_top", "text"), 2) << "the bingo patterns title";
  // The title and the button each have their own "text" controller, and both must be on page 2 for
  // this window.
  EXPECT_EQ(Page("playRuleWindow/base_dialog/dialog_button", "text"), 2) << "the OK caption";
  Shot("play_rules");
  ASSERT_TRUE(Click("playRuleWindow/base_dialog/dialog_button"));
  Run(0.5);
  EXPECT_FALSE(WindowShown("playRuleWindow"));

  // The close button answers the same way.
  OpenSettings();
  // The settings closed when the rules opened, so the second pass has to start from the top bar
  // again.
  ASSERT_TRUE(Click(Path("playInsBtn")));
  Run(0.5);
  ASSERT_TRUE(Click("playRuleWindow/base_dialog/dialog_close"));
  Run(0.5);
  EXPECT_FALSE(WindowShown("playRuleWindow"));
}

// The free centre is daubed from the start: every pattern draws it the same
// way, a daubed cell with its star.
TEST_F(SettingsWindowTest, EveryBingoPatternDrawsTheCentreAlike) {
  StartWith();
  OpenSettings();
  ASSERT_TRUE(Click(Path("playInsBtn")));
  Run(0.5);
  std::string fill, icon;
  for (const char* pattern : {"row", "column", "diagonal", "corners"}) {
    SCOPED_TRACE(pattern);
    auto* card = dynamic_cast<gui::Component*>(gui::TestDriver::Find(std::string("playRuleWindow/") + pattern));
    ASSERT_NE(card, nullptr);
    // Counting rows and columns from 0, cell 2, 2 is the middle of a five-by-five card.
    auto* centre = dynamic_cast<gui::Graph*>(card->FindChild("cell22"));
    ASSERT_NE(centre, nullptr);
    // The daub of the other patterns' lines.
    const std::string centreFill =
        centre->fillColor().rgba() == *gui::Theme::ParseHex("#E91E63") ? "daub" : centre->fillColor().source();
    // What is drawn over the centre cell.
    std::string over;
    // Later children are drawn over earlier ones, so the search starts one place after the centre
    // cell.
    for (int i = card->GetChildIndex(centre) + 1; i < card->numChildren(); ++i) {
      auto* image = dynamic_cast<gui::Image*>(card->GetChildAt(i));
      if (!image || !image->visible()) continue;
      // An image counts when it lies wholly within the cell. For a cell from 40 to 60, an image
      // from 42 to 58 counts, and one from 50 to 66 does not because it sticks out.
      const bool inside = image->x() >= centre->x() && image->y() >= centre->y() &&
                          image->x() + image->width() <= centre->x() + centre->width() &&
                          image->y() + image->height() <= centre->y() + centre->height();
      // Names are joined, so two stars would read "starstar" and fail the check below.
      if (inside) over += image->iconName();
    }
    EXPECT_EQ(centreFill, "daub") << "daubed from the start";
    EXPECT_EQ(over, "star");
    // The first pattern sets the reference that the later ones are compared with.
    if (fill.empty()) {
      fill = centreFill;
      icon = over;
    }
    EXPECT_EQ(centreFill, fill);
    EXPECT_EQ(over, icon);
  }
}

// The windows of these screens open centred over the dimmed modal layer,
// which takes the touches meant for the page below.
TEST_F(SettingsWindowTest, EachWindowOpensCentredOverTheModalLayer) {
  StartWith();
  gui::Root* root = gui::Root::Instance();
  // Each case pairs a window's name with the way to reach it from the home page. The rating window
  // is called up directly, without a click.
  const struct {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {kWindow, [this] { ASSERT_TRUE(Click("setting_icon")); }},
      {"playRuleWindow",
       [this] {
         // The rules window is reached through the settings, which close as it opens, so it is the
         // top window when the checks run.
         ASSERT_TRUE(Click("setting_icon"));
         Run(0.5);
         ASSERT_TRUE(Click(Path("playInsBtn")));
       }},
      {"GamInstructionsDialog", [this] { ASSERT_TRUE(Click("main/home/help_btn")); }},
      {"rateWindow", [] { Util::RateUtil::ShowRate("task"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    Run(0.5);
    ASSERT_TRUE(WindowShown(c.name));
    gui::Window* window = root->TopWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), c.name);
    EXPECT_TRUE(window->modal());
    EXPECT_TRUE(root->modalLayer()->IsShown());
    // One place below the window, the layer covers everything under it without covering the window
    // itself.
    EXPECT_EQ(root->GetChildIndex(root->modalLayer()), root->GetChildIndex(window) - 1) << "right under the window";
    // Centres are compared with a tolerance of one unit, which leaves room for positions rounded
    // to whole units.
    EXPECT_NEAR(window->x() + window->width() / 2, root->width() / 2, 1.0f);
    EXPECT_NEAR(window->y() + window->height() / 2, root->height() / 2, 1.0f);
    // Each window is hidden before the next case, whose first click on the home page would
    // otherwise meet the modal layer. The check below confirms that no modal window is left.
    window->Hide();
    Run(0.5);
    EXPECT_FALSE(root->HasAnyModalWindow());
  }
}

}  // namespace
}  // namespace settingstest
