#pragma once
// A loader shows what a URL names: a package image (drawn as its icon) or a
// package component (built and held as the loader's content), fitted into
// the loader's box. An unknown URL logs once and shows nothing. A loaded
// component is the loader's only child (positioned and scaled to fit).
#include <string>

#include "platform/ui/component.h"

namespace gui {

class Loader : public Component {
 public:
  Loader();
  ~Loader() override;
  ObjectKind kind() const override { return ObjectKind::Loader; }

  const std::string& url() const { return url_; }
  void SetURL(const std::string& url);
  std::string icon() const override { return url_; }
  void SetIcon(const std::string& url) override { SetURL(url); }

  FillMode fill() const { return fill_; }
  void SetFill(FillMode f);
  AlignH align() const { return align_; }
  AlignV verticalAlign() const { return valign_; }
  void SetAlign(AlignH h, AlignV v);
  // Grows or shrinks the loader to its content's natural size.
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  // Colour applied to an image content (empty: the image's own).
  const ColorValue& color() const { return color_; }
  void SetColor(ColorValue c) { color_ = std::move(c); Changed(); }

  // What is loaded.
  bool hasImage() const { return !imageIcon_.empty(); }
  const std::string& imageIcon() const { return imageIcon_; }  // theme icon name
  const ColorValue& imageColor() const { return imageColor_; }
  const ColorValue& imageAccent() const { return imageAccent_; }
  Component* component() const;  // component content, or null
  // The content's box inside the loader (after fill and align), and its
  // scale relative to its natural size.
  Rect contentRect() const { return contentRect_; }
  Vec2 contentScale() const;

 protected:
  void OnSizeChanged() override { Layout(); }
  bool HitsOwnBox() const override { return true; }

 private:
  friend class ObjectAccess;
  void Load();
  void Clear();
  void Layout();

  std::string url_;
  FillMode fill_ = FillMode::None;
  AlignH align_ = AlignH::Left;
  AlignV valign_ = AlignV::Top;
  bool autoSize_ = false;
  ColorValue color_;
  std::string imageIcon_;
  ColorValue imageColor_, imageAccent_;
  Size natural_;
  Ref<Component> content_;
  Rect contentRect_;
  bool inLayout_ = false;
};

}  // namespace gui
