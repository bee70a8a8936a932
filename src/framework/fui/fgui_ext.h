#pragma once
// Child lookups by name or by "a/b/c" path that log what they cannot find,
// and click binding for buttons. Never fails: a missing child is null.
#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/event.h"

namespace Tavel {

class FGUIExt {
 public:
  // The direct child of that name as a component (a window's content is
  // searched too); null, with an engine-log error, when there is none.
  static gui::Component* GetChild(const gui::Object* component, const std::string& name);

  // Walks path step by step; every step but the last must be a component
  // to descend into. The last child as a T, or null when it is not a T; a
  // step that finds nothing or cannot descend logs an error.
  template <typename T>
  static T* GetComponet(const gui::Object* component, const std::string& path) {
    return dynamic_cast<T*>(FindByPath(component, path));
  }

  // The button at path with onClick added to its clicks (when both exist).
  static gui::Button* AddButtonListener(const gui::Object* component, const std::string& path,
                                        std::function<void()> onClick);
  static gui::Button* AddButtonListener(const gui::Object* component, const std::string& path,
                                        std::function<void(gui::EventContext&)> onClick);
  // onClick added to the clicks of the component itself taken as a button.
  static gui::Button* AddButtonListener(gui::Object* component, std::function<void()> onClick);

 private:
  static gui::Object* FindByPath(const gui::Object* component, const std::string& path);
};

}  // namespace Tavel
