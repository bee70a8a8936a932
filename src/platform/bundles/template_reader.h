#pragma once
// Object templates and scenes as JSON:
//   {"name": "MainWindow", "active": true,
//    "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "MainWindow"}],
//    "children": [{"name": "Close", "components": [{"type": "Button"}]}]}
// A scene is {"roots": [template, ...]}. Component properties are numbers,
// strings or booleans. Nesting deeper than 64 or more than 20000 objects is
// refused, as is anything not of this shape.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object_template.h"

namespace bundles {

std::optional<engine::ObjectTemplate> ReadTemplate(std::string_view json, std::string* error);
std::optional<std::vector<engine::ObjectTemplate>> ReadScene(std::string_view json, std::string* error);

}  // namespace bundles
