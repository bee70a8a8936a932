#include "platform/ui/list.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ease.h"
#include "platform/ui/internal.h"
#include "platform/ui/package.h"

namespace gui {
namespace {
constexpr double kScrollTime = 0.3;
}

List::List() = default;
List::~List() = default;

void List::SetLayout(ListLayout l) {
  layout_ = l;
  LayoutNow();
}

void List::SetGaps(float lineGap, float columnGap) {
  lineGap_ = lineGap;
  columnGap_ = columnGap;
  LayoutNow();
}

void List::SetLineItemCount(int n) {
  lineItemCount_ = std::max(0, n);
  LayoutNow();
}

void List::SetOverflow(Overflow o) {
  overflow_ = o;
  ClampScroll();
}

Owned<Object> List::MakeItem(const std::string& url) {
  const std::string& u = url.empty() ? defaultItem_ : url;
  if (u.empty()) {
    LogWarning("UI: list '" + name() + "' has no default item");
    return nullptr;
  }
  if (url.empty() || url == defaultItem_) {
    if (!pool_.empty()) {
      Owned<Object> o = std::move(pool_.back());
      pool_.pop_back();
      return o;
    }
  }
  return Package::CreateObjectFromURL(u);
}

Object* List::AddItemFromPool(const std::string& url) {
  Owned<Object> o = MakeItem(url);
  if (!o) return nullptr;
  return AddChild(std::move(o));
}

void List::RemoveChildrenToPool() {
  inLayout_ = true;
  while (numChildren() > 0) {
    Object* c = GetChildAt(numChildren() - 1);
    Owned<Object> o = RemoveChild(c);
    if (o && !defaultItem_.empty() && o->resourceURL() == Package::NormalizeURL(defaultItem_)) pool_.push_back(std::move(o));
  }
  inLayout_ = false;
  LayoutNow();
}

void List::SetVirtual() {
  if (virtual_) return;
  virtual_ = true;
  numItems_ = 0;
  RemoveChildrenToPool();
}

int List::numItems() const { return virtual_ ? numItems_ : numChildren(); }

void List::SetNumItems(int count) {
  count = std::max(0, count);
  if (virtual_) {
    numItems_ = count;
    // Rebuild the rows in view from scratch: every row is rendered again.
    inLayout_ = true;
    while (numChildren() > 0) {
      Owned<Object> o = RemoveChildAt(numChildren() - 1);
      if (o) pool_.push_back(std::move(o));
    }
    inLayout_ = false;
    firstIndex_ = 0;
    ClampScroll();
    LayoutVirtual();
    return;
  }
  inLayout_ = true;
  while (numChildren() > count) {
    Owned<Object> o = RemoveChildAt(numChildren() - 1);
    if (o) pool_.push_back(std::move(o));
  }
  while (numChildren() < count) {
    Owned<Object> o = MakeItem("");
    if (!o) break;
    AddChild(std::move(o));
  }
  inLayout_ = false;
  if (renderer_)
    for (int i = 0; i < numChildren(); ++i) renderer_(i, GetChildAt(i));
  LayoutNow();
}

void List::RefreshVirtualList() {
  if (!renderer_) return;
  for (int i = 0; i < numChildren(); ++i) renderer_(ChildIndexToItemIndex(i), GetChildAt(i));
}

int List::ChildIndexToItemIndex(int childIndex) const { return virtual_ ? firstIndex_ + childIndex : childIndex; }

int List::ItemIndexToChildIndex(int itemIndex) const {
  int c = virtual_ ? itemIndex - firstIndex_ : itemIndex;
  return c >= 0 && c < numChildren() ? c : -1;
}

Size List::ItemSize() const {
  if (auto s = Package::ItemSize(defaultItem_)) return *s;
  if (numChildren() > 0) return GetChildAt(0)->size();
  return {100, 100};
}

void List::OnSizeChanged() {
  ClampScroll();
  LayoutNow();
}

void List::OnChildrenChanged() { LayoutNow(); }

void List::LayoutNow() {
  if (inLayout_) return;
  inLayout_ = true;
  if (virtual_) {
    inLayout_ = false;
    LayoutVirtual();
    return;
  }
  Layout();
  inLayout_ = false;
}

void List::Layout() {
  float cx = 0, cy = 0, lineSize = 0, maxX = 0, maxY = 0;
  int inLine = 0;
  const bool flowH = layout_ == ListLayout::FlowHorizontal, flowV = layout_ == ListLayout::FlowVertical;
  for (int i = 0; i < numChildren(); ++i) {
    Object* c = GetChildAt(i);
    if (!c->IsShown()) continue;
    Size s = c->size();
    switch (layout_) {
      case ListLayout::Column:
        c->SetXY(c->pivotAsAnchor() ? c->pivotX() * s.width : 0, cy + (c->pivotAsAnchor() ? c->pivotY() * s.height : 0));
        maxX = std::max(maxX, s.width);
        cy += s.height + lineGap_;
        maxY = cy - lineGap_;
        break;
      case ListLayout::Row:
        c->SetXY(cx + (c->pivotAsAnchor() ? c->pivotX() * s.width : 0), c->pivotAsAnchor() ? c->pivotY() * s.height : 0);
        maxY = std::max(maxY, s.height);
        cx += s.width + columnGap_;
        maxX = cx - columnGap_;
        break;
      default: {
        bool wrap = inLine > 0 && (lineItemCount_ > 0 ? inLine >= lineItemCount_
                                                      : flowH ? cx + s.width > width() : cy + s.height > height());
        if (wrap) {
          if (flowH) { cx = 0; cy += lineSize + lineGap_; }
          else { cy = 0; cx += lineSize + columnGap_; }
          lineSize = 0;
          inLine = 0;
        }
        c->SetXY(cx + (c->pivotAsAnchor() ? c->pivotX() * s.width : 0), cy + (c->pivotAsAnchor() ? c->pivotY() * s.height : 0));
        maxX = std::max(maxX, cx + s.width);
        maxY = std::max(maxY, cy + s.height);
        if (flowH) { cx += s.width + columnGap_; lineSize = std::max(lineSize, s.height); }
        if (flowV) { cy += s.height + lineGap_; lineSize = std::max(lineSize, s.width); }
        ++inLine;
        break;
      }
    }
  }
  content_ = {std::max(0.0f, maxX), std::max(0.0f, maxY)};
  ClampScroll();
}

void List::LayoutVirtual() {
  if (inLayout_) return;
  inLayout_ = true;
  Size is = ItemSize();
  const bool horizontal = layout_ == ListLayout::Row || layout_ == ListLayout::FlowVertical;
  int perLine = 1;
  if (layout_ == ListLayout::FlowHorizontal)
    perLine = lineItemCount_ > 0 ? lineItemCount_ : std::max(1, static_cast<int>((width() + columnGap_) / (is.width + columnGap_)));
  if (layout_ == ListLayout::FlowVertical)
    perLine = lineItemCount_ > 0 ? lineItemCount_ : std::max(1, static_cast<int>((height() + lineGap_) / (is.height + lineGap_)));
  int lines = (numItems_ + perLine - 1) / perLine;
  float step = horizontal ? is.width + columnGap_ : is.height + lineGap_;
  float cross = horizontal ? is.height + lineGap_ : is.width + columnGap_;
  float extent = lines > 0 ? lines * step - (horizontal ? columnGap_ : lineGap_) : 0;
  content_ = horizontal ? Size{extent, perLine * cross} : Size{perLine * cross, extent};
  ClampScroll();

  float view = horizontal ? width() : height();
  float offset = horizontal ? scrollX_ : scrollY_;
  int firstLine = step > 0 ? std::max(0, static_cast<int>(std::floor(offset / step))) : 0;
  int lastLine = step > 0 ? static_cast<int>(std::floor((offset + view) / step)) : lines - 1;
  lastLine = std::min(lastLine, lines - 1);
  int first = firstLine * perLine;
  int last = std::min(numItems_ - 1, (lastLine + 1) * perLine - 1);
  if (numItems_ == 0 || last < first) { first = 0; last = -1; }

  // Keep rows still in view (no re-render); recycle the rest.
  std::vector<std::pair<int, Owned<Object>>> keep;
  while (numChildren() > 0) {
    int ci = numChildren() - 1;
    int item = firstIndex_ + ci;
    Owned<Object> o = RemoveChildAt(ci);
    if (!o) continue;
    if (item >= first && item <= last) keep.emplace_back(item, std::move(o));
    else pool_.push_back(std::move(o));
  }
  firstIndex_ = first;
  for (int item = first; item <= last; ++item) {
    Owned<Object> o;
    bool fresh = true;
    for (auto& [k, obj] : keep)
      if (k == item && obj) { o = std::move(obj); fresh = false; }
    if (!o) o = MakeItem("");
    if (!o) break;
    int line = item / perLine, col = item % perLine;
    float px = horizontal ? line * step : col * cross;
    float py = horizontal ? col * cross : line * step;
    o->SetXY(px, py);
    Object* row = AddChild(std::move(o));
    if (fresh && renderer_) renderer_(item, row);
  }
  inLayout_ = false;
}

void List::ResizeToFit(int itemCount, float minSize) {
  LayoutNow();
  const bool horizontal = layout_ == ListLayout::Row || layout_ == ListLayout::FlowVertical;
  float size = horizontal ? content_.width : content_.height;
  if (itemCount >= 0 && !virtual_ && itemCount < numChildren()) {
    size = 0;
    for (int i = 0; i < itemCount; ++i) {
      Object* c = GetChildAt(i);
      Rect b = c->Bounds();
      size = std::max(size, horizontal ? b.x + b.width : b.y + b.height);
    }
  } else if (itemCount >= 0 && virtual_ && itemCount < numItems_) {
    Size is = ItemSize();
    size = itemCount * (horizontal ? is.width + columnGap_ : is.height + lineGap_) - (horizontal ? columnGap_ : lineGap_);
  }
  size = std::max(size, minSize);
  if (horizontal) SetSize(size, height());
  else SetSize(width(), size);
}

float List::maxScrollX() const { return std::max(0.0f, content_.width - width()); }
float List::maxScrollY() const { return std::max(0.0f, content_.height - height()); }

void List::ClampScroll() {
  const float x = std::clamp(scrollX_, 0.0f, maxScrollX()), y = std::clamp(scrollY_, 0.0f, maxScrollY());
  if (x == scrollX_ && y == scrollY_) return;
  scrollX_ = x;
  scrollY_ = y;
  Changed();
}

void List::SetScrollPos(float x, float y, bool animated) {
  x = std::clamp(x, 0.0f, maxScrollX());
  y = std::clamp(y, 0.0f, maxScrollY());
  if (!animated) {
    scrollAnim_ = false;
    if (x != scrollX_ || y != scrollY_) Changed();
    scrollX_ = x;
    scrollY_ = y;
    if (virtual_) LayoutVirtual();
    return;
  }
  scrollFrom_ = {scrollX_, scrollY_};
  scrollTo_ = {x, y};
  scrollT_ = 0;
  if (!scrollAnim_) State().scrolling.push_back(handleAs<List>());
  scrollAnim_ = true;
}

void List::AdvanceScroll(double dt) {
  if (!scrollAnim_) return;
  Changed();
  scrollT_ += dt;
  float k = EaseValue(Ease::OutCubic, static_cast<float>(std::min(1.0, scrollT_ / kScrollTime)));
  scrollX_ = scrollFrom_.x + (scrollTo_.x - scrollFrom_.x) * k;
  scrollY_ = scrollFrom_.y + (scrollTo_.y - scrollFrom_.y) * k;
  if (scrollT_ >= kScrollTime) {
    scrollX_ = scrollTo_.x;
    scrollY_ = scrollTo_.y;
    scrollAnim_ = false;
  }
  ClampScroll();
  if (virtual_) LayoutVirtual();
}

void List::Drag(Vec2 delta) {
  scrollAnim_ = false;
  Changed();
  const bool horizontal = layout_ == ListLayout::Row || layout_ == ListLayout::FlowVertical;
  if (horizontal) scrollX_ -= delta.x;
  else scrollY_ -= delta.y;
  ClampScroll();
  if (virtual_) LayoutVirtual();
}

void List::ScrollToView(int index, bool animated, bool setFirst) {
  LayoutNow();
  Rect r;
  if (virtual_) {
    if (index < 0 || index >= numItems_) return;
    Size is = ItemSize();
    const bool horizontal = layout_ == ListLayout::Row || layout_ == ListLayout::FlowVertical;
    int perLine = 1;
    if (layout_ == ListLayout::FlowHorizontal)
      perLine = lineItemCount_ > 0 ? lineItemCount_ : std::max(1, static_cast<int>((width() + columnGap_) / (is.width + columnGap_)));
    int line = index / perLine;
    r = horizontal ? Rect{line * (is.width + columnGap_), 0, is.width, is.height}
                   : Rect{0, line * (is.height + lineGap_), is.width, is.height};
  } else {
    Object* c = GetChildAt(index);
    if (!c) return;
    r = c->Bounds();
  }
  float x = scrollX_, y = scrollY_;
  if (setFirst) {
    x = r.x;
    y = r.y;
  } else {
    if (r.y < y) y = r.y;
    else if (r.y + r.height > y + height()) y = r.y + r.height - height();
    if (r.x < x) x = r.x;
    else if (r.x + r.width > x + width()) x = r.x + r.width - width();
  }
  SetScrollPos(x, y, animated);
}

void ObjectAccess::AdvanceScroll(List* l, double dt) { l->AdvanceScroll(dt); }
void ObjectAccess::DragList(List* l, Vec2 delta) { l->Drag(delta); }

}  // namespace gui
