// Every symbol of the reels shows in its tile, at rest on the payline and
// while the reels run: the screen is rendered as players see it and the
// tile's pixels are read back. Some symbols are package images, others
// package components held by the tile's loader; a blank white tile fails.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/ui/loader.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/logic/slot_machine_model.h"
#include "rewards/slot/slot_col.h"
#include "rewards/slot/slot_fixture.h"
#include "rewards/slot/slot_item.h"
#include "rewards/slot/slot_main.h"
#include "support/shot_image.h"

namespace slotui {
namespace {

constexpr int SymbolCount = Constant::Slot::SymbolCount;
constexpr auto& Texts = Constant::Slot::Texts;

struct Band {
  float top = 0, bottom = 0;
};

class SlotReelSymbolsTest : public SlotTest {
 protected:
  void SetUp() override {
    SlotTest::SetUp();
    ASSERT_NE(MakeMachine(), nullptr);
    Run(0.1);
    // The part of the reel window the shades leave clear.
    gui::Object* top = machine()->FindChildByPath("content/shade_top1");
    gui::Object* bottom = machine()->FindChildByPath("content/shade_bottom1");
    ASSERT_TRUE(top && bottom);
    clear_ = {top->LocalToRoot({0, top->height()}).y, bottom->LocalToRoot({0, 0}).y};
  }

  // Renders the screen and reads it back.
  std::unique_ptr<testsupport::Image> Capture(const std::string& name) {
    return std::make_unique<testsupport::Image>(Shot("reels/" + name));
  }

  // The loader's box on the root, cut to the clear band.
  gui::Rect VisibleTile(const UI::Slot::SlotItem* item) const {
    const auto* loader = item->GetChildAs<gui::Loader>("item_loader");
    if (!loader) return {};
    const gui::Vec2 a = loader->LocalToRoot({0, 0});
    const gui::Vec2 b = loader->LocalToRoot({loader->width(), loader->height()});
    const float y0 = std::max(a.y, clear_.top), y1 = std::min(b.y, clear_.bottom);
    return {a.x, y0, b.x - a.x, std::max(0.0f, y1 - y0)};
  }

  // The share of the box's pixels that are drawn on (not the tile's white).
  static double DrawnShare(const testsupport::Image& img, gui::Rect r) {
    int drawn = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        const testsupport::Pixel p = img.At(x, y);
        ++all;
        if (std::min({p.r, p.g, p.b}) < 200) ++drawn;
      }
    }
    return all ? static_cast<double>(drawn) / all : 0;
  }

  Band clear_;
};

constexpr double kMinDrawn = 0.05;

TEST_F(SlotReelSymbolsTest, EachReelRestsOnEachSymbolAndShowsIt) {
  for (int k = 0; k < SymbolCount; ++k) {
    // Over the eight spins every reel rests once on every symbol.
    const std::string t[3] = {std::string(Texts[k]), std::string(Texts[(k + 1) % SymbolCount]),
                              std::string(Texts[(k + 2) % SymbolCount])};
    ASSERT_TRUE(machine()->model()->StartSpin({t[0], t[1], t[2], UI::Slot::SlotMeta::Empty()}));
    ASSERT_TRUE(RunUntil([&] { return !machine()->IsSpinning(); }, 8)) << k;
    Run(0.1);
    const auto img = Capture("rest_" + std::to_string(k));
    ASSERT_TRUE(img->ok());
    for (int reel = 0; reel < 3; ++reel) {
      UI::Slot::SlotCol* col = machine()->col(reel);
      ASSERT_EQ(col->CenterText(), t[reel]) << "spin " << k << " reel " << reel;
      const UI::Slot::SlotItem* item = col->Item(machine()->model()->Reel(reel).ItemAtRest());
      const gui::Rect tile = VisibleTile(item);
      ASSERT_GE(tile.height, 130) << "the payline tile is in view";
      EXPECT_GE(DrawnShare(*img, tile), kMinDrawn) << "reel " << reel << " shows nothing for " << t[reel];
    }
  }
}

TEST_F(SlotReelSymbolsTest, EverySymbolShowsWhileTheReelsRun) {
  ASSERT_TRUE(machine()->model()->StartSpin({"Coin", "Coin", "Coin", UI::Slot::SlotMeta::Empty()}));
  Run(1.5);  // all three run at speed
  std::set<std::string> seen;
  for (int sample = 0; sample < 40 && seen.size() < SymbolCount; ++sample) {
    const auto img = Capture("running_" + std::to_string(sample));
    ASSERT_TRUE(img->ok());
    for (int reel = 0; reel < 3; ++reel) {
      ASSERT_GT(machine()->model()->Reel(reel).strip().velocity(), 0) << "in motion";
      UI::Slot::SlotCol* col = machine()->col(reel);
      for (int i = 0; i < SymbolCount; ++i) {
        const gui::Rect tile = VisibleTile(col->Item(i));
        if (tile.height < 100) continue;  // mostly out of view
        const std::string text = col->Item(i)->GetItemText();
        EXPECT_GE(DrawnShare(*img, tile), kMinDrawn) << "reel " << reel << " runs a blank " << text;
        seen.insert(text);
      }
    }
    Run(0.05);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(SymbolCount)) << "every symbol passed in view";
}

}  // namespace
}  // namespace slotui
