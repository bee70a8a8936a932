// How the prize windows are laid out: the progress bars fill their own
// track and sit centred, the pre-activity window's sentence reads right at
// every start threshold, and a prize name breaks only when one line is too
// long for the row.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/records/data_mgr.h"
#include "platform/render/text.h"
#include "platform/ui/component.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/text_field.h"
#include "prize/ui/prize_ui_fixture.h"
#include "prize/ui/real_dialog_fty.h"

namespace prizeui {
namespace {

using Real::ui::RealDialogFty;

constexpr const char* kList = "RealMainDialog/mainLoader/MainContent/containerList/body/prizeGroup/list";

// The bar at path: its track and title as wide as it, its fill inside the
// track, and the bar in the middle of the window.
void ExpectBarFitsItsTrack(const std::string& path, float windowWidth) {
  SCOPED_TRACE(path);
  auto* bar = dynamic_cast<gui::Component*>(gui::TestDriver::Find(path));
  ASSERT_NE(bar, nullptr);
  gui::Object* track = bar->FindChild("track");
  gui::Object* fill = bar->FindChild("bar");
  gui::Object* title = bar->FindChild("title");
  ASSERT_TRUE(track && fill && title);
  EXPECT_FLOAT_EQ(track->x(), 0);
  EXPECT_FLOAT_EQ(track->width(), bar->width());
  EXPECT_FLOAT_EQ(title->width(), bar->width()) << "the value is centred on the track";
  EXPECT_LE(fill->x() + fill->width(), track->x() + track->width() - fill->x()) << "the fill runs past its track";
  EXPECT_NEAR(bar->x() + bar->width() / 2, windowWidth / 2, 0.5) << "off centre";
}

TEST_F(PrizeUiTest, TheBarsFillTheirTrackAndSitCentred) {
  Save().saveCondition = 3;
  Data::DataMgr::Instance().Reward->dollar = 499900;  // $49.99 of $50
  RealDialogFty::OpenRealForeshowDialog();
  Run(0.3);
  ExpectBarFitsItsTrack("RealForeshowDialog/bar", Find("RealForeshowDialog")->width());
  Shot("foreshow_nearly_full");
  ASSERT_TRUE(Click("RealForeshowDialog/m_btnClose"));
  Run(0.3);

  Save().rewardDatas[9] = 29.9f;  // the headphones need 30 chips
  RealDialogFty::OpenPrizeInfoDialog(9);
  Run(0.3);
  ExpectBarFitsItsTrack("RealPrizeInfoDialog/bar", Find("RealPrizeInfoDialog")->width());
  Shot("prize_info_nearly_full");
}

TEST_F(PrizeUiTest, ThePreActivitySentenceReadsRightAtEveryThreshold) {
  for (const auto& [condition, count] : {std::pair{1, "0"}, std::pair{2, "30"}, std::pair{3, "50"}}) {
    SCOPED_TRACE(condition);
    Save().saveCondition = condition;
    Data::DataMgr::Instance().Reward->dollar = 0;
    RealDialogFty::OpenRealForeshowDialog();
    Run(0.3);
    const std::string title = Text("RealForeshowDialog/title");
    EXPECT_NE(title.find(std::string("$") + count + " "), std::string::npos) << title;
    // With no threshold there is nothing to reach: the sentence must not
    // ask for it.
    EXPECT_EQ(title.find("Reach"), std::string::npos) << title;
    if (condition == 1) {
      EXPECT_EQ(Text("RealForeshowDialog/bar/title"), "0/0");
      Shot("foreshow_no_threshold");
    }
    ASSERT_TRUE(Click("RealForeshowDialog/m_btnClose"));
    Run(0.3);
  }
}

TEST_F(PrizeUiTest, APrizeNameBreaksOnlyWhenOneLineIsTooLongForItsRow) {
  RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  int rows = 0;
  for (int id = 1;; ++id) {
    auto* title = dynamic_cast<gui::TextField*>(Find(std::string(kList) + "/prize" + std::to_string(id) + "/title"));
    if (!title) break;
    ++rows;
    std::string oneLine = title->text();
    const bool broken = oneLine.find('\n') != std::string::npos;
    for (char& c : oneLine)
      if (c == '\n') c = ' ';
    render::TextStyle style;
    style.size = title->fontSize();
    style.bold = title->bold();
    const bool fits = render::MeasureText(oneLine, style).width <= title->width();
    EXPECT_EQ(broken, !fits) << oneLine;
  }
  EXPECT_EQ(rows, 11);
}

}  // namespace
}  // namespace prizeui
