// Object templates made into live scene objects.
#include "platform/engine/object_template.h"

#include <charconv>
#include <cmath>

#include "platform/engine/canvas.h"
#include "platform/engine/log.h"

namespace engine::Templates {

namespace {

std::map<std::string, Factory>& Registry();

// Fills the map it is handed and must not call Registry() itself: it runs inside the initializer
// of Registry()'s static, and entering that again before it finishes is undefined.
void RegisterBuiltIns(std::map<std::string, Factory>& r) {
  r["RectTransform"] = [](GameObject* obj, const ComponentTemplate& c) -> Behaviour* {
    auto* t = obj->AddComponent<RectTransform>();
    t->localPosition = {Number(c, "x", 0), Number(c, "y", 0), Number(c, "z", 0)};
    t->localScale = {Number(c, "scaleX", 1), Number(c, "scaleY", 1), Number(c, "scaleZ", 1)};
    return t;
  };
  r["Canvas"] = [](GameObject* obj, const ComponentTemplate& c) -> Behaviour* {
    auto* canvas = obj->AddComponent<Canvas>();
    canvas->sortingOrder = static_cast<int>(Number(c, "sortingOrder", 0));
    return canvas;
  };
  r["CanvasScaler"] = [](GameObject* obj, const ComponentTemplate& c) -> Behaviour* {
    auto* scaler = obj->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {Number(c, "referenceWidth", 720), Number(c, "referenceHeight", 1280)};
    scaler->matchWidthOrHeight = Number(c, "matchWidthOrHeight", 0);
    return scaler;
  };
  r["Camera"] = [](GameObject* obj, const ComponentTemplate& c) -> Behaviour* {
    auto* camera = obj->AddComponent<Camera>();
    camera->orthographicSize = Number(c, "orthographicSize", 5);
    return camera;
  };
  r["Button"] = [](GameObject* obj, const ComponentTemplate& c) -> Behaviour* {
    auto* button = obj->AddComponent<Button>();
    // The flag is read as a number, so only a numeric zero turns the button off. The text "false"
    // does not parse, falls back to 1 and leaves the button on.
    button->interactable = Number(c, "interactable", 1) != 0;
    return button;
  };
  r["EventTrigger"] = [](GameObject* obj, const ComponentTemplate&) -> Behaviour* {
    return obj->AddComponent<EventTrigger>();
  };
}

std::map<std::string, Factory>& Registry() {
  // Built on the first call, so RegisterComponent works even from another file's static
  // initializer. The map has no lock for later changes.
  static std::map<std::string, Factory> registry = [] {
    std::map<std::string, Factory> r;
    RegisterBuiltIns(r);
    return r;
  }();
  return registry;
}

// Attaches an object's own components in template order, then makes its children depth first. Each
// child is created under obj, which Instantiate's inactive root keeps inactive in the hierarchy
// whatever the child's own flag says.
void Build(const ObjectTemplate& t, GameObject* obj) {
  for (const ComponentTemplate& c : t.components) {
    auto it = Registry().find(c.type);
    if (it == Registry().end()) {
      Log::Error("engine: template object '{}' names the unknown component '{}'", t.name, c.type);
      continue;
    }
    it->second(obj, c);
  }
  for (const ObjectTemplate& child : t.children) {
    GameObject* made = GameObject::Create(child.name, obj);
    made->SetActive(child.active);
    Build(child, made);
  }
}

}  // namespace

void RegisterComponent(const std::string& type, Factory factory) {
  if (type.empty() || !factory) return;
  Registry()[type] = std::move(factory);
}

bool IsRegistered(const std::string& type) { return Registry().count(type) != 0; }

GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent) {
  GameObject* root = GameObject::Create(tmpl.name, parent);
  // Must come before Build: on an active object AddComponent runs Awake at once, before the later
  // siblings and children exist.
  root->SetActive(false);
  Build(tmpl, root);
  root->SetActive(tmpl.active);
  return root;
}

float Number(const ComponentTemplate& c, const std::string& key, float fallback) {
  auto it = c.props.find(key);
  if (it == c.props.end()) return fallback;
  float v = 0;
  const std::string& s = it->second;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be one finite number. "12px" parses as 12 but stops at the "p", so the
  // fallback is returned; "inf" and "nan" parse fully and are caught by isfinite. from_chars takes
  // no leading "+" or space either.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return fallback;
  return v;
}

}  // namespace engine::Templates
