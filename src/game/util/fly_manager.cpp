/*
 * Animates a burst of reward icons that ends at a target point. ShowFlyReward turns the bar's icon
 * position into root coordinates and hands over to ShowFlyRewardTo, which makes the icons, gives
 * each its own sequence and puts them all into one master sequence. The master's completion
 * disposes of the icons, vibrates and then runs the caller's callback. The icons live on the
 * root's top layer, so they do not depend on the window that started them.
 */
#include "game/util/fly_manager.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "framework/tween/tween_creator.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/tween/factory.h"
#include "platform/ui/gui.h"

namespace Util {

namespace {

using Constant::RewardType;

// Two ways to get one icon: an item of a UI package, or a theme icon with its two colours.
struct IconSource {
  const char* package;
  const char* item;
  // Drawn straight from the theme when the package is not loaded (a scene
  // that never added it): the burst still shows and still ends.
  const char* themeIcon;
  const char* color;
  const char* accent;
};

// Cash has no case of its own: it takes the default, as does any type not named here, so there is
// always an icon to fly.
IconSource SourceOf(RewardType type) {
  switch (type) {
    case RewardType::RewardTypeCoupon: return {"Coupon", "ico_coupon", "giftcard", "gift", "giftRibbon"};
    case RewardType::RewardTypeGold: return {"game", "rewardGold", "coin", "coin", "coinRing"};
    default: return {"game", "rewardUSD", "dollar", "dollar", "dollarRing"};
  }
}

// The drawn image is used in two cases: the package is not loaded, which is logged, or it is
// loaded but yields no object, which passes without a log line here.
gui::Owned<gui::Object> MakeIcon(RewardType type) {
  const IconSource src = SourceOf(type);
  if (gui::Package::IsLoaded(src.package)) {
    if (auto obj = gui::Package::CreateObject(src.package, src.item)) return obj;
  } else {
    engine::Log::Warning("FlyManager: package {} not loaded; drawing the {} icon", src.package, src.themeIcon);
  }
  auto img = gui::MakeObject<gui::Image>();
  img->SetIconName(src.themeIcon);
  img->SetColor(src.color);
  img->SetAccentColor(src.accent);
  img->SetSize(64, 64);
  // Ownership moves from the image handle to one of the base type; release() keeps the object from
  // being destroyed on the way.
  return gui::Owned<gui::Object>(img.release());
}

}  // namespace

UI::Main::Vector3 FlyManager::GetNavTopPosition(UI::Main::HeaderNavBar* navBar, RewardType type) {
  if (!navBar) return {};
  switch (type) {
    case RewardType::RewardTypeGold: return navBar->GetGoldPos();
    case RewardType::RewardTypeCash:
    case RewardType::RewardTypeCoupon: return navBar->GetDollarPos();
    default: return {};
  }
}

void FlyManager::ShowFlyReward(std::function<void()> callback, RewardType type, UI::Main::HeaderNavBar* navBar,
                               UI::Main::Vector3 centerPos) {
  // The bar gives its icon's place in its own coordinates; the icons fly on
  // the root, so the target goes through the bar's transform.
  const UI::Main::Vector3 local = GetNavTopPosition(navBar, type);
  gui::Vec2 target{local.x, local.y};
  // Without a bar the target stays (0, 0) on the root. With a bar and a type that has no counter,
  // it is the bar's own origin instead.
  if (navBar && !navBar->IsDisposed()) target = navBar->LocalToRoot(target);
  ShowFlyRewardTo(std::move(callback), type, centerPos, target);
}

void FlyManager::ShowFlyRewardTo(std::function<void()> callback, RewardType type, UI::Main::Vector3 centerPos,
                                 gui::Vec2 target) {
  gui::Component* layer = gui::Root::Instance()->topLayer();
  auto master = tween::NewSequence();
  // Shared between this function and the completion handler, which runs long after this function
  // has returned.
  auto icons = std::make_shared<std::vector<gui::Ref<gui::Object>>>();
  for (int k = 0; k < kIconCount; ++k) {
    // 30, 60, ... 600 degrees: past a full turn the directions repeat.
    const double angle = (30.0 + 30.0 * k) * std::numbers::pi / 180.0;
    // Twenty icons use only twelve directions, so k = 0 and k = 12 both leave at 30 degrees; the
    // random distance helps to keep such pairs apart.
    const int radius = engine::Random::Range(80, 250);
    gui::Owned<gui::Object> made = MakeIcon(type);
    made->SetPivot(0.5f, 0.5f, false);
    made->SetXY(centerPos.x, centerPos.y);
    // Starts invisible; the first step of the sequence fades it in.
    made->SetAlpha(0);
    gui::Object* icon = layer->AddChild(std::move(made));
    // A handle rather than the raw pointer, since the layer owns the icon and it may be gone
    // before the animation ends.
    icons->push_back(icon->handle());

    // With radius 100 and k = 2 the angle is 90 degrees, so the burst point is (centre x, centre y
    // + 100).
    const gui::Vec2 burst{centerPos.x + static_cast<float>(radius * std::cos(angle)),
                          centerPos.y + static_cast<float>(radius * std::sin(angle))};
    using Util::TweenCreator::CreateAlphaTween;
    using Util::TweenCreator::CreatePositionTween;
    using Util::TweenCreator::CreateScaleTween;
    constexpr auto kOutQuart = tween::Ease::OutQuart;
    constexpr auto kOutQuad = tween::Ease::OutQuad;
    auto seq = tween::NewSequence();
    // Burst, fly to the counter, vanish.
    seq->Append(CreatePositionTween(icon, burst, 0.6f, kOutQuart))
        .Join(CreateAlphaTween(icon, 1, 0.5f, kOutQuart))
        .Join(CreateScaleTween(icon, {1.3f, 1.3f}, 0.5f, kOutQuart))
        .Append(CreatePositionTween(icon, target, 0.2f, kOutQuad))
        .Join(CreateAlphaTween(icon, 0.8f, 0.2f, kOutQuad))
        .Join(CreateScaleTween(icon, {0.95f, 0.95f}, 0.2f, kOutQuad))
        .Append(CreateAlphaTween(icon, 0, 0.6f, kOutQuart))
        .Join(CreateScaleTween(icon, {0.5f, 0.5f}, 0.6f, kOutQuart));
    // The steps last 0.6 + 0.2 + 0.6 = 1.4 s; the random delay keeps the icons from moving in
    // step.
    seq->SetDelay(engine::Random::Range(0.2f, 0.4f));
    // Every sequence goes in at time 0, so the icons fly side by side, not one after another.
    master->Insert(0, seq);
  }
  // A sequence completes once; the callback cannot run twice.
  master->OnComplete([icons, callback = std::move(callback)] {
    // A handle whose object is already gone gives null and is skipped.
    for (const auto& ref : *icons)
      if (gui::Object* icon = ref.get()) icon->Dispose();
    VibrateUtil::VibrateLight();
    if (callback) callback();
  });
}

}  // namespace Util
