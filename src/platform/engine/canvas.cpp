#include "platform/engine/canvas.h"

namespace engine {

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{} : it->second;
}

void Material::SetColor(const std::string& property, Color c) { colors_[property] = c; }

}  // namespace engine
