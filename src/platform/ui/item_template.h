#pragma once
// A package item compiled once from its JSON: every value the builder reads,
// already typed, so building the item again reads no JSON and compares no
// key names. Each value keeps how the JSON gave it (present at all; a
// number, a flag, a text), so the builder makes exactly the calls it would
// make reading the JSON. Internal to the toolkit.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/internal.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/transition.h"

namespace gui::packages {

// The keys the builder reads; X(Enum, "json name").
#define GUI_ITEM_KEYS(X)                                                                                         \
  X(Name, "name") X(Type, "type") X(Src, "src") X(Width, "width") X(Height, "height") X(PosX, "x") X(PosY, "y")        \
  X(Anchor, "anchor") X(Rotation, "rotation") X(Alpha, "alpha") X(Visible, "visible") X(Touchable, "touchable")  \
  X(Enabled, "enabled") X(Grayed, "grayed") X(SortingOrder, "sortingOrder") X(AutoSize, "autoSize")             \
  X(FontSize, "fontSize") X(Bold, "bold") X(Font, "font") X(Color, "color") X(Align, "align")                   \
  X(Valign, "valign") X(Outline, "outline") X(OutlineWidth, "outlineWidth") X(SingleLine, "singleLine")          \
  X(LineSpacing, "lineSpacing") X(MaxLength, "maxLength") X(Prompt, "prompt") X(Editable, "editable")            \
  X(Text, "text") X(Shape, "shape") X(Fill, "fill") X(Radius, "radius") X(Stroke, "stroke")                     \
  X(StrokeWidth, "strokeWidth") X(Icon, "icon") X(Accent, "accent") X(FlipX, "flipX") X(Interval, "interval")   \
  X(Playing, "playing") X(Url, "url") X(Opaque, "opaque") X(Mode, "mode") X(Selected, "selected")               \
  X(Sound, "sound") X(SoundEnabled, "soundEnabled") X(DownScale, "downScale") X(TitleType, "titleType")          \
  X(Min, "min") X(Max, "max") X(Value, "value") X(Layout, "layout") X(LineGap, "lineGap")                      \
  X(ColumnGap, "columnGap") X(LineItemCount, "lineItemCount") X(Overflow, "overflow")                          \
  X(DefaultItem, "defaultItem") X(Virtual, "virtual") X(NumItems, "numItems") X(Title, "title")

enum class Key : uint8_t {
#define GUI_KEY_ENUM(e, s) e,
  GUI_ITEM_KEYS(GUI_KEY_ENUM)
#undef GUI_KEY_ENUM
};

// One value as the JSON readers (Num, Bool, Str in package_data.h) see it.
struct Value {
  std::optional<float> num;       // a number
  std::optional<bool> flag;       // a boolean
  std::optional<std::string> str; // a text, or a number written as one
};

// Two numbers from a number or a pair (a pivot, a scale).
struct NumberPair {
  bool given = false;
  float v[2] = {0, 0};
};

struct ControllerSpec {
  std::string name;
  std::vector<std::string> pages;
  bool hasSelected = false;
  std::optional<int> selectedIndex;  // else by page key
  std::string selectedKey;
};

struct RelationSpec {
  std::string target;
  RelationType type = RelationType::Size;
};

struct TransitionSpec {
  std::string name;
  std::vector<TransitionItem> items;
  bool autoPlay = false;
  int autoPlayTimes = -1;
  float autoPlayDelay = 0;
};

// A controller page picked by an instance ("select").
struct SelectSpec {
  std::string controller;
  std::optional<int> index;
  std::optional<std::string> page;
};

struct Node {
  bool object = false;  // the JSON was an object (a child that is not is left out)
  std::vector<std::pair<Key, Value>> values;  // only the keys present

  NumberPair pivot, scale;
  bool hasFrames = false;
  std::vector<MovieFrame> frames;
  bool hasSelect = false;
  std::vector<SelectSpec> select;
  std::vector<ControllerSpec> controllers;
  std::vector<Node> children;
  std::vector<RelationSpec> relations;
  bool hasGears = false;
  std::vector<GearEntry> gears;
  std::vector<TransitionSpec> transitions;

  const Value* Find(Key k) const {
    for (const auto& [key, v] : values)
      if (key == k) return &v;
    return nullptr;
  }
  bool Has(Key k) const { return Find(k) != nullptr; }
  float Num(Key k, float def) const {
    const Value* v = Find(k);
    return v && v->num ? *v->num : def;
  }
  bool Bool(Key k, bool def) const {
    const Value* v = Find(k);
    return v && v->flag ? *v->flag : def;
  }
  const std::string& Str(Key k, const std::string& def) const {
    const Value* v = Find(k);
    return v && v->str ? *v->str : def;
  }
  const std::string& Str(Key k) const;  // empty by default
};

// Compiles one item (or child) from its JSON.
Node Compile(const nlohmann::json& j);

}  // namespace gui::packages
