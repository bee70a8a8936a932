#pragma once
// A controller: a named set of pages of a component. Selecting a page applies
// the per-page settings of the component's children (which show, and their
// position, size, colour, text or icon on that page) and calls the change
// listeners.
#include <string>
#include <vector>

#include "platform/ui/event.h"

namespace gui {

class Component;

class Controller {
 public:
  Controller(Component* owner, std::string name);

  const std::string& name() const { return name_; }
  Component* owner() const { return owner_; }

  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Pages have names; an unnamed page is named by its index ("0", "1", ...).
  const std::string& PageName(int index) const;
  int PageIndex(const std::string& pageName) const;  // -1 when absent
  bool HasPage(const std::string& pageName) const { return PageIndex(pageName) >= 0; }
  void AddPage(const std::string& pageName = "");
  void ClearPages();

  int selectedIndex() const { return selected_; }
  std::string selectedPage() const;
  int previousIndex() const { return previous_; }
  // Out of range or unknown: a log line, nothing changes. Selecting the page
  // already selected changes nothing and calls no listener.
  void SetSelectedIndex(int index);
  void SetSelectedPage(const std::string& pageName);

  // Listeners run after the page's settings were applied.
  EventListeners& onChanged() { return onChanged_; }

 private:
  friend class ObjectAccess;
  Component* owner_;
  std::string name_;
  std::vector<std::string> pages_;
  int selected_ = -1;
  int previous_ = -1;
  EventListeners onChanged_;
};

}  // namespace gui
