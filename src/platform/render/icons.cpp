/*
 * Draws named icons as stacks of flat shapes laid out in fractions of a square, so one drawing
 * serves any size. DrawIcon resolves the name through the alias table, finds the icon's
 * definition, fits a square into the box, settles the two colours and runs the definition's
 * drawing function. That function paints back to front, so later layers cover earlier ones.
 * RegisterIcon changes the same two tables that lookups read, so a registration affects the next
 * lookup.
 */
#include "platform/render/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/engine/log.h"
#include "platform/render/canvas.h"
#include "platform/render/text.h"

namespace render {
namespace {

using gui::Rgba;

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * a))}; }

void Coin(IconPainter& c) {
  c.Layer("rim", c.accent, [] { return Shape().Circle(0.5f, 0.5f, 0.5f); });
  c.Layer("face", c.main, [] { return Shape().Circle(0.5f, 0.5f, 0.41f); });
  // The second circle is cut out of the first, leaving a band 0.34 - 0.295 = 0.045 of the box
  // wide.
  c.Layer("ring", c.accent, [] { return Shape().Circle(0.5f, 0.5f, 0.34f).Circle(0.5f, 0.5f, 0.295f, true); });
  c.Layer("star", c.accent, [] { return Shape().Star(0.5f, 0.52f, 0.2f, 0.085f); });
  c.Layer("shine", WithAlpha(kWhite, 0.45f), [] {
    return Shape().Ellipse(0.36f, 0.27f, 0.12f, 0.06f);
  });
}

void Dollar(IconPainter& c) {
  c.Layer("rim", c.accent, [] { return Shape().Circle(0.5f, 0.5f, 0.5f); });
  c.Layer("face", c.main, [] { return Shape().Circle(0.5f, 0.5f, 0.41f); });
  c.Layer("shine", WithAlpha(kWhite, 0.3f), [] { return Shape().Ellipse(0.36f, 0.27f, 0.12f, 0.06f); });
  TextStyle st;
  st.size = c.box.height * 0.58f;
  st.bold = true;
  // Drawn last, so the sign lies over the shine. Its size follows the box height, like the shapes
  // around it.
  DrawLines(c.canvas, {"$"}, c.box, st, gui::AlignH::Center, gui::AlignV::Middle, kWhite, kWhite);
}

Shape PuzzleShape() {
  return Shape()
      .RoundRect(0.14f, 0.3f, 0.54f, 0.54f, 0.06f)
      .Circle(0.41f, 0.2f, 0.12f)    // knob on top
      .Circle(0.78f, 0.57f, 0.12f)   // knob on the right
      .Circle(0.14f, 0.57f, 0.09f, true)   // socket on the left
      .Circle(0.41f, 0.84f, 0.09f, true);  // socket below
}

void Puzzle(IconPainter& c) {
  // The same outline moved down by 0.04 of the box height and painted first, so a strip of it
  // shows below the body: 2 units in a box 50 high.
  c.Layer("edge", c.accent, PuzzleShape, 0, 0.04f);
  c.Layer("body", c.main, PuzzleShape);
  c.Layer("shine", WithAlpha(kWhite, 0.3f), [] { return Shape().Ellipse(0.3f, 0.4f, 0.08f, 0.05f); });
}

void Phone(IconPainter& c) {
  c.Layer("body", c.main, [] { return Shape().RoundRect(0.25f, 0.04f, 0.5f, 0.92f, 0.1f); });
  c.Layer("screen", c.accent, [] { return Shape().RoundRect(0.3f, 0.14f, 0.4f, 0.66f, 0.03f); });
  c.Layer("details", c.accent, [] {
    return Shape().Circle(0.5f, 0.88f, 0.04f).Segment(0.44f, 0.09f, 0.56f, 0.09f, 0.025f);
  });
  c.Layer("shine", WithAlpha(kWhite, 0.35f), [] {
    return Shape().Polygon({{0.3f, 0.14f}, {0.52f, 0.14f}, {0.3f, 0.5f}});
  });
}

void GiftCard(IconPainter& c) {
  // Lies 0.02 lower than the body and is 0.02 taller, so it ends at 0.84 against the body's 0.8
  // and shows as a thin lower edge.
  c.Layer("edge", Darker(c.main, 0.25f), [] { return Shape().RoundRect(0.04f, 0.22f, 0.92f, 0.62f, 0.08f); });
  c.Layer("body", c.main, [] { return Shape().RoundRect(0.04f, 0.2f, 0.92f, 0.6f, 0.08f); });
  c.Layer("ribbon", c.accent, [] {
    return Shape().RoundRect(0.28f, 0.2f, 0.1f, 0.6f, 0).RoundRect(0.04f, 0.45f, 0.92f, 0.1f, 0);
  });
  // Kept apart from the ribbon because the loops have holes: the left one reaches x 0.29 while the
  // ribbon starts at 0.28, and the ribbon should show through there, not be cut.
  c.Layer("bow", c.accent, [] {
    return Shape()
        .Ellipse(0.25f, 0.4f, 0.09f, 0.065f)
        .Ellipse(0.41f, 0.4f, 0.09f, 0.065f)
        .Ellipse(0.25f, 0.4f, 0.04f, 0.025f, true)
        .Ellipse(0.41f, 0.4f, 0.04f, 0.025f, true)
        .Circle(0.33f, 0.44f, 0.045f);
  });
  c.Layer("lines", WithAlpha(kWhite, 0.7f), [] {
    return Shape().Segment(0.55f, 0.66f, 0.86f, 0.66f, 0.04f).Segment(0.55f, 0.34f, 0.72f, 0.34f, 0.04f);
  });
}

void Star(IconPainter& c) {
  c.Layer("rim", c.accent, [] { return Shape().Star(0.5f, 0.54f, 0.5f, 0.24f); });
  c.Layer("face", c.main, [] { return Shape().Star(0.5f, 0.54f, 0.39f, 0.185f); });
  c.Layer("shine", WithAlpha(kWhite, 0.35f), [] { return Shape().Ellipse(0.43f, 0.42f, 0.07f, 0.05f); });
}

void Gear(IconPainter& c) {
  c.Layer("body", c.main, [] {
    Shape s;
    s.Circle(0.5f, 0.5f, 0.33f);
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4;
      const float ca = std::cos(a), sa = std::sin(a);
      // Turns a distance from the centre and a sideways offset into a point for this tooth. For i
      // = 2 the angle is a quarter turn, so at(0.48, 0.06) gives (0.44, 0.98), at the bottom of
      // the box.
      auto at = [&](float r, float side) {
        return MaskPoint{0.5f + r * ca - side * sa, 0.5f + r * sa + side * ca};
      };
      // The tooth starts at 0.25, inside the disc of radius 0.33, so no gap opens between them,
      // and it narrows outwards from 0.17 to 0.12.
      s.Polygon({at(0.25f, -0.085f), at(0.48f, -0.06f), at(0.48f, 0.06f), at(0.25f, 0.085f)});
    }
    s.Circle(0.5f, 0.5f, 0.13f, true);
    return s;
  });
}

void Cross(IconPainter& c) {
  c.Layer("bars", c.main, [] {
    return Shape().Segment(0.24f, 0.24f, 0.76f, 0.76f, 0.17f).Segment(0.76f, 0.24f, 0.24f, 0.76f, 0.17f);
  });
}

void Play(IconPainter& c) {
  c.Layer("body", c.main, [] {
    // A triangle with softened corners: the polygon plus round caps.
    return Shape()
        .Polygon({{0.3f, 0.16f}, {0.84f, 0.5f}, {0.3f, 0.84f}})
        .Segment(0.3f, 0.16f, 0.3f, 0.84f, 0.08f)
        .Segment(0.3f, 0.16f, 0.84f, 0.5f, 0.08f)
        .Segment(0.84f, 0.5f, 0.3f, 0.84f, 0.08f);
  });
}

void Clock(IconPainter& c) {
  c.Layer("rim", c.accent, [] { return Shape().Circle(0.5f, 0.5f, 0.5f); });
  c.Layer("face", c.main, [] { return Shape().Circle(0.5f, 0.5f, 0.41f); });
  c.Layer("hands", c.accent, [] {
    Shape s;
    s.Segment(0.5f, 0.5f, 0.5f, 0.22f, 0.075f).Segment(0.5f, 0.5f, 0.7f, 0.58f, 0.075f);
    // Four dots at the quarter hours; they reach 0.33 + 0.03 = 0.36 from the centre, inside the
    // face's 0.41.
    for (int i = 0; i < 4; ++i) {
      const float a = i * kPi / 2;
      s.Circle(0.5f + 0.33f * std::cos(a), 0.5f + 0.33f * std::sin(a), 0.03f);
    }
    return s;
  });
}

void Check(IconPainter& c) {
  c.Layer("tick", c.main, [] {
    return Shape().Segment(0.2f, 0.52f, 0.42f, 0.74f, 0.15f).Segment(0.42f, 0.74f, 0.82f, 0.28f, 0.15f);
  });
}

// The built-in icons, created on first use, so registering during static initialisation also
// works. An entry without an accent gets one darkened from the main colour; of those, only the
// puzzle paints with it.
std::map<std::string, IconDef>& Icons() {
  static std::map<std::string, IconDef> icons = {
      {"coin", {Coin, Rgba{0xE0, 0xA0, 0x00, 255}}},
      {"dollar", {Dollar, Rgba{0x1E, 0x84, 0x49, 255}}},
      {"puzzle", {Puzzle, std::nullopt, 0.25f}},
      {"phone", {Phone, Rgba{0x81, 0xD4, 0xFA, 255}}},
      {"giftcard", {GiftCard, Rgba{0xFF, 0xD5, 0x4F, 255}}},
      {"star", {Star, Rgba{0xF5, 0xA6, 0x23, 255}}},
      {"gear", {Gear, std::nullopt}},
      {"cross", {Cross, std::nullopt}},
      {"play", {Play, std::nullopt}},
      {"clock", {Clock, Rgba{0x2D, 0x21, 0x50, 255}}},
      {"check", {Check, std::nullopt}},
  };
  return icons;
}

// Other spellings packages may use.
std::map<std::string, std::string>& Aliases() {
  static std::map<std::string, std::string> aliases = {
      {"gift", "giftcard"},
      {"gift_card", "giftcard"}, {"giftCard", "giftcard"}, {"puzzlepiece", "puzzle"}, {"puzzle_piece", "puzzle"},
      {"close", "cross"}, {"settings", "gear"}, {"triangle", "play"}, {"gold", "coin"}, {"cash", "dollar"},
      {"tick", "check"},
  };
  return aliases;
}

// Looks up one step only, so an alias must point at an icon's own name, not at another alias. A
// name that is no alias comes back unchanged, known or not.
std::string Canonical(const std::string& name) {
  auto it = Aliases().find(name);
  return it == Aliases().end() ? name : it->second;
}

}  // namespace

// Shifts are fractions of the box and leave its size alone. The shape's key joins icon name and
// layer id, as in "coin.rim"; the name is already resolved, so "gold" gives the same key.
void IconPainter::Layer(const char* id, Rgba c, const std::function<Shape()>& make, float dx, float dy) {
  canvas.FillShape(name + "." + id, make, {box.x + dx * box.width, box.y + dy * box.height, box.width, box.height}, c);
}

// Keeps the alpha. With k = 0.25 a channel of 200 becomes 150; k must stay within 0 to 1 for the
// result to fit a byte.
Rgba Darker(Rgba c, float k) {
  auto f = [k](uint8_t v) { return static_cast<uint8_t>(std::lround(v * (1 - k))); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

bool RegisterIcon(const std::string& name, const IconDef& def, const std::vector<std::string>& aliases) {
  // A refusal happens before either table is touched.
  if (name.empty() || !def.draw) {
    engine::Log::Error("render: icon \"{}\" not registered: it needs a name and a drawing", name);
    return false;
  }
  Icons()[name] = def;
  // The name itself now means this icon, whatever it was a spelling of.
  Aliases().erase(name);
  // Aliases are resolved before icons are looked up, so an alias equal to another icon's name
  // takes that name over.
  for (const std::string& alias : aliases)
    if (!alias.empty() && alias != name) Aliases()[alias] = name;
  return true;
}

bool IsKnownIcon(const std::string& name) { return Icons().count(Canonical(name)) != 0; }

bool DrawIcon(Canvas& canvas, const std::string& name, const gui::Rect& box, gui::Rgba color,
              std::optional<gui::Rgba> accent) {
  const std::string key = Canonical(name);
  auto it = Icons().find(key);
  if (it == Icons().end()) return false;
  const float side = std::min(box.width, box.height);
  // The name is known, so an empty box counts as success with nothing to draw; false is kept for
  // unknown names.
  if (side <= 0) return true;
  // The largest centred square: a box 100 by 60 gives side 60, moved 20 to the right.
  const gui::Rect square{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side};
  Rgba acc = accent ? *accent : (it->second.accent ? *it->second.accent : Darker(color, it->second.darken));
  // The icon's own accent takes the main colour's alpha so both fade together. A caller's accent
  // keeps its own alpha, and a darkened one already has the main colour's.
  if (!accent && it->second.accent) acc.a = color.a;
  IconPainter ctx{canvas, key, square, color, acc, accent.has_value()};
  it->second.draw(ctx);
  return true;
}

}  // namespace render
