#pragma once
// A list lays its children out in a column, a row or a flow, and scrolls
// and clips them to its box.
//
// Children can be added by hand (AddChild, AddChildAt) or made from the
// default item through an item renderer and an item count. A virtual list
// builds only the rows in view and re-renders them as it scrolls (all rows
// the size of the default item).
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace gui {

class List : public Component {
 public:
  List();
  ~List() override;
  ObjectKind kind() const override { return ObjectKind::List; }

  ListLayout layout() const { return layout_; }
  void SetLayout(ListLayout l);
  float lineGap() const { return lineGap_; }      // between rows
  float columnGap() const { return columnGap_; }  // between columns
  void SetGaps(float lineGap, float columnGap);
  // Flow layouts: items per line (0: as many as fit).
  int lineItemCount() const { return lineItemCount_; }
  void SetLineItemCount(int n);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o);

  // "ui://pkg/item" of the rows made by the list.
  const std::string& defaultItem() const { return defaultItem_; }
  void SetDefaultItem(const std::string& url) { defaultItem_ = url; }
  using ItemRenderer = std::function<void(int index, Object* item)>;
  void SetItemRenderer(ItemRenderer r) { renderer_ = std::move(r); }
  // Makes (or reuses) count rows from the default item and renders each.
  void SetNumItems(int count);
  int numItems() const;
  // Re-renders every built row.
  void RefreshVirtualList();
  // Adds one default item (or url) at the end.
  Object* AddItemFromPool(const std::string& url = "");
  // Removes every child; rows made from the default item are kept for reuse.
  void RemoveChildrenToPool();

  void SetVirtual();
  bool isVirtual() const { return virtual_; }
  // Virtual lists: child index <-> item index.
  int ChildIndexToItemIndex(int childIndex) const;
  int ItemIndexToChildIndex(int itemIndex) const;  // -1 when not built

  // Sizes the list to its content along the layout's direction (the first
  // itemCount items; -1: all), never below minSize.
  void ResizeToFit(int itemCount = -1, float minSize = 0);

  // --- scrolling (content coordinates; 0 = top/left)
  Size contentSize() const { return content_; }
  float scrollX() const { return scrollX_; }
  float scrollY() const { return scrollY_; }
  void SetScrollPos(float x, float y, bool animated = false);
  void SetScrollY(float y, bool animated = false) { SetScrollPos(scrollX_, y, animated); }
  float maxScrollX() const;
  float maxScrollY() const;
  // Scrolls so that item index is in view (at the top with setFirst).
  void ScrollToView(int index, bool animated = false, bool setFirst = false);
  bool scrolling() const { return scrollAnim_; }

  // A click on one of the list's rows (ctx.item is the row).
  EventListeners& onClickItem() { return onClickItem_; }

  // Lays out now (normally done on the next query or frame).
  void LayoutNow();

 protected:
  void OnSizeChanged() override;
  void OnChildrenChanged() override;
  void OnChildLayoutChanged() override { LayoutNow(); }
  void OnDispose() override { pool_.clear(); }  // subclasses: call the base
  Vec2 ChildOffset() const override { return {-scrollX_, -scrollY_}; }
  bool ClipsChildren() const override { return overflow_ != Overflow::Visible; }
  bool HitsOwnBox() const override { return overflow_ == Overflow::Scroll || opaque(); }

 private:
  friend class ObjectAccess;
  friend class InputDispatch;
  void Layout();
  void LayoutVirtual();
  Size ItemSize() const;
  Owned<Object> MakeItem(const std::string& url);
  void ClampScroll();
  void AdvanceScroll(double dt);  // animated scrolls, from the toolkit
  void Drag(Vec2 delta);          // pointer drags, from the input

  ListLayout layout_ = ListLayout::Column;
  float lineGap_ = 0, columnGap_ = 0;
  int lineItemCount_ = 0;
  Overflow overflow_ = Overflow::Hidden;
  std::string defaultItem_;
  ItemRenderer renderer_;
  bool virtual_ = false;
  int numItems_ = 0;         // virtual: the item count
  int firstIndex_ = 0;       // virtual: item index of child 0
  std::vector<Owned<Object>> pool_;
  Size content_;
  float scrollX_ = 0, scrollY_ = 0;
  bool scrollAnim_ = false;
  Vec2 scrollFrom_, scrollTo_;
  double scrollT_ = 0;
  bool inLayout_ = false;
  bool dirty_ = true;
  EventListeners onClickItem_;
};

}  // namespace gui
