// Builds objects from package items (format in docs/ui-packages.md), from
// each item's compiled form (item_template.h): the JSON is read once.
#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/internal.h"
#include "platform/ui/item_template.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/package_data.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"

namespace gui::builder {
namespace {
using packages::Key;
using packages::Node;
using packages::PackageData;

// Deepest level that still builds: the checks use >, so 24 passes and 25 fails. Without a limit,
// an item that contains itself would recurse until the stack ran out.
constexpr int kMaxDepth = 24;
// Counts the BuildResolved calls now on the stack. Unlike the depth argument, it carries over when
// code run during a build, such as a bound factory, calls BuildURL, which starts again at depth 0.
int g_depth = 0;

// Lowers the count on every way out, including an exception on its way to the catch in BuildURL.
// Otherwise each failed build would use up part of the limit for good.
struct DepthGuard {
  DepthGuard() { ++g_depth; }
  ~DepthGuard() { --g_depth; }
};

// Matches names exactly, case included, and gives def for one it does not find. A misspelt value
// in a package therefore takes the default without a log line.
template <typename E>
E Pick(const std::string& s, std::initializer_list<std::pair<const char*, E>> names, E def) {
  for (const auto& [n, e] : names)
    if (s == n) return e;
  return def;
}

AlignH ParseAlignH(const std::string& s, AlignH def) {
  return Pick<AlignH>(s, {{"left", AlignH::Left}, {"center", AlignH::Center}, {"right", AlignH::Right}}, def);
}
AlignV ParseAlignV(const std::string& s, AlignV def) {
  return Pick<AlignV>(s, {{"top", AlignV::Top}, {"middle", AlignV::Middle}, {"bottom", AlignV::Bottom}}, def);
}

enum class Type { Unknown, Component, Button, Progress, List, Image, MovieClip, Graph, Text, Input, Loader };

// An unmatched name becomes Unknown, so the callers can report it with the item's url or the
// child's name.
Type TypeOf(const std::string& type) {
  return Pick<Type>(type,
                    {{"component", Type::Component}, {"button", Type::Button}, {"progress", Type::Progress},
                     {"list", Type::List}, {"image", Type::Image}, {"movieclip", Type::MovieClip},
                     {"graph", Type::Graph}, {"text", Type::Text}, {"input", Type::Input}, {"loader", Type::Loader}},
                    Type::Unknown);
}

// Gives null for Unknown, which both callers report. A new Type needs a case here and, if classes
// may be bound to it, one in Fits.
Owned<Object> NewOfType(Type type) {
  switch (type) {
    case Type::Component: return MakeObject<Component>();
    case Type::Button: return MakeObject<Button>();
    case Type::Progress: return MakeObject<ProgressBar>();
    case Type::List: return MakeObject<List>();
    case Type::Image: return MakeObject<Image>();
    case Type::MovieClip: return MakeObject<MovieClip>();
    case Type::Graph: return MakeObject<Graph>();
    case Type::Text: return MakeObject<TextField>();
    case Type::Input: return MakeObject<TextInput>();
    case Type::Loader: return MakeObject<Loader>();
    case Type::Unknown: break;
  }
  return nullptr;
}

// Tells whether an object from a factory can serve as the item's type. Types that fall to the
// default (graph, text, input, loader) accept no factory object, so BuildResolved makes the stock
// class for them.
bool Fits(const Object* o, Type type) {
  if (!o) return false;
  Object* m = const_cast<Object*>(o);
  switch (type) {
    // Windows and the root are turned down even if they answer asComponent().
    case Type::Component: return m->asComponent() && !m->asWindow() && o->kind() != ObjectKind::Root;
    case Type::Button: return m->asButton();
    case Type::Progress: return m->asProgressBar();
    case Type::List: return m->asList();
    case Type::Image: return m->asImage();
    case Type::MovieClip: return m->asMovieClip();
    default: return false;
  }
}

// Writes only what the node states, so a child placed from an item keeps the item's values for
// everything else.
void ApplyCommon(Object* o, const Node& j) {
  if (j.Has(Key::Name)) o->SetName(j.Str(Key::Name));
  // A side that is not given keeps its present value: an object of 100 x 40 placed with width 200
  // becomes 200 x 40.
  if (j.Has(Key::Width) || j.Has(Key::Height))
    o->SetSize(j.Num(Key::Width, o->width()), j.Num(Key::Height, o->height()));
  if (j.pivot.given) o->SetPivot(j.pivot.v[0], j.pivot.v[1], j.Bool(Key::Anchor, false));
  if (j.Has(Key::PosX) || j.Has(Key::PosY)) o->SetXY(j.Num(Key::PosX, o->x()), j.Num(Key::PosY, o->y()));
  if (j.scale.given) o->SetScale(j.scale.v[0], j.scale.v[1]);
  if (j.Has(Key::Rotation)) o->SetRotation(j.Num(Key::Rotation, 0));
  if (j.Has(Key::Alpha)) o->SetAlpha(j.Num(Key::Alpha, 1));
  if (j.Has(Key::Visible)) o->SetVisible(j.Bool(Key::Visible, true));
  if (j.Has(Key::Touchable)) o->SetTouchable(j.Bool(Key::Touchable, true));
  if (j.Has(Key::Enabled)) o->SetEnabled(j.Bool(Key::Enabled, true));
  if (j.Has(Key::Grayed)) o->SetGrayed(j.Bool(Key::Grayed, false));
  if (j.Has(Key::SortingOrder)) o->SetSortingOrder(static_cast<int>(j.Num(Key::SortingOrder, 0)));
}

void ApplyText(TextField* t, const Node& j, bool sizedByCaller) {
  if (j.Has(Key::AutoSize)) {
    t->SetAutoSize(Pick<AutoSize>(j.Str(Key::AutoSize),
                                  {{"none", AutoSize::None}, {"both", AutoSize::Both},
                                   {"height", AutoSize::Height}, {"shrink", AutoSize::Shrink},
                                   {"ellipsis", AutoSize::Ellipsis}},
                                  AutoSize::None));
  } else if (!sizedByCaller && !j.Has(Key::Width) && !j.Has(Key::Height)) {
    // Reached only if nothing has set a size: the node has no autoSize, width or height, and the
    // object was not built from an item. Objects built from an item pass sizedByCaller as true,
    // since BuildResolved has sized them.
    t->SetAutoSize(AutoSize::Both);
  }
  if (j.Has(Key::FontSize)) t->SetFontSize(j.Num(Key::FontSize, 30));
  if (j.Has(Key::Bold)) t->SetBold(j.Bool(Key::Bold, false));
  if (j.Has(Key::Font)) t->SetFont(j.Str(Key::Font));
  if (j.Has(Key::Color)) t->SetColor(j.Str(Key::Color));
  if (j.Has(Key::Align)) t->SetAlign(ParseAlignH(j.Str(Key::Align), AlignH::Left));
  if (j.Has(Key::Valign)) t->SetVerticalAlign(ParseAlignV(j.Str(Key::Valign), AlignV::Top));
  // Either key is enough, and the other takes the default written here, not its earlier value: a
  // placing node that gives only a colour sets the width back to 2.
  if (j.Has(Key::Outline) || j.Has(Key::OutlineWidth))
    t->SetOutline(j.Num(Key::OutlineWidth, 2), j.Str(Key::Outline, "#2D2150"));
  if (j.Has(Key::SingleLine)) t->SetSingleLine(j.Bool(Key::SingleLine, false));
  if (j.Has(Key::LineSpacing)) t->SetLineSpacing(j.Num(Key::LineSpacing, 0));
  if (auto* in = t->asTextInput()) {
    if (j.Has(Key::MaxLength)) in->SetMaxLength(static_cast<int>(j.Num(Key::MaxLength, 0)));
    if (j.Has(Key::Prompt)) in->SetPromptText(j.Str(Key::Prompt));
    if (j.Has(Key::Editable)) in->SetEditable(j.Bool(Key::Editable, true));
  }
  // Text goes in last, when the font, the size mode and an input's length limit are already set.
  if (j.Has(Key::Text)) t->SetText(j.Str(Key::Text));
}

// Can run twice on one object: first with the item's node, then with the node of the child that
// places it, whose keys override. Graphs, images, texts, clips and loaders return early; what
// remains is a component, and there the general keys at the end apply as well as those of its
// kind.
void ApplyTypeProps(Object* o, const Node& j, bool sizedByCaller) {
  if (auto* g = o->asGraph()) {
    if (j.Has(Key::Shape))
      g->SetShape(Pick<GraphShape>(j.Str(Key::Shape),
                                   {{"rect", GraphShape::Rect}, {"roundRect", GraphShape::RoundRect},
                                    {"ellipse", GraphShape::Ellipse}, {"empty", GraphShape::Empty}},
                                   GraphShape::Rect));
    if (j.Has(Key::Fill)) g->SetFillColor(j.Str(Key::Fill));
    if (j.Has(Key::Radius)) g->SetCornerRadius(j.Num(Key::Radius, 0));
    if (j.Has(Key::Stroke) || j.Has(Key::StrokeWidth))
      g->SetStroke(j.Num(Key::StrokeWidth, 1), j.Str(Key::Stroke, "#000000"));
    return;
  }
  if (auto* im = o->asImage()) {
    if (j.Has(Key::Icon)) im->SetIconName(j.Str(Key::Icon));
    if (j.Has(Key::Color)) im->SetColor(j.Str(Key::Color));
    if (j.Has(Key::Accent)) im->SetAccentColor(j.Str(Key::Accent));
    if (j.Has(Key::FlipX)) im->SetFlipX(j.Bool(Key::FlipX, false));
    return;
  }
  if (auto* t = o->asTextField()) {
    ApplyText(t, j, sizedByCaller);
    return;
  }
  if (auto* mc = o->asMovieClip()) {
    if (j.hasFrames) mc->SetFrames(j.frames);
    if (j.Has(Key::Interval)) mc->SetInterval(j.Num(Key::Interval, 0.1f));
    if (j.Has(Key::Playing)) mc->SetPlaying(j.Bool(Key::Playing, true));
    return;
  }
  if (auto* l = o->asLoader()) {
    // The same key holds a colour for graphs; for loaders it names a fill mode.
    if (j.Has(Key::Fill))
      l->SetFill(Pick<FillMode>(j.Str(Key::Fill),
                                {{"none", FillMode::None}, {"scale", FillMode::Scale},
                                 {"scaleFree", FillMode::ScaleFree}, {"scaleMatchWidth", FillMode::ScaleMatchWidth},
                                 {"scaleMatchHeight", FillMode::ScaleMatchHeight}},
                                FillMode::None));
    if (j.Has(Key::Align) || j.Has(Key::Valign))
      l->SetAlign(ParseAlignH(j.Str(Key::Align), AlignH::Center), ParseAlignV(j.Str(Key::Valign), AlignV::Middle));
    if (j.Has(Key::AutoSize)) l->SetAutoSize(j.Bool(Key::AutoSize, false));
    if (j.Has(Key::Color)) l->SetColor(j.Str(Key::Color));
    // The address comes after the other settings, so SetURL meets a loader that is fully set up.
    if (j.Has(Key::Url)) l->SetURL(j.Str(Key::Url));
    return;
  }
  auto* c = o->asComponent();
  if (!c) return;
  if (j.Has(Key::Opaque)) c->SetOpaque(j.Bool(Key::Opaque, false));
  if (auto* b = o->asButton()) {
    // Any mode other than "check" gives Common, a misspelt one included.
    if (j.Has(Key::Mode)) b->SetMode(j.Str(Key::Mode) == "check" ? ButtonMode::Check : ButtonMode::Common);
    if (j.Has(Key::Selected)) b->SetSelected(j.Bool(Key::Selected, false));
    if (j.Has(Key::Sound)) b->SetSound(j.Str(Key::Sound));
    if (j.Has(Key::SoundEnabled)) b->SetSoundEnabled(j.Bool(Key::SoundEnabled, true));
    if (j.Has(Key::DownScale)) b->SetDownScale(j.Num(Key::DownScale, 0.9f));
  }
  if (auto* p = o->asProgressBar()) {
    if (j.Has(Key::TitleType))
      p->SetTitleType(Pick<ProgressTitle>(j.Str(Key::TitleType),
                                          {{"none", ProgressTitle::None}, {"percent", ProgressTitle::Percent},
                                           {"valueAndMax", ProgressTitle::ValueAndMax},
                                           {"value", ProgressTitle::Value}, {"max", ProgressTitle::Max}},
                                          ProgressTitle::Percent));
    // The range goes in before the value, so SetValue already sees the new limits.
    if (j.Has(Key::Min)) p->SetMin(j.Num(Key::Min, 0));
    if (j.Has(Key::Max)) p->SetMax(j.Num(Key::Max, 100));
    if (j.Has(Key::Value)) p->SetValue(j.Num(Key::Value, 0));
  }
  if (auto* l = o->asList()) {
    if (j.Has(Key::Layout))
      l->SetLayout(Pick<ListLayout>(j.Str(Key::Layout),
                                    {{"column", ListLayout::Column}, {"row", ListLayout::Row},
                                     {"flowHorizontal", ListLayout::FlowHorizontal},
                                     {"flowVertical", ListLayout::FlowVertical}},
                                    ListLayout::Column));
    // One gap given sets both: a line gap of 8 alone passes 8 and 0, which replaces a column gap
    // set earlier by the item.
    if (j.Has(Key::LineGap) || j.Has(Key::ColumnGap)) l->SetGaps(j.Num(Key::LineGap, 0), j.Num(Key::ColumnGap, 0));
    if (j.Has(Key::LineItemCount)) l->SetLineItemCount(static_cast<int>(j.Num(Key::LineItemCount, 0)));
    if (j.Has(Key::Overflow))
      l->SetOverflow(Pick<Overflow>(j.Str(Key::Overflow),
                                    {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden},
                                     {"scroll", Overflow::Scroll}},
                                    Overflow::Hidden));
    if (j.Has(Key::DefaultItem)) l->SetDefaultItem(j.Str(Key::DefaultItem));
    if (j.Bool(Key::Virtual, false)) l->SetVirtual();
    // The count follows layout, overflow, default item and virtual mode, so the list has all of
    // them when it learns how many items it holds.
    if (j.Has(Key::NumItems)) l->SetNumItems(static_cast<int>(j.Num(Key::NumItems, 0)));
  }
  // Title wins if both keys are present, since the two end in the same SetText.
  if (j.Has(Key::Title)) c->SetText(j.Str(Key::Title));
  else if (j.Has(Key::Text)) c->SetText(j.Str(Key::Text));
  if (j.Has(Key::Icon)) c->SetIcon(j.Str(Key::Icon));
  if (j.hasSelect) {
    // An index is preferred to a page name, and an entry whose controller is not found is skipped
    // without a log line. These are the ordinary setters, unlike the silent one BuildContent uses
    // for a controller's initial page.
    for (const auto& s : j.select) {
      Controller* ctrl = c->GetController(s.controller);
      if (!ctrl) continue;
      if (s.index) ctrl->SetSelectedIndex(*s.index);
      else if (s.page) ctrl->SetSelectedPage(*s.page);
    }
  }
}

// Supplies the colour default for ApplyGears. Kinds without a colour of their own give an empty
// ColorValue.
ColorValue CurrentColor(Object* o) {
  if (auto* g = o->asGraph()) return g->fillColor();
  if (auto* im = o->asImage()) return im->color();
  if (auto* t = o->asTextField()) return t->color();
  if (auto* l = o->asLoader()) return l->color();
  return {};
}

// An entry for an unknown controller is logged and dropped while the others stay. The set is
// attached even if no entry is left. The owner's controllers must exist by now, or valid entries
// would be dropped too.
void ApplyGears(Object* o, Component* owner, const Node& j) {
  if (!j.hasGears) return;
  auto set = std::make_unique<GearSet>();
  for (const GearEntry& entry : j.gears) {
    if (!owner->FindController(entry.controller)) {
      LogWarning("UI: '" + o->name() + "' has settings for an unknown controller '" + entry.controller + "' of '" +
                 owner->name() + "'");
      continue;
    }
    set->entries.push_back(entry);
  }
  // What the object was built with is the value of pages without a setting.
  GearValues& d = set->defaults;
  d.x = o->x();
  d.y = o->y();
  d.width = o->width();
  d.height = o->height();
  d.alpha = o->alpha();
  d.scale = o->scaleX();
  d.color = CurrentColor(o);
  if (auto* t = o->asTextField()) d.text = t->rawText();
  else d.text = o->text();
  d.icon = o->icon();
  ObjectAccess::SetGears(o, std::move(set));
}

void ApplyRelations(Object* o, Component* owner, const Node& j) {
  for (const auto& r : j.relations) {
    // The words parent and root are tested first, so a child with either name cannot be reached as
    // a target. Other names are looked up among the owner's children, which must therefore have
    // been added already.
    Object* t = r.target == "parent" ? static_cast<Object*>(owner)
                : r.target == "root" ? static_cast<Object*>(Root::Instance())
                                     : owner->FindChild(r.target);
    if (!t) {
      LogWarning("UI: relation of '" + o->name() + "' to unknown '" + r.target + "'");
      continue;
    }
    o->AddRelation(t, r.type);
  }
}

// Declared ahead because BuildContent and BuildChild call each other down the tree.
Owned<Object> BuildChild(PackageData& pkg, const Node& j, int depth);

// Children, controllers, transitions and type properties of a component.
void BuildContent(Component* c, PackageData& pkg, const Node& j, int depth) {
  // Controllers come before the children's gears, because ApplyGears checks each entry against
  // them.
  for (const auto& cs : j.controllers) {
    Controller* ctrl = c->AddController(cs.name, cs.pages);
    if (cs.hasSelected) {
      int index = cs.selectedIndex ? *cs.selectedIndex : ctrl->PageIndex(cs.selectedKey);
      // Set silently because the children that depend on the page do not exist yet; Finish applies
      // all controllers once they do.
      ObjectAccess::SetSelectedSilently(ctrl, index);
    }
  }
  // Pairs each added child with its node for the second pass. Children that could not be built are
  // left out, so positions here can differ from those in j.children.
  std::vector<std::pair<Object*, const Node*>> built;
  built.reserve(j.children.size());
  for (const Node& cj : j.children) {
    Owned<Object> child = BuildChild(pkg, cj, depth + 1);
    if (!child) continue;
    Object* raw = c->AddChild(std::move(child));
    if (raw) built.emplace_back(raw, &cj);
  }
  // A second pass, because a relation may name a sibling that comes later in the list: the first
  // child can follow the third. By now each name can be found.
  for (auto& [o, cj] : built) {
    ApplyRelations(o, c, *cj);
    ApplyGears(o, c, *cj);
  }
  for (const auto& ts : j.transitions) {
    Transition* t = c->AddTransition(ts.name, ts.items);
    // A missing target only earns a warning; the transition is still added and may play by itself.
    // The check has to follow the children, since the paths lead to them.
    for (const auto& it : t->items())
      if (!it.target.empty() && !c->FindChildByPath(it.target))
        LogWarning("UI: transition '" + t->name() + "' of '" + c->name() + "' animates a missing '" + it.target + "'");
    if (ts.autoPlay) t->SetAutoPlay(true, ts.autoPlayTimes, ts.autoPlayDelay);
  }
}

// Closes a build once children and gears exist. The node's own properties can change the selected
// pages, so the controllers are applied after them; Constructed then gets the settled component,
// and transitions that play by themselves start last, from that state.
void Finish(Component* c, const Node& j, bool sizedByCaller) {
  ApplyTypeProps(c, j, sizedByCaller);
  if (auto* p = c->asProgressBar()) ObjectAccess::CaptureBar(p);
  c->ApplyAllControllers();
  ObjectAccess::Constructed(c);
  for (int i = 0; i < c->numTransitions(); ++i) TransitionRunner::StartAutoPlay(c->GetTransitionAt(i));
}

Owned<Object> BuildResolved(const packages::ResolvedItem& r, const Package::Factory* factory, int depth) {
  if (depth > kMaxDepth || g_depth > kMaxDepth) {
    LogError("UI: items nest too deep at '" + r.url + "' (a loop?)");
    return nullptr;
  }
  DepthGuard guard;
  const Node& item = packages::CompiledItem(r);
  const Type type = TypeOf(r.type);
  Owned<Object> obj;
  // A factory from the caller goes before the class bound to the item; with neither, the stock
  // class is made below.
  const Package::Factory* f = factory ? factory : packages::BindingFor(r);
  if (f) {
    obj = (*f)();
    // A misfit is logged and dropped but does not fail the build: NewOfType makes the stock class
    // instead. A factory that returns null ends here too, since Fits rejects null.
    if (!Fits(obj.get(), type)) {
      LogError("UI: the class bound to '" + r.url + "' does not fit its type '" + r.type + "'");
      obj.reset();
    }
  }
  if (!obj) obj = NewOfType(type);
  if (!obj) {
    LogError("UI: '" + r.url + "' has an unknown type '" + r.type + "'");
    return nullptr;
  }
  // Set before the content, so the object already has its address while its children are built and
  // Constructed runs.
  ObjectAccess::SetResourceURL(obj.get(), r.url);
  // Of the common keys, only name and size are taken from the item's own node; position, alpha and
  // the rest come from the child node that places it.
  obj->SetName(item.Str(Key::Name));
  // A missing side becomes 0 here, whereas ApplyCommon keeps the present one.
  obj->SetSize(item.Num(Key::Width, 0), item.Num(Key::Height, 0));
  if (auto* c = obj->asComponent()) {
    BuildContent(c, *r.package, item, depth);
    Finish(c, item, true);
  } else {
    ApplyTypeProps(obj.get(), item, true);
  }
  return obj;
}

Owned<Object> BuildChild(PackageData& pkg, const Node& j, int depth) {
  if (!j.object) return nullptr;
  Owned<Object> obj;
  if (j.Has(Key::Src)) {
    const std::string& src = j.Str(Key::Src);
    // A bare name means an item of the same package: "icon" in package "shop" is looked up as
    // shop/icon. A src that already has the scheme passes unchanged, so a child can come from
    // another package.
    std::string url = src.rfind("ui://", 0) == 0 ? src : "ui://" + pkg.name + "/" + src;
    auto r = packages::Resolve(url);
    if (!r.item) {
      // Only this child is lost: BuildContent skips the null and goes on with its siblings.
      LogWarning("UI: child '" + j.Str(Key::Name) + "' of package '" + pkg.name + "' left out: no item '" + url + "'");
      return nullptr;
    }
    // No factory is handed down: one given to BuildURL serves the top item alone, and nested items
    // use their bound class, if any.
    obj = BuildResolved(r, nullptr, depth);
    if (!obj) return nullptr;
    // The item is finished by now, so Constructed has run with the item's own values and these
    // overrides come after it.
    ApplyCommon(obj.get(), j);
    ApplyTypeProps(obj.get(), j, true);
    return obj;
  }
  const std::string& type = j.Str(Key::Type);
  obj = NewOfType(TypeOf(type));
  if (!obj) {
    LogWarning("UI: child '" + j.Str(Key::Name) + "' of package '" + pkg.name + "' has an unknown type '" + type + "'");
    return nullptr;
  }
  // Checked here as well, because children written inline recurse through BuildContent and never
  // reach the check in BuildResolved.
  if (depth > kMaxDepth) {
    LogError("UI: children nest too deep in package '" + pkg.name + "'");
    return nullptr;
  }
  ApplyCommon(obj.get(), j);
  if (auto* c = obj->asComponent()) {
    BuildContent(c, pkg, j, depth);
    Finish(c, j, false);
  } else {
    ApplyTypeProps(obj.get(), j, false);
  }
  return obj;
}
}  // namespace

// An address that resolves to no item gives null without a log line here, so a caller that needs
// one must write it. A std::exception thrown during the build, also by a factory, ends as a log
// line and null, and does not reach the caller.
Owned<Object> BuildURL(const std::string& url, const Package::Factory* factory) {
  auto r = packages::Resolve(url);
  if (!r.item) return nullptr;
  try {
    return BuildResolved(r, factory, 0);
  } catch (const std::exception& e) {
    // Malformed values that slipped past the readers: a packaging fault.
    LogError(std::string("UI: building '") + url + "' failed: " + e.what());
    return nullptr;
  }
}

}  // namespace gui::builder
