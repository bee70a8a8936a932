/*
 * Fills the toolkit's colour and number tables, and the renderer's own style object, from a JSON
 * theme. LoadTheme sets the built-in colours and the text measurer first, then gets the text from
 * a file or a resource, parses it and hands the document to Apply, which writes over what is there
 * entry by entry. The style is one file-wide object: Apply changes it and Style() lends it out by
 * reference.
 */
#include "platform/render/theme.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/render/text.h"
#include "platform/resources/resources.h"
#include "platform/ui/theme.h"

namespace render {
namespace {

// The struct's own defaults leave both containers empty, so they are filled here, before any theme
// is loaded.
RenderStyle style = [] {
  RenderStyle s;
  s.shadowFor = {"panel", "dialog"};
  s.edges = {{"primary", "primaryEdge"}, {"secondary", "secondaryEdge"}, {"close", "closeEdge"},
             {"disabled", "disabledEdge"}};
  return s;
}();

// The house colours, so a screen looks right even without the theme file.
void SetDefaults() {
  const std::pair<const char*, const char*> colors[] = {
      {"backgroundTop", "#2B1B5A"}, {"backgroundBottom", "#4B2A8C"}, {"panel", "#FFFFFF"},
      {"dialog", "#FFFFFF"},        {"shadow", "#00000040"},         {"banner", "#7E57C2"},
      {"primary", "#2ECC71"},       {"primaryEdge", "#1E9E55"},      {"secondary", "#FF9F1C"},
      {"secondaryEdge", "#C77700"}, {"disabled", "#B0A8C8"},         {"disabledEdge", "#8F86AA"},
      {"disabledText", "#EDEAF5"},  {"close", "#E74C3C"},            {"closeEdge", "#B83227"},
      {"darkText", "#2D2150"},      {"lightText", "#FFFFFF"},        {"outline", "#2D2150"},
      {"coin", "#FFC107"},          {"coinRing", "#E0A000"},         {"dollar", "#27AE60"},
      {"dollarRing", "#1E8449"},    {"track", "#3A2A6E"},            {"modal", "#000000B3"},
  };
  // The parsed colour is dereferenced without a check, so each literal in the table has to be a
  // valid #RRGGBB or #RRGGBBAA.
  for (auto [name, hex] : colors) gui::Theme::SetColor(name, *gui::Theme::ParseHex(hex));
}

// A missing or null key leaves out as it was, so the value already held serves as the default. A
// value that cannot be converted to T throws, and LoadTheme catches it.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  // contains() has to come first: operator[] on a const JSON object must not be given a key that
  // is absent.
  if (j.contains(key) && !j[key].is_null()) out = j[key].get<T>();
}

// Each section is optional, and one that is not an object is passed over without a log line.
bool Apply(const nlohmann::json& doc, const std::string& where) {
  if (!doc.is_object()) {
    engine::Log::Error("render: theme {} is not a JSON object", where);
    return false;
  }
  if (auto it = doc.find("colors"); it != doc.end() && it->is_object()) {
    for (auto& [name, value] : it->items()) {
      // A value that is not a string ends up as nullopt too, so both kinds of bad entry share one
      // warning and the colour set before stays.
      auto rgba = value.is_string() ? gui::Theme::ParseHex(value.get<std::string>()) : std::nullopt;
      if (!rgba) {
        engine::Log::Warning("render: theme colour {} is not #RRGGBB or #RRGGBBAA", name);
        continue;
      }
      gui::Theme::SetColor(name, *rgba);
    }
  }
  if (auto it = doc.find("numbers"); it != doc.end() && it->is_object()) {
    for (auto& [name, value] : it->items()) {
      if (value.is_number()) gui::Theme::SetNumber(name, value.get<float>());
      else engine::Log::Warning("render: theme number {} is not a number", name);
    }
  }
  if (auto it = doc.find("render"); it != doc.end() && it->is_object()) {
    const auto& r = *it;
    if (auto s = r.find("shadow"); s != r.end() && s->is_object()) {
      // The set is replaced, not merged: a theme that lists only "dialog" takes the shadow away
      // from "panel". The edges below work the same way.
      if (s->contains("for")) style.shadowFor = (*s)["for"].get<std::set<std::string>>();
      Read(*s, "color", style.shadowColor);
      Read(*s, "offsetX", style.shadowX);
      Read(*s, "offsetY", style.shadowY);
      Read(*s, "softness", style.shadowSoftness);
    }
    if (r.contains("edges")) style.edges = r["edges"].get<std::map<std::string, std::string>>();
    Read(r, "edgeHeight", style.edgeHeight);
    Read(r, "gloss", style.gloss);
    if (auto d = r.find("disabled"); d != r.end() && d->is_object()) {
      Read(*d, "fill", style.disabledFill);
      Read(*d, "text", style.disabledText);
    }
    Read(r, "enhancedOutlineScale", style.enhancedOutlineScale);
  }
  return true;
}

}  // namespace

bool LoadTheme(const std::filesystem::path& file) {
  // Runs before anything is read, so the early returns below leave the built-in colours in place.
  SetDefaults();
  InstallTextMeasurer();
  std::string text;
  std::string where = file.empty() ? "ui/theme" : file.string();
  if (file.empty()) {
    auto t = resources::LoadText("ui/theme");
    if (!t) return false;  // the resources logged it
    text = std::move(*t);
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      engine::Log::Error("render: cannot read theme {}", where);
      return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  // The false turns off exceptions for syntax errors; bad JSON comes back as a discarded value
  // instead.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    engine::Log::Error("render: theme {} is not valid JSON", where);
    return false;
  }
  // Well-formed JSON can still hold the wrong types: an "edgeHeight" of "tall" throws from
  // get<float>() inside Apply.
  try {
    return Apply(doc, where);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("render: theme {}: {}", where, e.what());
    return false;
  }
}

const RenderStyle& Style() { return style; }

}  // namespace render
