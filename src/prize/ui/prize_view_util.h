#pragma once
// Small lookups the prize views share: a child's text, a loader's picture
// and a controller's page by path, each logging through FGUIExt when the
// child is missing and doing nothing then.
#include <string>

namespace gui {
class Object;
}

namespace Real::ui {

void SetTextAt(const gui::Object* parent, const std::string& path, const std::string& text);
void SetURLAt(const gui::Object* parent, const std::string& path, const std::string& url);
// The page of the controller of the component at path ("" = parent itself).
void SetPageAt(const gui::Object* parent, const std::string& path, const std::string& controller,
               const std::string& page);

}  // namespace Real::ui
