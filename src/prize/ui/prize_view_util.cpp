#include "prize/ui/prize_view_util.h"

#include "framework/fui/fgui_ext.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/window.h"

namespace Real::ui {

void SetTextAt(const gui::Object* parent, const std::string& path, const std::string& text) {
  if (auto* obj = Tavel::FGUIExt::GetComponet<gui::Object>(parent, path)) obj->SetText(text);
}

void SetURLAt(const gui::Object* parent, const std::string& path, const std::string& url) {
  if (auto* loader = Tavel::FGUIExt::GetComponet<gui::Loader>(parent, path)) loader->SetURL(url);
}

void SetPageAt(const gui::Object* parent, const std::string& path, const std::string& controller,
               const std::string& page) {
  const gui::Object* target = path.empty() ? parent : Tavel::FGUIExt::GetComponet<gui::Object>(parent, path);
  auto* com = dynamic_cast<const gui::Component*>(target);
  // A window's controllers are its content's.
  if (auto* w = dynamic_cast<const gui::Window*>(target)) com = w->contentPane();
  if (!com) return;
  if (gui::Controller* c = com->GetController(controller)) c->SetSelectedPage(page);
}

}  // namespace Real::ui
