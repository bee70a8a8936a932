#include "app/bingo_icons.h"

#include "platform/render/canvas.h"
#include "platform/render/icons.h"

namespace app {
namespace {

using gui::Rgba;
using render::Shape;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kDaubPink{0xE9, 0x1E, 0x63, 0xD9};

// A card of nine cells, three of them daubed (in the accent when one is given).
void Card(render::IconPainter& c) {
  c.Layer("edge", render::Darker(c.main, 0.25f), [] { return Shape().RoundRect(0.1f, 0.06f, 0.8f, 0.9f, 0.12f); });
  c.Layer("body", c.main, [] { return Shape().RoundRect(0.1f, 0.04f, 0.8f, 0.86f, 0.12f); });
  c.Layer("cells", kWhite, [] {
    Shape s;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) s.RoundRect(0.18f + i * 0.225f, 0.15f + j * 0.225f, 0.19f, 0.19f, 0.04f);
    return s;
  });
  const Rgba daub = c.accentGiven ? c.accent : kDaubPink;
  c.Layer("daubs", daub, [] {
    return Shape().Circle(0.5f, 0.47f, 0.075f).Circle(0.275f, 0.245f, 0.075f).Circle(0.725f, 0.695f, 0.075f);
  });
}

// The corner a rounded shape leaves of its box: the square less a quarter
// circle about its lower right corner. A guide's dim lays four of them
// (turned) round a pill-shaped button, so its cut-out follows the pill.
void CutCorner(render::IconPainter& c) {
  c.Layer("corner", c.main, [] { return Shape().RoundRect(0, 0, 1, 1, 0).Circle(1, 1, 1, /*cut=*/true); });
}

}  // namespace

void RegisterBingoIcons() {
  render::RegisterIcon("card", {Card, std::nullopt}, {"bingocard", "bingo_card", "bingoCard"});
  render::RegisterIcon("cutCorner", {CutCorner, std::nullopt});
}

}  // namespace app
