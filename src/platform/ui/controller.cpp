/*
 * Holds a component's pages and the selected and previous indices, where -1 means none. Selecting
 * by name looks up the index and then takes the same path as selecting by index: store the state,
 * let the owner apply it, call the listeners.
 */
#include "platform/ui/controller.h"

#include "platform/ui/component.h"
#include "platform/ui/internal.h"

namespace gui {

Controller::Controller(Component* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

const std::string& Controller::PageName(int index) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kEmpty;
  if (index < 0 || index >= pageCount()) return kEmpty;
  return pages_[index];
}

int Controller::PageIndex(const std::string& pageName) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == pageName) return static_cast<int>(i);
  return -1;
}

void Controller::AddPage(const std::string& pageName) {
  // The size is read before the push, so an unnamed third page is called "2".
  pages_.push_back(pageName.empty() ? std::to_string(pages_.size()) : pageName);
  // The first page becomes selected without ApplyController or listeners, and previous_ stays as
  // it was.
  if (selected_ < 0) selected_ = 0;
}

void Controller::ClearPages() {
  pages_.clear();
  selected_ = previous_ = -1;
}

std::string Controller::selectedPage() const { return PageName(selected_); }

void Controller::SetSelectedIndex(int index) {
  if (index < 0 || index >= pageCount()) {
    LogWarning("UI: controller '" + name_ + "' of '" + (owner_ ? owner_->name() : std::string()) +
               "' has no page " + std::to_string(index));
    return;
  }
  if (index == selected_) return;
  // Both indices are stored before the owner and the listeners run, so these see the finished
  // state: going from page 0 to 2, they read 2 as selected and 0 as previous.
  previous_ = selected_;
  selected_ = index;
  if (owner_) owner_->ApplyController(this);
  EventContext ctx;
  ctx.sender = owner_;
  ctx.initiator = owner_;
  onChanged_.Call(ctx);
}

void Controller::SetSelectedPage(const std::string& pageName) {
  int i = PageIndex(pageName);
  if (i < 0) {
    LogWarning("UI: controller '" + name_ + "' of '" + (owner_ ? owner_->name() : std::string()) +
               "' has no page '" + pageName + "'");
    return;
  }
  SetSelectedIndex(i);
}

void ObjectAccess::SetSelectedSilently(Controller* c, int index) {
  if (index < 0 || index >= c->pageCount()) return;
  c->previous_ = c->selected_;
  c->selected_ = index;
}

}  // namespace gui
