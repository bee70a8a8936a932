#pragma once
// An image: one of the theme's vector icons ("coin", "star", ...) in a
// colour, drawn to fill the object's box.
#include <string>

#include "platform/ui/object.h"

namespace gui {

class Image : public Object {
 public:
  ObjectKind kind() const override { return ObjectKind::Image; }

  const std::string& iconName() const { return icon_; }
  void SetIconName(const std::string& n) { icon_ = n; Changed(); }
  const ColorValue& color() const { return color_; }
  void SetColor(ColorValue c) { color_ = std::move(c); Changed(); }
  // The icon's secondary colour (rings, inner discs); empty: the renderer's
  // choice from the main colour.
  const ColorValue& accentColor() const { return accent_; }
  void SetAccentColor(ColorValue c) { accent_ = std::move(c); Changed(); }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; Changed(); }

  std::string icon() const override { return icon_; }
  void SetIcon(const std::string& n) override { icon_ = n; Changed(); }

 private:
  std::string icon_;
  ColorValue color_{"#FFFFFF"};
  ColorValue accent_;
  bool flipX_ = false;
};

}  // namespace gui
