/*
 * Gives a window its content from one package and pairs the package reference it takes with one
 * release. The flag _added records a held reference, so a second Load takes no further one, and a
 * repeated Release, as from the window's disposal and then the destructor, does nothing.
 */
#include "rewards/cashout/cashout_pane.h"

#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/window.h"

namespace UI::Cashout {

namespace {
constexpr const char* kPackage = "withdraw";
}

bool CashoutPane::Load(gui::Window* window, const char* item, bool fullScreen) {
  if (!_added) _added = gui::Package::AddPackage(kPackage);
  auto pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, item);
  if (!pane) {
    engine::Log::Error("CashoutPane: no {}/{}", kPackage, item);
    return false;
  }
  window->SetContentPane(std::move(pane));
  if (fullScreen) {
    window->contentPane()->MakeFullScreen();
    window->contentPane()->AddRelation(gui::Root::Instance(), gui::RelationType::Size);
  }
  return true;
}

void CashoutPane::Release() {
  if (_added) gui::Package::RemovePackage(kPackage);
  _added = false;
}

}  // namespace UI::Cashout
