#include "platform/render/draw_tree.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/render/canvas.h"
#include "platform/render/icons.h"
#include "platform/render/text.h"
#include "platform/render/theme.h"
#include "platform/ui/damage.h"
#include "platform/ui/gui.h"

namespace render {
namespace {

using gui::Rgba;

gui::Rect LocalBox(const gui::Object& o) { return {0, 0, o.width(), o.height()}; }

// The axis-aligned box in root coordinates that holds r under t.
gui::Rect Bounds(const gui::Affine& t, const gui::Rect& r) { return t.MapRect(r); }

bool Unrotated(const gui::Affine& t) {
  return std::abs(t.b) < 1e-4f && std::abs(t.c) < 1e-4f && t.a > 0 && t.d > 0;
}

void WarnUnknownIcon(const std::string& name) {
  static std::set<std::string> warned;
  if (warned.insert(name).second) engine::Log::Warning("render: unknown icon \"{}\"", name);
}

void Icon(Canvas& c, const std::string& name, const gui::Rect& box, Rgba color, std::optional<Rgba> accent) {
  if (name.empty()) return;
  if (DrawIcon(c, name, box, color, accent)) return;
  WarnUnknownIcon(name);
  // Shows the fault on screen without breaking the layout.
  c.StrokeRoundRect(box, 6, 3, Rgba{255, 0, 255, 255});
}

std::optional<Rgba> Accent(const gui::ColorValue& v) {
  if (v.empty()) return std::nullopt;
  return v.rgba();
}

void DrawGraph(Canvas& c, const gui::Graph& g) {
  const RenderStyle& st = Style();
  const gui::Rect box = LocalBox(g);
  const std::string& fillName = g.fillColor().source();  // a theme name, a hex colour, or empty
  Rgba fill = g.fillColor().rgba();
  const bool round = g.shape() == gui::GraphShape::RoundRect;
  const float radius = round ? g.cornerRadius() : 0;
  if (g.shape() == gui::GraphShape::Empty) {
    // An empty graph is a hit area or a holder: draws nothing.
  } else {
    auto edgeIt = st.edges.find(fillName);
    std::optional<Rgba> edge;
    if (edgeIt != st.edges.end()) edge = gui::Theme::Color(edgeIt->second);
    const bool wasGrayed = c.grayed();
    if (edge && wasGrayed) {
      // Greyed buttons take the house's disabled colours rather than grey.
      fill = gui::Theme::Color(st.disabledFill);
      auto dis = st.edges.find(st.disabledFill);
      edge = dis != st.edges.end() ? gui::Theme::Color(dis->second) : fill;
      c.SetGrayed(false);
    }
    if (st.shadowFor.count(fillName)) {
      const Rgba shadow = gui::Theme::Color(st.shadowColor);
      const gui::Rect sb{box.x + st.shadowX, box.y + st.shadowY, box.width, box.height};
      if (g.shape() == gui::GraphShape::Ellipse) c.FillEllipse(sb, shadow, st.shadowSoftness);
      else c.FillRoundRect(sb, radius, shadow, shadow, st.shadowSoftness);
    }
    // Under a stroke the fill stops half way into the band, so no sliver of
    // it shows past the stroke's soft outer edge when the screen is scaled.
    const float inset = g.strokeWidth() > 0 ? std::min(g.strokeWidth() / 2, std::min(box.width, box.height) / 4) : 0;
    const gui::Rect fillBox{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    const float fillRadius = std::max(0.0f, radius - inset);
    if (inset > 0) {
      if (g.shape() == gui::GraphShape::Ellipse) c.FillEllipse(fillBox, fill);
      else c.FillRoundRect(fillBox, fillRadius, fill);
    } else if (g.shape() == gui::GraphShape::Ellipse) {
      if (edge) {
        const float e = std::min(st.edgeHeight, box.height * 0.08f);
        c.FillEllipse(box, *edge);
        c.FillEllipse({box.x, box.y, box.width, box.height - e}, fill);
      } else {
        c.FillEllipse(box, fill);
      }
    } else if (edge && box.height > st.edgeHeight * 2) {
      // A raised button: the darker edge shows below the face, with a soft
      // shine on the upper half.
      const float e = st.edgeHeight;
      c.FillRoundRect(box, radius, *edge);
      const gui::Rect face{box.x, box.y, box.width, box.height - e};
      c.FillRoundRect(face, radius, fill);
      if (st.gloss > 0) {
        const Rgba shine{255, 255, 255, static_cast<uint8_t>(std::lround(255 * st.gloss))};
        const float inset = std::min(radius * 0.35f + 4, face.width / 4);
        const gui::Rect sb{face.x + inset, face.y + 4, face.width - 2 * inset, face.height * 0.42f};
        c.FillRoundRect(sb, std::min(radius, sb.height / 2), shine);
      }
    } else {
      c.FillRoundRect(box, radius, fill);
    }
    if (g.strokeWidth() > 0) {
      const Rgba stroke = g.strokeColor().rgba();
      if (g.shape() == gui::GraphShape::Ellipse) c.StrokeEllipse(box, g.strokeWidth(), stroke);
      else c.StrokeRoundRect(box, radius, g.strokeWidth(), stroke);
    }
    c.SetGrayed(wasGrayed);
  }
}

void DrawImage(Canvas& c, const gui::Image& img) {
  if (img.flipX()) c.SetTransform(c.transform() * gui::Affine{-1, 0, 0, 1, img.width(), 0});
  Icon(c, img.iconName(), LocalBox(img), img.color().rgba(), Accent(img.accentColor()));
}

void DrawLoader(Canvas& c, const gui::Loader& l) {
  if (!l.hasImage()) return;
  const Rgba color = l.color().empty() ? l.imageColor().rgba() : l.color().rgba();
  Icon(c, l.imageIcon(), l.contentRect(), color, Accent(l.imageAccent()));
}

void DrawMovieClip(Canvas& c, const gui::MovieClip& m) {
  const auto& frames = m.frames();
  if (frames.empty()) return;
  const gui::MovieFrame& f = frames[static_cast<size_t>(std::clamp(m.frame(), 0, int(frames.size()) - 1))];
  const float w = m.width() * f.scale, h = m.height() * f.scale;
  c.SetAlpha(c.alpha() * f.alpha);
  Icon(c, f.icon, {(m.width() - w) / 2, (m.height() - h) / 2, w, h}, f.color.rgba(), std::nullopt);
}

void DrawText(Canvas& c, const gui::TextField& t) {
  const auto* input = t.kind() == gui::ObjectKind::TextInput ? static_cast<const gui::TextInput*>(&t) : nullptr;
  std::string text = t.text();
  Rgba color = t.color().rgba();
  if (text.empty() && input) {
    text = input->promptText();
    color.a = static_cast<uint8_t>(color.a / 2);  // the prompt is dimmed
  }
  const bool caret = input && input->focused() && std::fmod(engine::Time::unscaledTime(), 1.0f) < 0.5f;
  if (text.empty() && !caret) return;

  TextStyle style;
  style.size = t.fontSize();
  style.bold = t.bold();
  style.font = t.font();
  style.lineSpacing = t.lineSpacing();
  if (t.outlineWidth() > 0) {
    style.outline = t.outlineWidth() * (gui::Config::enhancedOutline() ? Style().enhancedOutlineScale : 1.0f);
  }
  gui::Rect box = LocalBox(t);
  // Where the text's own box lies on screen, for the clip of a scrolled input.
  const gui::Rect screenBox = Bounds(c.transform(), box);
  // Unrotated text is laid out in screen pixels at its drawn size, so it
  // stays sharp when scaled (a window popping in, a loader fitting a
  // component).
  const gui::Affine tr = c.transform();
  if (Unrotated(tr) && (std::abs(tr.a - 1) > 0.01f || std::abs(tr.d - 1) > 0.01f)) {
    box = {tr.tx, tr.ty, box.width * tr.a, box.height * tr.d};
    style.size *= tr.d;
    style.outline *= tr.d;
    style.lineSpacing *= tr.d;
    c.SetTransform({});
  }
  std::vector<std::string> lines;
  if (t.autoSize() == gui::AutoSize::Shrink) {
    const float fitted = FitSize(text, style, box.width, box.height);
    style.outline *= fitted / style.size;
    style.size = fitted;
    lines = BreakLines(text, style, 0);
  } else if (t.autoSize() == gui::AutoSize::Ellipsis) {
    lines = BreakLines(text, style, 0);
    for (std::string& line : lines) line = EllipsizeLine(line, style, box.width);
  } else {
    const bool wrap = !t.singleLine() && t.autoSize() != gui::AutoSize::Both && box.width > 0;
    lines = BreakLines(text, style, wrap ? box.width : 0);
  }
  const Rgba outlineColor = t.outlineColor().rgba();
  const float caretWidth = std::max(2.0f, style.size / 15);
  // An input longer than its box is clipped to it; while focused it
  // scrolls to keep its end and the caret in view.
  gui::AlignH align = t.align();
  bool clipped = false;
  if (input && !t.text().empty() && lines.size() == 1) {
    const float over = LineWidth(lines.back(), style) + caretWidth + 2 - box.width;
    if (over > 0) {
      if (input->focused()) box.x -= over;
      box.width += over;
      align = gui::AlignH::Left;
      c.PushClip(screenBox);
      clipped = true;
    }
  }
  DrawLines(c, lines, box, style, align, t.verticalAlign(), color, outlineColor);

  if (caret) {
    const std::string last = t.text().empty() ? std::string() : lines.back();
    const float lw = LineWidth(last, style);
    float x = box.x;
    if (align == gui::AlignH::Center) x = box.x + (box.width + lw) / 2;
    else if (align == gui::AlignH::Right) x = box.x + box.width;
    else x = box.x + lw;
    const int lh = LineHeight(style);
    const float total = lines.size() * lh + (lines.size() - 1) * style.lineSpacing;
    float y = box.y + total - lh;
    if (t.verticalAlign() == gui::AlignV::Middle) y += (box.height - total) / 2;
    if (t.verticalAlign() == gui::AlignV::Bottom) y += box.height - total;
    c.FillRect({x + 1, y + lh * 0.1f, caretWidth, lh * 0.8f}, t.color().rgba());
  }
  if (clipped) c.PopClip();
}

}  // namespace

namespace {

void ForgetExtents(gui::Object& o) {
  if (gui::damage::Extent(&o).Empty()) return;  // and so is everything under it
  gui::damage::SetExtent(&o, {});
  if (gui::Component* c = o.asComponent())
    for (int i = 0; i < c->numChildren(); ++i) ForgetExtents(*c->GetChildAt(i));
}

void Record(const Pass& pass, const gui::Object& obj, const gui::Rect& extent) {
  if (pass.kind == Pass::Kind::Repair) return;
  auto* o = const_cast<gui::Object*>(&obj);
  // Nothing of a subtree that draws nothing shows: its parts forget their
  // old boxes too, so changing them while hidden repaints nothing.
  if (extent.Empty()) ForgetExtents(*o);
  else gui::damage::SetExtent(o, extent);
}

bool skipHidden = true;

// Whether o paints every pixel of area opaquely. Children of components
// are looked through (not lists: they clip); depth bounds the search.
bool Covers(const gui::Object& o, const gui::Rect& area, bool repair, int depth) {
  if (!o.IsShown()) return false;
  // A repair draws only subtrees whose last drawing reached the area.
  if (repair && !gui::damage::Extent(&o).Contains(area)) return false;
  if (o.kind() == gui::ObjectKind::Graph) {
    const auto& g = static_cast<const gui::Graph&>(o);
    const bool square = g.shape() == gui::GraphShape::Rect ||
                        (g.shape() == gui::GraphShape::RoundRect && g.cornerRadius() <= 0.5f);
    // Raised (edged) fills and strokes draw other shapes on top; only a
    // plain flat fill is one opaque rectangle.
    if (!square || g.strokeWidth() > 0 || g.fillColor().rgba().a != 255 ||
        Style().edges.count(g.fillColor().source()))
      return false;
    if (o.WorldAlpha() < 1.0f) return false;
    const gui::Affine t = o.WorldTransform();
    if (t.b != 0 || t.c != 0 || t.a <= 0 || t.d <= 0) return false;
    return Bounds(t, LocalBox(o)).Contains(area);
  }
  if (depth <= 0 || o.kind() == gui::ObjectKind::List) return false;
  auto* comp = const_cast<gui::Object&>(o).asComponent();
  if (!comp) return false;
  for (int i = comp->numChildren() - 1; i >= 0; --i)
    if (const gui::Object* child = comp->GetChildAt(i); child && Covers(*child, area, repair, depth - 1)) return true;
  return false;
}

void DrawNode(Canvas& c, const gui::Object& obj, bool grayed, const Pass& pass) {
  if (!obj.IsShown()) return Record(pass, obj, {});
  const float alpha = obj.WorldAlpha();
  if (alpha <= 0.002f) return Record(pass, obj, {});  // children multiply it: all invisible
  // Repairing: a subtree that drew nowhere near the area is left alone.
  if (pass.kind == Pass::Kind::Repair && !gui::damage::Extent(&obj).Overlaps(pass.area)) return;
  grayed = grayed || obj.grayed();
  const gui::Affine t = obj.WorldTransform();
  auto* self = const_cast<gui::Object*>(&obj);  // typed access only; nothing changes
  gui::Component* comp = self->asComponent();
  const gui::Rect bounds = Bounds(t, LocalBox(obj));

  c.SetTransform(t);
  c.SetAlpha(alpha);
  c.SetGrayed(grayed);
  c.ResetExtent();
  if (!comp || obj.kind() == gui::ObjectKind::Loader) {
    if (c.Visible(bounds)) {
      switch (obj.kind()) {
        case gui::ObjectKind::Graph: DrawGraph(c, static_cast<const gui::Graph&>(obj)); break;
        case gui::ObjectKind::Image: DrawImage(c, static_cast<const gui::Image&>(obj)); break;
        case gui::ObjectKind::Text:
        case gui::ObjectKind::TextInput: DrawText(c, static_cast<const gui::TextField&>(obj)); break;
        case gui::ObjectKind::Loader: DrawLoader(c, static_cast<const gui::Loader&>(obj)); break;
        case gui::ObjectKind::MovieClip: DrawMovieClip(c, static_cast<const gui::MovieClip&>(obj)); break;
        default: break;
      }
    }
  }
  gui::Rect extent = c.extent();
  if (!comp) return Record(pass, obj, extent);
  const auto* list = obj.kind() == gui::ObjectKind::List ? static_cast<const gui::List*>(&obj) : nullptr;
  const bool clip = list && list->overflow() != gui::Overflow::Visible;
  if (clip) {
    c.PushClip(bounds);
    if (c.ClippedAway()) {
      c.PopClip();
      return Record(pass, obj, extent);
    }
  }
  // Under an opaque layer, the root's lower layers are only measured (a
  // full pass) or left alone (a repair).
  const int first = obj.kind() == gui::ObjectKind::Root && pass.kind != Pass::Kind::Measure ? pass.firstLayer : 0;
  for (int i = 0; i < comp->numChildren(); ++i)
    if (const gui::Object* child = comp->GetChildAt(i)) {
      if (i < first) {
        if (pass.kind == Pass::Kind::Repair) continue;
        c.SetEmit(false);
        DrawNode(c, *child, grayed, Pass{Pass::Kind::Measure, {}});
        c.SetEmit(true);
      } else {
        DrawNode(c, *child, grayed, pass);
      }
      extent = extent.Union(gui::damage::Extent(child));
    }
  if (clip) c.PopClip();
  Record(pass, obj, extent);
}

}  // namespace

void DrawObject(Canvas& c, const gui::Object& obj, bool grayed, const Pass& pass) {
  const bool emit = c.emit();
  c.SetEmit(pass.kind != Pass::Kind::Measure);
  DrawNode(c, obj, grayed, pass);
  c.SetEmit(emit);
}

void DrawTree(Canvas& c, const Pass& pass) { DrawObject(c, *gui::Root::Instance(), false, pass); }

int TopCoveringLayer(const gui::Rect& area, bool repair) {
  if (!skipHidden) return -1;
  gui::Root* root = gui::Root::Instance();
  if (!root->IsShown() || root->WorldAlpha() < 1.0f) return -1;
  // A window's content sits a few levels down (window, its pane, a holder).
  constexpr int kDepth = 4;
  for (int i = root->numChildren() - 1; i >= 0; --i)
    if (const gui::Object* layer = root->GetChildAt(i); layer && Covers(*layer, area, repair, kDepth)) return i;
  return -1;
}

void SetSkipHiddenLayers(bool on) { skipHidden = on; }
bool SkipHiddenLayers() { return skipHidden; }

void ForgetDrawn(gui::Object& obj) { ForgetExtents(obj); }

gui::Rect ListClip(const gui::Object& list) { return Bounds(list.WorldTransform(), LocalBox(list)); }

}  // namespace render
