// Builds objects from package items (format in docs/ui-packages.md).
#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/internal.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/package_data.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"

namespace gui::builder {
namespace {
using nlohmann::json;
using packages::Bool;
using packages::Has;
using packages::Num;
using packages::PackageData;
using packages::Str;

constexpr int kMaxDepth = 24;
int g_depth = 0;

struct DepthGuard {
  DepthGuard() { ++g_depth; }
  ~DepthGuard() { --g_depth; }
};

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

// Two numbers from a number or a pair.
bool Pair(const json& j, const char* key, float out[2]) {
  if (!Has(j, key)) return false;
  const json& v = j.at(key);
  if (v.is_number()) {
    out[0] = out[1] = v.get<float>();
    return true;
  }
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
    out[0] = v[0].get<float>();
    out[1] = v[1].get<float>();
    return true;
  }
  if (v.is_array() && v.size() == 1 && v[0].is_number()) {
    out[0] = out[1] = v[0].get<float>();
    return true;
  }
  return false;
}

std::string AsPageKey(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return {};
}

Owned<Object> NewOfType(const std::string& type) {
  if (type == "component") return MakeObject<Component>();
  if (type == "button") return MakeObject<Button>();
  if (type == "progress") return MakeObject<ProgressBar>();
  if (type == "list") return MakeObject<List>();
  if (type == "image") return MakeObject<Image>();
  if (type == "movieclip") return MakeObject<MovieClip>();
  if (type == "graph") return MakeObject<Graph>();
  if (type == "text") return MakeObject<TextField>();
  if (type == "input") return MakeObject<TextInput>();
  if (type == "loader") return MakeObject<Loader>();
  return nullptr;
}

bool Fits(const Object* o, const std::string& type) {
  if (!o) return false;
  Object* m = const_cast<Object*>(o);
  if (type == "component") return m->asComponent() && !m->asWindow() && o->kind() != ObjectKind::Root;
  if (type == "button") return m->asButton();
  if (type == "progress") return m->asProgressBar();
  if (type == "list") return m->asList();
  if (type == "image") return m->asImage();
  if (type == "movieclip") return m->asMovieClip();
  return false;
}

void ApplyCommon(Object* o, const json& j) {
  if (Has(j, "name")) o->SetName(Str(j, "name"));
  if (Has(j, "width") || Has(j, "height")) o->SetSize(Num(j, "width", o->width()), Num(j, "height", o->height()));
  float pv[2];
  if (Pair(j, "pivot", pv)) o->SetPivot(pv[0], pv[1], Bool(j, "anchor", false));
  if (Has(j, "x") || Has(j, "y")) o->SetXY(Num(j, "x", o->x()), Num(j, "y", o->y()));
  float sc[2];
  if (Pair(j, "scale", sc)) o->SetScale(sc[0], sc[1]);
  if (Has(j, "rotation")) o->SetRotation(Num(j, "rotation", 0));
  if (Has(j, "alpha")) o->SetAlpha(Num(j, "alpha", 1));
  if (Has(j, "visible")) o->SetVisible(Bool(j, "visible", true));
  if (Has(j, "touchable")) o->SetTouchable(Bool(j, "touchable", true));
  if (Has(j, "enabled")) o->SetEnabled(Bool(j, "enabled", true));
  if (Has(j, "grayed")) o->SetGrayed(Bool(j, "grayed", false));
  if (Has(j, "sortingOrder")) o->SetSortingOrder(static_cast<int>(Num(j, "sortingOrder", 0)));
}

void ApplyText(TextField* t, const json& j, bool sizedByCaller) {
  if (Has(j, "autoSize")) {
    t->SetAutoSize(Pick<AutoSize>(Str(j, "autoSize"),
                                  {{"none", AutoSize::None}, {"both", AutoSize::Both},
                                   {"height", AutoSize::Height}, {"shrink", AutoSize::Shrink}},
                                  AutoSize::None));
  } else if (!sizedByCaller && !Has(j, "width") && !Has(j, "height")) {
    t->SetAutoSize(AutoSize::Both);
  }
  if (Has(j, "fontSize")) t->SetFontSize(Num(j, "fontSize", 30));
  if (Has(j, "bold")) t->SetBold(Bool(j, "bold", false));
  if (Has(j, "font")) t->SetFont(Str(j, "font"));
  if (Has(j, "color")) t->SetColor(Str(j, "color"));
  if (Has(j, "align")) t->SetAlign(ParseAlignH(Str(j, "align"), AlignH::Left));
  if (Has(j, "valign")) t->SetVerticalAlign(ParseAlignV(Str(j, "valign"), AlignV::Top));
  if (Has(j, "outline") || Has(j, "outlineWidth"))
    t->SetOutline(Num(j, "outlineWidth", 2), Str(j, "outline", "#2D2150"));
  if (Has(j, "singleLine")) t->SetSingleLine(Bool(j, "singleLine", false));
  if (Has(j, "lineSpacing")) t->SetLineSpacing(Num(j, "lineSpacing", 0));
  if (auto* in = t->asTextInput()) {
    if (Has(j, "maxLength")) in->SetMaxLength(static_cast<int>(Num(j, "maxLength", 0)));
    if (Has(j, "prompt")) in->SetPromptText(Str(j, "prompt"));
    if (Has(j, "editable")) in->SetEditable(Bool(j, "editable", true));
  }
  if (Has(j, "text")) t->SetText(Str(j, "text"));
}

void ApplyTypeProps(Object* o, const json& j, bool sizedByCaller) {
  if (auto* g = o->asGraph()) {
    if (Has(j, "shape"))
      g->SetShape(Pick<GraphShape>(Str(j, "shape"),
                                   {{"rect", GraphShape::Rect}, {"roundRect", GraphShape::RoundRect},
                                    {"ellipse", GraphShape::Ellipse}, {"empty", GraphShape::Empty}},
                                   GraphShape::Rect));
    if (Has(j, "fill")) g->SetFillColor(Str(j, "fill"));
    if (Has(j, "radius")) g->SetCornerRadius(Num(j, "radius", 0));
    if (Has(j, "stroke") || Has(j, "strokeWidth")) g->SetStroke(Num(j, "strokeWidth", 1), Str(j, "stroke", "#000000"));
    return;
  }
  if (auto* im = o->asImage()) {
    if (Has(j, "icon")) im->SetIconName(Str(j, "icon"));
    if (Has(j, "color")) im->SetColor(Str(j, "color"));
    if (Has(j, "accent")) im->SetAccentColor(Str(j, "accent"));
    if (Has(j, "flipX")) im->SetFlipX(Bool(j, "flipX", false));
    return;
  }
  if (auto* t = o->asTextField()) {
    ApplyText(t, j, sizedByCaller);
    return;
  }
  if (auto* mc = o->asMovieClip()) {
    if (Has(j, "frames") && j.at("frames").is_array()) {
      std::vector<MovieFrame> frames;
      for (const auto& f : j.at("frames")) {
        MovieFrame mf;
        mf.icon = Str(f, "icon");
        mf.color = ColorValue(Str(f, "color", "#FFFFFF"));
        mf.scale = Num(f, "scale", 1);
        mf.alpha = Num(f, "alpha", 1);
        frames.push_back(std::move(mf));
      }
      mc->SetFrames(std::move(frames));
    }
    if (Has(j, "interval")) mc->SetInterval(Num(j, "interval", 0.1f));
    if (Has(j, "playing")) mc->SetPlaying(Bool(j, "playing", true));
    return;
  }
  if (auto* l = o->asLoader()) {
    if (Has(j, "fill"))
      l->SetFill(Pick<FillMode>(Str(j, "fill"),
                                {{"none", FillMode::None}, {"scale", FillMode::Scale},
                                 {"scaleFree", FillMode::ScaleFree}, {"scaleMatchWidth", FillMode::ScaleMatchWidth},
                                 {"scaleMatchHeight", FillMode::ScaleMatchHeight}},
                                FillMode::None));
    if (Has(j, "align") || Has(j, "valign"))
      l->SetAlign(ParseAlignH(Str(j, "align"), AlignH::Center), ParseAlignV(Str(j, "valign"), AlignV::Middle));
    if (Has(j, "autoSize")) l->SetAutoSize(Bool(j, "autoSize", false));
    if (Has(j, "color")) l->SetColor(Str(j, "color"));
    if (Has(j, "url")) l->SetURL(Str(j, "url"));
    return;
  }
  auto* c = o->asComponent();
  if (!c) return;
  if (Has(j, "opaque")) c->SetOpaque(Bool(j, "opaque", false));
  if (auto* b = o->asButton()) {
    if (Has(j, "mode")) b->SetMode(Str(j, "mode") == "check" ? ButtonMode::Check : ButtonMode::Common);
    if (Has(j, "selected")) b->SetSelected(Bool(j, "selected", false));
    if (Has(j, "sound")) b->SetSound(Str(j, "sound"));
    if (Has(j, "soundEnabled")) b->SetSoundEnabled(Bool(j, "soundEnabled", true));
    if (Has(j, "downScale")) b->SetDownScale(Num(j, "downScale", 0.9f));
  }
  if (auto* p = o->asProgressBar()) {
    if (Has(j, "titleType"))
      p->SetTitleType(Pick<ProgressTitle>(Str(j, "titleType"),
                                          {{"none", ProgressTitle::None}, {"percent", ProgressTitle::Percent},
                                           {"valueAndMax", ProgressTitle::ValueAndMax},
                                           {"value", ProgressTitle::Value}, {"max", ProgressTitle::Max}},
                                          ProgressTitle::Percent));
    if (Has(j, "min")) p->SetMin(Num(j, "min", 0));
    if (Has(j, "max")) p->SetMax(Num(j, "max", 100));
    if (Has(j, "value")) p->SetValue(Num(j, "value", 0));
  }
  if (auto* l = o->asList()) {
    if (Has(j, "layout"))
      l->SetLayout(Pick<ListLayout>(Str(j, "layout"),
                                    {{"column", ListLayout::Column}, {"row", ListLayout::Row},
                                     {"flowHorizontal", ListLayout::FlowHorizontal},
                                     {"flowVertical", ListLayout::FlowVertical}},
                                    ListLayout::Column));
    if (Has(j, "lineGap") || Has(j, "columnGap")) l->SetGaps(Num(j, "lineGap", 0), Num(j, "columnGap", 0));
    if (Has(j, "lineItemCount")) l->SetLineItemCount(static_cast<int>(Num(j, "lineItemCount", 0)));
    if (Has(j, "overflow"))
      l->SetOverflow(Pick<Overflow>(Str(j, "overflow"),
                                    {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden},
                                     {"scroll", Overflow::Scroll}},
                                    Overflow::Hidden));
    if (Has(j, "defaultItem")) l->SetDefaultItem(Str(j, "defaultItem"));
    if (Bool(j, "virtual", false)) l->SetVirtual();
    if (Has(j, "numItems")) l->SetNumItems(static_cast<int>(Num(j, "numItems", 0)));
  }
  if (Has(j, "title")) c->SetText(Str(j, "title"));
  else if (Has(j, "text")) c->SetText(Str(j, "text"));
  if (Has(j, "icon")) c->SetIcon(Str(j, "icon"));
  if (Has(j, "select") && j.at("select").is_object()) {
    for (const auto& [name, page] : j.at("select").items()) {
      Controller* ctrl = c->GetController(name);
      if (!ctrl) continue;
      if (page.is_number_integer()) ctrl->SetSelectedIndex(page.get<int>());
      else if (page.is_string()) ctrl->SetSelectedPage(page.get<std::string>());
    }
  }
}

GearValues ParseGearValues(const json& v) {
  GearValues g;
  if (Has(v, "x")) g.x = Num(v, "x", 0);
  if (Has(v, "y")) g.y = Num(v, "y", 0);
  if (Has(v, "width")) g.width = Num(v, "width", 0);
  if (Has(v, "height")) g.height = Num(v, "height", 0);
  if (Has(v, "alpha")) g.alpha = Num(v, "alpha", 1);
  if (Has(v, "scale")) g.scale = Num(v, "scale", 1);
  if (Has(v, "color")) g.color = ColorValue(Str(v, "color"));
  if (Has(v, "text")) g.text = Str(v, "text");
  if (Has(v, "icon")) g.icon = Str(v, "icon");
  return g;
}

ColorValue CurrentColor(Object* o) {
  if (auto* g = o->asGraph()) return g->fillColor();
  if (auto* im = o->asImage()) return im->color();
  if (auto* t = o->asTextField()) return t->color();
  if (auto* l = o->asLoader()) return l->color();
  return {};
}

void ParseGears(Object* o, Component* owner, const json& j) {
  if (!Has(j, "gears") || !j.at("gears").is_object()) return;
  auto set = std::make_unique<GearSet>();
  for (const auto& [ctrlName, entry] : j.at("gears").items()) {
    if (!owner->FindController(ctrlName)) {
      LogWarning("UI: '" + o->name() + "' has settings for an unknown controller '" + ctrlName + "' of '" +
                 owner->name() + "'");
      continue;
    }
    GearEntry e;
    e.controller = ctrlName;
    if (Has(entry, "show") && entry.at("show").is_array()) {
      e.hasShow = true;
      for (const auto& p : entry.at("show")) e.showPages.push_back(AsPageKey(p));
    }
    if (Has(entry, "pages") && entry.at("pages").is_object())
      for (const auto& [key, v] : entry.at("pages").items()) e.pages[key] = ParseGearValues(v);
    set->entries.push_back(std::move(e));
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

void ParseRelations(Object* o, Component* owner, const json& j) {
  if (!Has(j, "relations") || !j.at("relations").is_array()) return;
  for (const auto& r : j.at("relations")) {
    std::string target = Str(r, "target", "parent");
    Object* t = target == "parent" ? static_cast<Object*>(owner)
                : target == "root"  ? static_cast<Object*>(Root::Instance())
                                    : owner->FindChild(target);
    if (!t) {
      LogWarning("UI: relation of '" + o->name() + "' to unknown '" + target + "'");
      continue;
    }
    std::string type = Str(r, "type", "size");
    auto rt = Pick<RelationType>(type,
                                 {{"width", RelationType::Width}, {"height", RelationType::Height},
                                  {"size", RelationType::Size}, {"centerX", RelationType::CenterX},
                                  {"centerY", RelationType::CenterY}, {"center", RelationType::Center}},
                                 RelationType::Size);
    o->AddRelation(t, rt);
  }
}

std::vector<TransitionItem> ParseTransitionItems(const json& items) {
  std::vector<TransitionItem> out;
  if (!items.is_array()) return out;
  for (const auto& it : items) {
    TransitionItem ti;
    ti.target = Str(it, "target");
    std::string type = Str(it, "type", "xy");
    ti.prop = Pick<TransitionProp>(type,
                                   {{"xy", TransitionProp::XY}, {"x", TransitionProp::X}, {"y", TransitionProp::Y},
                                    {"size", TransitionProp::Size}, {"scale", TransitionProp::Scale},
                                    {"alpha", TransitionProp::Alpha}, {"rotation", TransitionProp::Rotation},
                                    {"color", TransitionProp::Color}, {"visible", TransitionProp::Visible},
                                    {"label", TransitionProp::Label}},
                                   TransitionProp::XY);
    ti.time = std::max(0.0f, Num(it, "time", 0));
    ti.duration = std::max(0.0f, Num(it, "duration", 0));
    if (auto e = ParseEase(Str(it, "ease", "outQuad"))) ti.ease = *e;
    else LogWarning("UI: unknown ease '" + Str(it, "ease") + "'");
    ti.label = Str(it, "label");
    ti.visible = Bool(it, "value", true);
    if (ti.prop == TransitionProp::Color) {
      if (Has(it, "from")) {
        ti.hasFrom = true;
        ti.fromColor = ColorValue(Str(it, "from"));
      }
      ti.toColor = ColorValue(Str(it, "to", "#FFFFFF"));
    } else {
      ti.hasFrom = Pair(it, "from", ti.from);
      Pair(it, "to", ti.to);
    }
    out.push_back(std::move(ti));
  }
  return out;
}

Owned<Object> BuildChild(PackageData& pkg, const json& j, int depth);

// Children, controllers, transitions and type properties of a component.
void BuildContent(Component* c, PackageData& pkg, const json& j, int depth) {
  if (Has(j, "controllers") && j.at("controllers").is_array()) {
    for (const auto& cj : j.at("controllers")) {
      std::vector<std::string> pages;
      if (Has(cj, "pages") && cj.at("pages").is_array())
        for (const auto& p : cj.at("pages")) pages.push_back(AsPageKey(p));
      Controller* ctrl = c->AddController(Str(cj, "name"), pages);
      if (Has(cj, "selected")) {
        const json& s = cj.at("selected");
        int index = s.is_number_integer() ? s.get<int>() : ctrl->PageIndex(AsPageKey(s));
        ObjectAccess::SetSelectedSilently(ctrl, index);
      }
    }
  }
  const char* childKey = Has(j, "children") ? "children" : "items";
  std::vector<std::pair<Object*, const json*>> built;
  if (Has(j, childKey) && j.at(childKey).is_array()) {
    for (const auto& cj : j.at(childKey)) {
      Owned<Object> child = BuildChild(pkg, cj, depth + 1);
      if (!child) continue;
      Object* raw = c->AddChild(std::move(child));
      if (raw) built.emplace_back(raw, &cj);
    }
  }
  for (auto& [o, cj] : built) {
    ParseRelations(o, c, *cj);
    ParseGears(o, c, *cj);
  }
  if (Has(j, "transitions") && j.at("transitions").is_array()) {
    for (const auto& tj : j.at("transitions")) {
      Transition* t = c->AddTransition(Str(tj, "name"), ParseTransitionItems(Has(tj, "items") ? tj.at("items") : json()));
      for (const auto& it : t->items())
        if (!it.target.empty() && !c->FindChildByPath(it.target))
          LogWarning("UI: transition '" + t->name() + "' of '" + c->name() + "' animates a missing '" + it.target + "'");
      if (Bool(tj, "autoPlay", false))
        t->SetAutoPlay(true, static_cast<int>(Num(tj, "autoPlayTimes", -1)), Num(tj, "autoPlayDelay", 0));
    }
  }
}

void Finish(Component* c, const json& j, bool sizedByCaller) {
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
  const json& item = *r.item;
  Owned<Object> obj;
  const Package::Factory* f = factory ? factory : packages::BindingFor(r);
  if (f) {
    obj = (*f)();
    if (!Fits(obj.get(), r.type)) {
      LogError("UI: the class bound to '" + r.url + "' does not fit its type '" + r.type + "'");
      obj.reset();
    }
  }
  if (!obj) obj = NewOfType(r.type);
  if (!obj) {
    LogError("UI: '" + r.url + "' has an unknown type '" + r.type + "'");
    return nullptr;
  }
  ObjectAccess::SetResourceURL(obj.get(), r.url);
  obj->SetName(Str(item, "name"));
  obj->SetSize(Num(item, "width", 0), Num(item, "height", 0));
  if (auto* c = obj->asComponent()) {
    BuildContent(c, *r.package, item, depth);
    Finish(c, item, true);
  } else {
    ApplyTypeProps(obj.get(), item, true);
  }
  return obj;
}

Owned<Object> BuildChild(PackageData& pkg, const json& j, int depth) {
  if (!j.is_object()) return nullptr;
  Owned<Object> obj;
  if (Has(j, "src")) {
    std::string src = Str(j, "src");
    std::string url = src.rfind("ui://", 0) == 0 ? src : "ui://" + pkg.name + "/" + src;
    auto r = packages::Resolve(url);
    if (!r.item) {
      LogWarning("UI: child '" + Str(j, "name") + "' of package '" + pkg.name + "' left out: no item '" + url + "'");
      return nullptr;
    }
    obj = BuildResolved(r, nullptr, depth);
    if (!obj) return nullptr;
    ApplyCommon(obj.get(), j);
    ApplyTypeProps(obj.get(), j, true);
    return obj;
  }
  std::string type = Str(j, "type");
  obj = NewOfType(type);
  if (!obj) {
    LogWarning("UI: child '" + Str(j, "name") + "' of package '" + pkg.name + "' has an unknown type '" + type + "'");
    return nullptr;
  }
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
