#include "platform/ui/item_template.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/ui/ease.h"
#include "platform/ui/package_data.h"

namespace gui::packages {
namespace {
using nlohmann::json;

const std::unordered_map<std::string_view, Key>& KeysByName() {
  static const std::unordered_map<std::string_view, Key> keys = {
#define GUI_KEY_ENTRY(e, s) {s, Key::e},
      GUI_ITEM_KEYS(GUI_KEY_ENTRY)
#undef GUI_KEY_ENTRY
  };
  return keys;
}

Value ValueOf(const json& v) {
  Value out;
  if (v.is_number()) out.num = v.get<float>();
  if (v.is_boolean()) out.flag = v.get<bool>();
  if (v.is_string()) out.str = v.get<std::string>();
  else if (v.is_number_integer()) out.str = std::to_string(v.get<long long>());
  else if (v.is_number()) out.str = FormatNumber(v.get<double>());
  return out;
}

NumberPair PairOf(const json& j, const char* key) {
  NumberPair p;
  if (!Has(j, key)) return p;
  const json& v = j.at(key);
  if (v.is_number()) {
    p.given = true;
    p.v[0] = p.v[1] = v.get<float>();
  } else if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
    p.given = true;
    p.v[0] = v[0].get<float>();
    p.v[1] = v[1].get<float>();
  } else if (v.is_array() && v.size() == 1 && v[0].is_number()) {
    p.given = true;
    p.v[0] = p.v[1] = v[0].get<float>();
  }
  return p;
}

// Reads into a pair of floats the way the builder always has: true when given.
bool Pair(const json& j, const char* key, float out[2]) {
  NumberPair p = PairOf(j, key);
  if (!p.given) return false;
  out[0] = p.v[0];
  out[1] = p.v[1];
  return true;
}

std::string AsPageKey(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return {};
}

template <typename E>
E Pick(const std::string& s, std::initializer_list<std::pair<const char*, E>> names, E def) {
  for (const auto& [n, e] : names)
    if (s == n) return e;
  return def;
}

GearValues GearValuesOf(const json& v) {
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

std::vector<TransitionItem> TransitionItemsOf(const json& items) {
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

void CompileParts(Node& n, const json& j) {
  n.pivot = PairOf(j, "pivot");
  n.scale = PairOf(j, "scale");
  if (Has(j, "frames") && j.at("frames").is_array()) {
    n.hasFrames = true;
    for (const auto& f : j.at("frames")) {
      MovieFrame mf;
      mf.icon = Str(f, "icon");
      mf.color = ColorValue(Str(f, "color", "#FFFFFF"));
      mf.scale = Num(f, "scale", 1);
      mf.alpha = Num(f, "alpha", 1);
      n.frames.push_back(std::move(mf));
    }
  }
  if (Has(j, "select") && j.at("select").is_object()) {
    n.hasSelect = true;
    for (const auto& [name, page] : j.at("select").items()) {
      SelectSpec s;
      s.controller = name;
      if (page.is_number_integer()) s.index = page.get<int>();
      else if (page.is_string()) s.page = page.get<std::string>();
      n.select.push_back(std::move(s));
    }
  }
  if (Has(j, "controllers") && j.at("controllers").is_array()) {
    for (const auto& cj : j.at("controllers")) {
      ControllerSpec c;
      c.name = Str(cj, "name");
      if (Has(cj, "pages") && cj.at("pages").is_array())
        for (const auto& p : cj.at("pages")) c.pages.push_back(AsPageKey(p));
      if (Has(cj, "selected")) {
        c.hasSelected = true;
        const json& s = cj.at("selected");
        if (s.is_number_integer()) c.selectedIndex = s.get<int>();
        else c.selectedKey = AsPageKey(s);
      }
      n.controllers.push_back(std::move(c));
    }
  }
  const char* childKey = Has(j, "children") ? "children" : "items";
  if (Has(j, childKey) && j.at(childKey).is_array())
    for (const auto& cj : j.at(childKey)) n.children.push_back(Compile(cj));
  if (Has(j, "relations") && j.at("relations").is_array()) {
    for (const auto& r : j.at("relations")) {
      RelationSpec rs;
      rs.target = Str(r, "target", "parent");
      rs.type = Pick<RelationType>(Str(r, "type", "size"),
                                   {{"width", RelationType::Width}, {"height", RelationType::Height},
                                    {"size", RelationType::Size}, {"centerX", RelationType::CenterX},
                                    {"centerY", RelationType::CenterY}, {"center", RelationType::Center}},
                                   RelationType::Size);
      n.relations.push_back(std::move(rs));
    }
  }
  if (Has(j, "gears") && j.at("gears").is_object()) {
    n.hasGears = true;
    for (const auto& [ctrlName, entry] : j.at("gears").items()) {
      GearEntry e;
      e.controller = ctrlName;
      if (Has(entry, "show") && entry.at("show").is_array()) {
        e.hasShow = true;
        for (const auto& p : entry.at("show")) e.showPages.push_back(AsPageKey(p));
      }
      if (Has(entry, "pages") && entry.at("pages").is_object())
        for (const auto& [key, v] : entry.at("pages").items()) e.pages[key] = GearValuesOf(v);
      n.gears.push_back(std::move(e));
    }
  }
  if (Has(j, "transitions") && j.at("transitions").is_array()) {
    for (const auto& tj : j.at("transitions")) {
      TransitionSpec t;
      t.name = Str(tj, "name");
      t.items = TransitionItemsOf(Has(tj, "items") ? tj.at("items") : json());
      t.autoPlay = Bool(tj, "autoPlay", false);
      t.autoPlayTimes = static_cast<int>(Num(tj, "autoPlayTimes", -1));
      t.autoPlayDelay = Num(tj, "autoPlayDelay", 0);
      n.transitions.push_back(std::move(t));
    }
  }
}

}  // namespace

const std::string& Node::Str(Key k) const {
  static const std::string empty;
  return Str(k, empty);
}

Node Compile(const json& j) {
  Node n;
  if (!j.is_object()) return n;
  n.object = true;
  const auto& keys = KeysByName();
  for (const auto& [name, v] : j.items()) {
    auto it = keys.find(name);
    if (it != keys.end()) n.values.emplace_back(it->second, ValueOf(v));
  }
  CompileParts(n, j);
  return n;
}

}  // namespace gui::packages
