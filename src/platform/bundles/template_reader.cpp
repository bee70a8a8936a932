// Object templates and scenes from JSON.
#include "platform/bundles/template_reader.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace bundles {

namespace {

// Bounds the recursion of ReadObject. The root is depth 0, so depth 64 is still read and 65 is
// refused.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxObjects = 20000;

// One Reader serves one document: objects counts across the whole tree, and across all roots of a
// scene, so the limit is not per root.
struct Reader {
  std::string* error;
  size_t objects = 0;

  bool Fail(std::string text) {
    if (error) *error = std::move(text);
    return false;
  }

  // Fills out from j, calling itself for each child. On false, out may be half filled;
  // ReadTemplate and ReadScene then drop it and return nullopt.
  bool ReadObject(const nlohmann::json& j, int depth, engine::ObjectTemplate& out) {
    if (depth > kMaxDepth) return Fail("templates nest too deep");
    if (++objects > kMaxObjects) return Fail("too many objects in the template");
    if (!j.is_object()) return Fail("a template object is not a JSON object");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) return Fail("a template object has no name");
    out.name = name->get<std::string>();
    // An absent "active" leaves the value ObjectTemplate starts with; a present one must be a real
    // boolean, so 1 or "true" is refused.
    if (auto a = j.find("active"); a != j.end()) {
      if (!a->is_boolean()) return Fail("\"active\" of '" + out.name + "' is not true or false");
      out.active = a->get<bool>();
    }
    if (auto cs = j.find("components"); cs != j.end()) {
      if (!cs->is_array()) return Fail("the components of '" + out.name + "' are not a list");
      for (const auto& c : *cs) {
        engine::ComponentTemplate ct;
        // The contains test must come before c["type"]: on a const JSON object, operator[] with a
        // missing key is undefined.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          return Fail("a component of '" + out.name + "' has no type");
        for (auto it = c.begin(); it != c.end(); ++it) {
          // The type goes to its own field and is kept out of props. The other values all become
          // text, with true as "1" and false as "0".
          if (it.key() == "type") {
            ct.type = it->get<std::string>();
          } else if (it->is_string()) {
            ct.props[it.key()] = it->get<std::string>();
          } else if (it->is_boolean()) {
            ct.props[it.key()] = it->get<bool>() ? "1" : "0";
          } else if (it->is_number()) {
            // Numbers go through double, so the spelling in the file is not kept: 2.50 becomes
            // "2.5".
            ct.props[it.key()] = fmt::format("{}", it->get<double>());
          } else {
            // Null, lists and nested objects end here.
            return Fail("property '" + it.key() + "' of '" + out.name + "' is not a number, text or flag");
          }
        }
        out.components.push_back(std::move(ct));
      }
    }
    if (auto ch = j.find("children"); ch != j.end()) {
      if (!ch->is_array()) return Fail("the children of '" + out.name + "' are not a list");
      for (const auto& c : *ch) {
        engine::ObjectTemplate child;
        if (!ReadObject(c, depth + 1, child)) return false;
        out.children.push_back(std::move(child));
      }
    }
    return true;
  }
};

// Reports bad JSON through a discarded value instead of an exception, so callers must test
// is_discarded before using the result.
nlohmann::json Parse(std::string_view json, std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() && error) *error = "not valid JSON";
  return doc;
}

}  // namespace

std::optional<engine::ObjectTemplate> ReadTemplate(std::string_view json, std::string* error) {
  nlohmann::json doc = Parse(json, error);
  if (doc.is_discarded()) return std::nullopt;
  Reader r{error};
  engine::ObjectTemplate t;
  if (!r.ReadObject(doc, 0, t)) return std::nullopt;
  return t;
}

// All or nothing: one bad root refuses the scene. An empty "roots" list is valid and gives an
// empty vector, not nullopt.
std::optional<std::vector<engine::ObjectTemplate>> ReadScene(std::string_view json, std::string* error) {
  nlohmann::json doc = Parse(json, error);
  if (doc.is_discarded()) return std::nullopt;
  if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array()) {
    if (error) *error = "a scene has no \"roots\" list";
    return std::nullopt;
  }
  Reader r{error};
  std::vector<engine::ObjectTemplate> roots;
  for (const auto& j : doc["roots"]) {
    engine::ObjectTemplate t;
    if (!r.ReadObject(j, 0, t)) return std::nullopt;
    roots.push_back(std::move(t));
  }
  return roots;
}

}  // namespace bundles
