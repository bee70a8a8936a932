// The instructions page: opened from the home page at the general rules,
// scrolled (animated) to the section each opener asks for, with the prize
// games' odds while the prize activity is on.
#include <algorithm>
#include <string>
#include <vector>

#include "data/settings/cash_prize_tables.h"
#include "game/game_imports.h"
#include "game/settings/gam_instructions_window.h"
#include "platform/engine/application.h"
#include "platform/render/text.h"
#include "platform/ui/list.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/text_field.h"
#include "prize/real_mgr.h"
#include "support/app/windows_test.h"

namespace settingstest {

using testsupport::WindowsTest;

namespace {

using UI::Game::Window::GamInstructionsWindow;
using UI::Game::Window::RuleIndex;

// Opens the instructions page, by the home page's help button or directly at a section, and reads
// the section map, the scroll position and the texts from the live component tree. The usual order
// is StartWith, then PrizeActivity, then opening the page, because the number of sections follows
// the prize switch. Component paths are built on this name, which is also what WindowShown is
// asked for. The last test needs no running app and checks the percent format alone.
constexpr const char* kPage = "GamInstructionsDialog";

class GamInstructionsTest : public WindowsTest {
 protected:
  // Looks the window up anew on each call, so it follows the page through closing and reopening.
  // The result is null when the top window is of another type.
  static GamInstructionsWindow* Page() {
    return dynamic_cast<GamInstructionsWindow*>(gui::Root::Instance()->TopWindow());
  }
  static gui::List* Scroll() { return dynamic_cast<gui::List*>(gui::TestDriver::Find(std::string(kPage) + "/list")); }
  // The scroll the page comes to rest at for a section.
  static float RestFor(const gui::Component* section) {
    // The list cannot scroll past its end, so a section near the bottom rests lower in the view.
    // With a section at 900 and a maximum scroll of 700, the page stops at 700.
    return std::min(section->y(), Scroll()->maxScrollY());
  }
  // The prize activity's switch as the page reads it (after the modules
  // are installed).
  void PrizeActivity(bool on) {
    // The value is captured by copy because the installed function is called after this method has
    // returned.
    UI::Game::Imports().PrizeIsFunOpen.Install([on] { return on; });
  }
};

TEST_F(GamInstructionsTest, TheHomePagesHelpOpensTheGeneralRulesAtTheTop) {
  StartWith();
  PrizeActivity(false);
  ASSERT_TRUE(Click("main/home/help_btn"));
  Run(0.5);
  ASSERT_TRUE(WindowShown(kPage));
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->sections().size(), 2u) << "the prize activity is off";
  EXPECT_FLOAT_EQ(Scroll()->scrollY(), 0);
  auto* text = dynamic_cast<gui::TextField*>(gui::TestDriver::Find(std::string(kPage) + "/list/holder/ruleList/Rule_Common/text1"));
  ASSERT_NE(text, nullptr);
  // The closing bracket is part of the search, so "from 100)" would not pass for "from 10)". The
  // same holds for the cent amount below.
  EXPECT_NE(text->text().find("from 10)"), std::string::npos) << text->text();
  EXPECT_NE(text->text().find("$0.01)"), std::string::npos) << text->text();
  Shot("instructions_common");
  ASSERT_TRUE(Click(std::string(kPage) + "/topBar/closeBtn"));
  Run(0.5);
  EXPECT_FALSE(WindowShown(kPage));
}

TEST_F(GamInstructionsTest, ThePageKeepsToTheScreensSize) {
  StartWith();
  PrizeActivity(false);
  GamInstructionsWindow::Open(RuleIndex::GAME_COMMON);
  Run(0.5);
  GamInstructionsWindow* page = Page();
  ASSERT_NE(page, nullptr);
  gui::Root* root = gui::Root::Instance();
  const float w = root->width(), h = root->height();
  EXPECT_FLOAT_EQ(page->contentPane()->width(), w);
  EXPECT_FLOAT_EQ(page->contentPane()->height(), h);
  // Only the height changes, and the root is expected to grow by exactly these 160 pixels with its
  // width unchanged.
  engine::Screen::SetSize(static_cast<int>(w), static_cast<int>(h) + 160);  // a taller screen
  Run(0.1);
  EXPECT_FLOAT_EQ(root->height(), h + 160);
  EXPECT_FLOAT_EQ(page->contentPane()->height(), h + 160);
  EXPECT_FLOAT_EQ(page->contentPane()->width(), w);
  // Going back to the first size checks that the page also shrinks, and it undoes the change to
  // the static screen size.
  engine::Screen::SetSize(static_cast<int>(w), static_cast<int>(h));
  Run(0.1);
  EXPECT_FLOAT_EQ(page->contentPane()->height(), h);
}

TEST_F(GamInstructionsTest, EachSectionIsScrolledToWithAnAnimation) {
  StartWith();
  PrizeActivity(true);
  // Each pass opens a new page and closes it again, so each scroll starts from 0. The general
  // rules come last as the case where nothing has to move.
  for (RuleIndex index : {RuleIndex::GAME_SLOT, RuleIndex::REAL_LUCKY, RuleIndex::REAL_BUBBLE, RuleIndex::REAL_SPIN,
                          RuleIndex::GAME_COMMON}) {
    SCOPED_TRACE(static_cast<int>(index));
    GamInstructionsWindow::Open(index);
    GamInstructionsWindow* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->sections().size(), 5u);
    const float rest = RestFor(page->sections().at(index));
    // No frame has run since the page opened, so a page that jumped straight to its section would
    // already show a scroll here.
    EXPECT_FLOAT_EQ(Scroll()->scrollY(), 0) << "it scrolls, it does not jump";
    // Two frames are enough for the animation to have begun but not to have ended, so the scroll
    // must lie strictly between 0 and its rest.
    clock_.Step();
    clock_.Step();
    // A section at the very top has a rest of 0, and no scroll could be both above 0 and below it.
    if (rest > 0) {
      EXPECT_GT(Scroll()->scrollY(), 0);
      EXPECT_LT(Scroll()->scrollY(), rest);
    }
    Run(1.5);
    EXPECT_FLOAT_EQ(Scroll()->scrollY(), rest);
    // Without this check a section lying at 0 would pass the scroll checks above without anything
    // having moved.
    if (index != RuleIndex::GAME_COMMON) {
      EXPECT_GT(rest, 0);
    }
    Shot("instructions_" + std::to_string(static_cast<int>(index)));
    ASSERT_TRUE(Click(std::string(kPage) + "/topBar/closeBtn"));
    Run(0.5);
    EXPECT_FALSE(WindowShown(kPage));
  }
}

TEST_F(GamInstructionsTest, WithThePrizeActivityOffAPrizeSectionLeavesThePageAtTheTop) {
  StartWith();
  PrizeActivity(false);
  GamInstructionsWindow::Open(RuleIndex::REAL_SPIN);
  ASSERT_NE(Page(), nullptr);
  // This is as long as the animated scrolls are given, so a scroll that started late would show as
  // well.
  Run(1.5);
  EXPECT_EQ(Page()->sections().size(), 2u);
  EXPECT_EQ(Page()->sections().count(RuleIndex::REAL_SPIN), 0u);
  EXPECT_FLOAT_EQ(Scroll()->scrollY(), 0);
  // Find also returns hidden components, so null means that the section is not in the tree at all.
  EXPECT_EQ(gui::TestDriver::Find(std::string(kPage) + "/list/holder/ruleList/Rule_LuckySpin"), nullptr);
}

TEST_F(GamInstructionsTest, ThePrizeSectionsShowTheElevenPrizesWithTheirOdds) {
  StartWith();
  PrizeActivity(true);
  GamInstructionsWindow::Open(RuleIndex::REAL_LUCKY);
  Run(1.5);
  // "first" is the odds column in title2 and "second" the one in title3. An empty "second" marks a
  // game with a single odds column, whose title3 is not looked at.
  struct Section {
    const char* item;
    std::vector<std::string> first, second;
  };
  const Section sections[] = {
      {"Rule_LuckyPackage", {"7%", "12%", "9%", "3%", "4%", "13%", "4%", "2%", "13%", "12%", "21%"}, {}},
      {"Rule_PuzzleBubbles",
       {"1.7%", "8.9%", "3.2%", "5.2%", "5.1%", "11.3%", "6.5%", "3.9%", "12%", "16%", "26%"},
       {}},
      {"Rule_LuckySpin",
       {"3.1%", "5.1%", "3.2%", "6.3%", "6%", "11.3%", "8%", "4%", "13%", "17%", "23%"},
       {"5.2%", "3.7%", "2.3%", "3.5%", "7.3%", "15%", "15%", "4%", "10%", "13%", "21%"}},
  };
  for (const Section& s : sections) {
    SCOPED_TRACE(s.item);
    const std::string list = std::string(kPage) + "/list/holder/ruleList/" + s.item + "/list";
    auto* rows = dynamic_cast<gui::List*>(gui::TestDriver::Find(list));
    ASSERT_NE(rows, nullptr);
    // The count must hold before the loop, which reads eleven rows and indexes the expected odds
    // from 0 to 10.
    ASSERT_EQ(rows->numChildren(), 11);
    for (int i = 0; i < 11; ++i) {
      auto* row = dynamic_cast<gui::Component*>(rows->GetChildAt(i));
      ASSERT_NE(row, nullptr);
      // Rows alternate between two colours: rows 0, 2 and so on to 10 show page "1", and the odd
      // rows show page "2".
      EXPECT_EQ(row->FindController("color")->selectedPage(), i % 2 == 0 ? "1" : "2") << i;
      // Prize ids start at 1 and rows at 0, so row 0 belongs to prize 1 and row 10 to prize 11.
      const AppSettings::RewardSetting* prize = AppSettings::RewardSettings::Get(i + 1);
      ASSERT_NE(prize, nullptr);
      const std::string name = row->GetChild("title1")->text();
      EXPECT_FALSE(name.empty()) << i;
      EXPECT_EQ(name.find('\n'), std::string::npos) << "one line: " << name;
      EXPECT_EQ(row->GetChild("title2")->text(), s.first[i]) << i;
      if (!s.second.empty()) {
        EXPECT_EQ(row->GetChild("title3")->text(), s.second[i]) << i;
      }
    }
    // The section holds its whole list.
    auto* section = dynamic_cast<gui::Component*>(rows->parent());
    // The list's y is relative to the section, so y plus height is its lower edge there. A shorter
    // section would let the list run into whatever follows it.
    EXPECT_GE(section->height(), rows->y() + rows->height());
  }
}

// The spin's two odds columns are headed alike: one size, neither shrunk.
TEST_F(GamInstructionsTest, TheSpinsColumnHeadsAreDrawnAtOneSize) {
  StartWith();
  PrizeActivity(true);
  GamInstructionsWindow::Open(RuleIndex::REAL_SPIN);
  Run(1.5);
  const std::string section = std::string(kPage) + "/list/holder/ruleList/Rule_LuckySpin/";
  float sizes[2] = {0, 0};
  int i = 0;
  for (const char* head : {"h2", "h3"}) {
    auto* text = dynamic_cast<gui::TextField*>(gui::TestDriver::Find(section + head));
    ASSERT_NE(text, nullptr) << head;
    render::TextStyle style;
    style.size = text->fontSize();
    style.bold = text->bold();
    // A field set to shrink may draw its text smaller than its font size, so the size that fits
    // the box is worked out. Other fields draw at the font size itself.
    sizes[i++] = text->autoSize() == gui::AutoSize::Shrink
                     ? render::FitSize(text->text(), style, text->width(), text->height())
                     : style.size;
    // The index has already moved on, so i - 1 is the size just stored. The width is measured at
    // the size really drawn.
    style.size = sizes[i - 1];
    EXPECT_LE(render::MeasureText(text->text(), style).width, text->width()) << head << " fits its column";
  }
  EXPECT_FLOAT_EQ(sizes[0], sizes[1]) << "\"Prize slot\" and \"Random slot\"";
  // Equal sizes alone would also pass if both heads had shrunk to something unreadable, hence the
  // lower bound.
  EXPECT_GE(sizes[1], 20);
}

// Unlike the other tests, this one leaves the switch to the prize module and waits until it reads
// as on before opening the page.
TEST_F(GamInstructionsTest, WithThePrizeModulesSwitchOnThePrizesAreNamedAsTheModuleNamesThem) {
  StartWith();
  // The desktop SDK's fixed prize content turns the activity on.
  ASSERT_TRUE(clock_.RunUntil([] { return UI::Game::Imports().PrizeIsFunOpen(); }, 5));
  ASSERT_TRUE(Click("main/home/help_btn"));
  Run(0.5);
  ASSERT_NE(Page(), nullptr);
  ASSERT_EQ(Page()->sections().size(), 5u);
  const auto& prizes = Real::RealMgr::Instance().GetPrizeInfos();
  auto* rows = dynamic_cast<gui::List*>(
      gui::TestDriver::Find(std::string(kPage) + "/list/holder/ruleList/Rule_LuckySpin/list"));
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->numChildren(), 11);
  for (int i = 0; i < 11; ++i) {
    ASSERT_EQ(prizes.count(i + 1), 1u) << i + 1;
    std::string name = prizes.at(i + 1)->name;
    // A module name may hold a line break, which the page shows as a space to keep the row on one
    // line.
    std::replace(name.begin(), name.end(), '\n', ' ');
    EXPECT_EQ(rows->GetChildAt(i)->asComponent()->GetChild("title1")->text(), name) << i + 1;
  }
  Shot("instructions_prize_on");
}

TEST(GamInstructionsFormat, PercentsKeepAtMostThreeDecimalsAndNoTrailingZeros) {
  // Values are rounded to three decimals before zeros are cut: 0.1234 gives 0.123, and 0.0004
  // gives 0.000 and so "0%". Zeros are cut only after the decimal point, so 100 stays "100%".
  const std::pair<double, const char*> cases[] = {
      {7, "7%"}, {1.7, "1.7%"}, {11.3, "11.3%"}, {0, "0%"}, {100, "100%"}, {0.1234, "0.123%"}, {2.0005, "2.001%"},
      {0.0004, "0%"}, {12.50, "12.5%"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GamInstructionsWindow::FormatPercent(value), text) << value;
}

}  // namespace
}  // namespace settingstest
