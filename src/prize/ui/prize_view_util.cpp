/*
 * Gives the prize views null-tolerant setters and one shared coupon flight. Each setter resolves
 * its target first and changes it only when the lookup and the type match, so callers need no
 * checks of their own.
 */
#include "prize/ui/prize_view_util.h"

#include "framework/fui/fgui_ext.h"
#include "game/util/fly_manager.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/root.h"
#include "platform/ui/window.h"
#include "prize/lucky_package_mgr.h"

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
  // dynamic_cast passes null through, so a missing child and an object that is no component both
  // end at the return below.
  auto* com = dynamic_cast<const gui::Component*>(target);
  // A window's controllers are its content's.
  if (auto* w = dynamic_cast<const gui::Window*>(target)) com = w->contentPane();
  if (!com) return;
  if (gui::Controller* c = com->GetController(controller)) c->SetSelectedPage(page);
}

void FlyCoupons(int count, std::function<void()> after) {
  if (count == 0) return;
  const gui::Root* root = gui::Root::Instance();
  // The count is captured by value because the landing comes later. Coupons are added before
  // `after` runs, so a caller that rereads the coupon state there sees the new total.
  Util::FlyManager::ShowFlyReward(
      [count, after = std::move(after)] {
        LuckyPackageMgr::AddCoupon(count);
        if (after) after();
      },
      Constant::RewardType::RewardTypeCoupon, nullptr, UI::Main::Vector3{root->width() / 2, root->height() / 2, 0});
}

}  // namespace Real::ui
