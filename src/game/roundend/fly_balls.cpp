/*
 * Plays the won balls' flight as one tween sequence per ball, all sharing a Flight record. Show
 * builds the panel and the balls and starts the sequences; each one ends in OnBallLanded, which
 * counts down, and the last to land clears the images and calls ShowCount. ShowCount shows the
 * "+n" effect and then runs the callback. Missing package items are logged and skipped, so the
 * chain still reaches the callback while the layer lives.
 */
#include "game/roundend/fly_balls.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/guide/guide_layer.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/tween/factory.h"
#include "platform/tween/sequence.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/tweens.h"

namespace UI::Game::RoundEnd {

namespace {
constexpr const char* kPackage = "game";

// Goes through root coordinates because obj and layer need not share a parent. A root rect with x
// 100 and width 40 gives x 120, which is then converted to the layer's own space.
gui::Vec2 CenterOf(const gui::Object* obj, const gui::Component* layer) {
  const gui::Rect r = UI::Game::Guide::RootRectOf(obj);
  return layer->RootToLocal({r.x + r.width / 2, r.y + r.height / 2});
}

// What is still flying, shared by the images' sequences.
struct Flight {
  // Handles rather than raw pointers: an object may be disposed between two steps of the
  // animation, so users test get() first.
  gui::Ref<gui::Component> layer;
  gui::Ref<gui::Object> ballLeft;
  gui::Ref<gui::Object> burst;
  std::vector<gui::Ref<gui::Object>> balls;
  int n = 0;
  // Balls actually created and not yet landed; it can be lower than n when an image is missing,
  // while "+n" still shows the full n.
  int flying = 0;
  std::function<void()> callback;
};

void ShowCount(const std::shared_ptr<Flight>& flight) {
  gui::Component* layer = flight->layer.get();
  gui::Object* ballLeft = flight->ballLeft.get();
  if (!layer) return;
  gui::Owned<gui::Component> effect = gui::Package::CreateObjectAs<gui::Component>(kPackage, "ballCountEffect");
  // Without the effect there is nothing to wait for, so the callback runs at once.
  if (!effect) {
    engine::Log::Error("FlyBalls: no {}/ballCountEffect", kPackage);
    if (flight->callback) flight->callback();
    return;
  }
  effect->SetName("ballCountEffect");
  effect->SetTouchable(false);
  if (gui::Object* count = effect->FindChildByPath("label/ball_count")) count->SetText("+" + std::to_string(flight->n));
  gui::Component* shown = layer->AddChild(std::move(effect));
  // On the counter itself, whose number it adds to.
  const gui::Vec2 center = ballLeft ? CenterOf(ballLeft, layer) : gui::Vec2{layer->width() / 2, layer->height() / 2};
  shown->SetXY(center.x - shown->width() / 2, center.y - shown->height() / 2);
  if (gui::Transition* come = shown->FindTransition("come")) come->Play();
  gui::Ref<gui::Component> effectRef = shown->handleAs<gui::Component>();
  auto seq = tween::NewSequence();
  seq->AppendInterval(FlyBalls::kEffectSeconds)
      .AppendCallback([flight, effectRef] {
        if (gui::Component* e = effectRef.get()) e->Dispose();
        if (flight->callback) flight->callback();
      })
      .SetLink(layer->lifetime());
}

void OnBallLanded(const std::shared_ptr<Flight>& flight) {
  // With three balls the count goes 2, 1, 0, and only the third landing passes this line. Landed
  // balls stay on the layer, faded to alpha 0, until then.
  if (--flight->flying > 0) return;
  for (const gui::Ref<gui::Object>& ball : flight->balls)
    if (gui::Object* obj = ball.get()) obj->Dispose();
  if (gui::Object* burst = flight->burst.get()) burst->Dispose();
  ShowCount(flight);
}
}  // namespace

void FlyBalls::Show(gui::Component* layer, gui::Object* ballLeft, int n, std::function<void()> callback) {
  n = std::clamp(n, 1, kMaxBalls);
  if (!layer) {
    if (callback) callback();
    return;
  }
  auto flight = std::make_shared<Flight>();
  flight->layer = layer->handleAs<gui::Component>();
  if (ballLeft) flight->ballLeft = ballLeft->handle();
  flight->n = n;
  flight->callback = std::move(callback);

  // Fallback origin, the layer's middle, for when the panel or its "n2" child is missing.
  gui::Vec2 start{layer->width() / 2, layer->height() / 2};
  if (gui::Owned<gui::Component> burst = gui::Package::CreateObjectAs<gui::Component>(kPackage, "singleReward")) {
    burst->SetName("singleReward");
    burst->SetTouchable(false);
    if (gui::Controller* img = burst->FindController("img")) img->SetSelectedIndex(kSingleRewardBallPage);
    gui::Component* shown = layer->AddChild(std::move(burst));
    shown->Center();
    if (gui::Transition* come = shown->FindTransition("come")) come->Play();
    if (gui::Object* loader = shown->FindChild("n2")) start = CenterOf(loader, layer);
    flight->burst = shown->handle();
  } else {
    engine::Log::Error("FlyBalls: no {}/singleReward", kPackage);
  }
  // Taken once, before the flight: a counter that moves later does not bend the path. Without a
  // counter the balls fly to the top middle.
  const gui::Vec2 target = ballLeft ? CenterOf(ballLeft, layer) : gui::Vec2{layer->width() / 2, 0};

  for (int i = 0; i < n; ++i) {
    gui::Owned<gui::Object> ball = gui::Package::CreateObject(kPackage, "ball" + std::to_string(i + 1));
    if (!ball) {
      engine::Log::Error("FlyBalls: no {}/ball{}", kPackage, i + 1);
      continue;
    }
    ball->SetName("flyBall" + std::to_string(i + 1));
    ball->SetTouchable(false);
    ball->SetAlpha(0);
    // The pivot is also the anchor, so SetXY and the moves below place the ball's centre, and
    // scaling keeps it there.
    ball->SetPivot(0.5f, 0.5f, true);
    ball->SetXY(start);
    gui::Object* shown = layer->AddChild(std::move(ball));
    flight->balls.push_back(shown->handle());
    flight->flying += 1;

    // A single ball gets radius 0 and swells on the spot instead of jumping aside.
    const int radius = n == 1 ? 0 : engine::Random::Range(kMinRadius, kMaxRadius);
    // Spreads the balls evenly by index: with n = 5 they sit 72 degrees apart, at 0, 72, 144, 216
    // and 288.
    const double angle = static_cast<double>(i) * (360.0 / n) * std::numbers::pi / 180.0;
    const gui::Vec2 scatter{start.x + static_cast<float>(radius * std::cos(angle)),
                            start.y + static_cast<float>(radius * std::sin(angle))};
    // Three stages, each opened by Append and accompanied by its Joins: scatter, fly, fade. The
    // random delay is drawn per ball, so they land at different times.
    auto seq = tween::NewSequence();
    seq->Append(gui::tweens::Move(shown, scatter, kScatterSeconds)->SetEase(tween::Ease::OutQuart))
        .Join(gui::tweens::Fade(shown, 1, kScatterFadeSeconds))
        .Join(gui::tweens::Scale(shown, kScatterScale, kScatterFadeSeconds))
        .Append(gui::tweens::Move(shown, target, kFlySeconds)->SetEase(tween::Ease::OutQuad))
        .Join(gui::tweens::Fade(shown, kFlyAlpha, kFlySeconds))
        .Join(gui::tweens::Scale(shown, kFlyScale, kFlySeconds))
        .Append(gui::tweens::Fade(shown, 0, kFadeSeconds)->SetEase(tween::Ease::OutQuart))
        .Join(gui::tweens::Scale(shown, kFadeScale, kFadeSeconds)->SetEase(tween::Ease::OutQuart))
        .AppendCallback([flight] { OnBallLanded(flight); })
        .SetDelay(engine::Random::Range(kMinDelay, kMaxDelay))
        .SetLink(layer->lifetime());
  }
  // No image could be made, so no landing will ever trigger the count; it is shown directly.
  if (flight->flying == 0) ShowCount(flight);
}

}  // namespace UI::Game::RoundEnd
