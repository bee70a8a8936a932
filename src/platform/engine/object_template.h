#pragma once
// Object templates: a tree of named scene objects with their components,
// made into live objects by Instantiate. Component types are found by name
// in a registry; the canvas components are built in, game code registers
// its own behaviours. Reading templates from files is the bundle module's.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

struct ComponentTemplate {
  std::string type;
  std::map<std::string, std::string> props;  // numbers kept as their text
};

struct ObjectTemplate {
  std::string name;
  bool active = true;
  std::vector<ComponentTemplate> components;
  std::vector<ObjectTemplate> children;
};

namespace Templates {

// Adds the component to the object and applies the properties it knows.
using Factory = std::function<Behaviour*(GameObject*, const ComponentTemplate&)>;

// A later registration of the same type replaces the earlier one. Kept
// through Engine::Reset (the registry is code, not state).
void RegisterComponent(const std::string& type, Factory factory);
template <typename T>
void RegisterComponent(const std::string& type) {
  RegisterComponent(type, [](GameObject* obj, const ComponentTemplate&) -> Behaviour* {
    return obj->AddComponent<T>();
  });
}
bool IsRegistered(const std::string& type);

// Builds the tree under parent (nullptr: the scene root). The whole tree is
// built inactive and then activated, so every behaviour's Awake finds its
// siblings and children in place. An unknown component type is logged and
// skipped; the rest of the tree is still built.
GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent = nullptr);

// A number property, or fallback when missing or not a number.
float Number(const ComponentTemplate& c, const std::string& key, float fallback);

}  // namespace Templates
}  // namespace engine
