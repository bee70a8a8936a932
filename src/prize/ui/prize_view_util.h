#pragma once
// Small lookups the prize views share: a child's text, a loader's picture
// and a controller's page by path, each logging through FGUIExt when the
// child is missing and doing nothing then.
#include <functional>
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

// The coupon fly-in of a video win from the centre of the screen; the
// coupons are credited when it lands (whatever happened to the window
// meanwhile), then `after` runs. Nothing for a count of 0.
void FlyCoupons(int count, std::function<void()> after = nullptr);

}  // namespace Real::ui
