/*
 * Turns a URL into image data or a child component and fits the result into the loader's box. A
 * changed URL goes through Load, which clears the old content, records the new content's natural
 * size and normally ends in Layout. Size changes and the fill, alignment and auto-size setters go
 * straight to Layout, which reuses the recorded size without loading again.
 */
#include "platform/ui/loader.h"

#include <algorithm>
#include <set>

#include "platform/ui/internal.h"
#include "platform/ui/package.h"

namespace gui {

Loader::Loader() = default;
Loader::~Loader() = default;

Component* Loader::component() const { return content_.get(); }

void Loader::SetURL(const std::string& url) {
  if (url == url_) return;
  url_ = url;
  Load();
}

void Loader::SetFill(FillMode f) {
  fill_ = f;
  Layout();
}

void Loader::SetAlign(AlignH h, AlignV v) {
  align_ = h;
  valign_ = v;
  Layout();
}

void Loader::SetAutoSize(bool a) {
  autoSize_ = a;
  Layout();
}

void Loader::Clear() {
  Changed();
  imageIcon_.clear();
  imageColor_ = {};
  imageAccent_ = {};
  natural_ = {};
  if (Component* c = content_.get()) RemoveChild(c, true);
  content_ = {};
  contentRect_ = {};
}

void Loader::Load() {
  Clear();
  if (url_.empty()) return;
  std::string type = Package::ItemType(url_);
  if (type == "image") {
    Package::ImageInfo(url_, &imageIcon_, &imageColor_, &imageAccent_);
    if (auto s = Package::ItemSize(url_)) natural_ = *s;
  } else if (!type.empty()) {
    Owned<Object> obj = Package::CreateObjectFromURL(url_);
    Component* comp = obj ? obj->asComponent() : nullptr;
    if (comp) {
      // The child keeps this size, since Layout fits it by position and scale alone. The child
      // list takes ownership; content_ is just a handle.
      natural_ = comp->size();
      auto* added = static_cast<Component*>(AddChild(std::move(obj)));
      content_ = added->handleAs<Component>();
    } else {
      LogWarning("UI: loader '" + name() + "' cannot show '" + url_ + "'");
    }
  } else {
    // A bare theme icon name is accepted too ("coin"), so code can show an
    // icon without a package item.
    if (url_.rfind("ui://", 0) != 0) {
      imageIcon_ = url_;
      // The loader's size at this moment serves as the natural size and stays so after a later
      // resize.
      natural_ = size();
    } else {
      // One set is shared by all loaders, so many loaders asking for the same bad URL log it once.
      static std::set<std::string> warned;
      if (warned.insert(url_).second) LogWarning("UI: loader '" + name() + "': unknown URL '" + url_ + "'");
      return;
    }
  }
  Layout();
}

Vec2 Loader::contentScale() const {
  if (natural_.width <= 0 || natural_.height <= 0) return {1, 1};
  return {contentRect_.width / natural_.width, contentRect_.height / natural_.height};
}

void Loader::Layout() {
  // SetSize below leads back here through OnSizeChanged; the flag makes that inner call return,
  // and the outer one then reads the new size.
  if (inLayout_) return;
  inLayout_ = true;
  Changed();
  Size n = natural_;
  if (autoSize_ && n.width > 0 && n.height > 0) SetSize(n.width, n.height);
  float w = width(), h = height();
  float cw = n.width, ch = n.height;
  if (n.width > 0 && n.height > 0) {
    float sx = w / n.width, sy = h / n.height;
    // For 100 x 50 content in a 200 x 200 box, sx is 2 and sy is 4: Scale and ScaleMatchWidth give
    // 200 x 100, ScaleFree 200 x 200, ScaleMatchHeight 400 x 200 (wider than the box).
    switch (fill_) {
      case FillMode::None: break;
      case FillMode::Scale: { float s = std::min(sx, sy); cw *= s; ch *= s; break; }
      case FillMode::ScaleFree: cw = w; ch = h; break;
      case FillMode::ScaleMatchWidth: cw = w; ch *= sx; break;
      case FillMode::ScaleMatchHeight: ch = h; cw *= sy; break;
    }
  } else {
    cw = w;
    ch = h;
  }
  float x = align_ == AlignH::Left ? 0 : align_ == AlignH::Center ? (w - cw) / 2 : w - cw;
  float y = valign_ == AlignV::Top ? 0 : valign_ == AlignV::Middle ? (h - ch) / 2 : h - ch;
  contentRect_ = {x, y, cw, ch};
  if (Component* c = content_.get()) {
    c->SetXY(x, y);
    if (n.width > 0 && n.height > 0) c->SetScale(cw / n.width, ch / n.height);
  }
  inLayout_ = false;
}

}  // namespace gui
