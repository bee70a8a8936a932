#pragma once
// Small types shared by the SDK layer.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Sdk {

// A callback of the SDK with no argument (advertisement done, app start,
// sharing listener).
using Action = std::function<void()>;

// Text pairs kept in insertion order: statistics expands and the extra tags
// of an advertisement bean. The order is part of the wire text.
using StringPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace Sdk
