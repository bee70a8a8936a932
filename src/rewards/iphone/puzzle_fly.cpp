/*
 * Runs the three-phone animation: burst from a centre, draw the pieces, fly to them, grant, then
 * call back. Each stage is started by a timer, and a shared Flight carries the images, view,
 * pieces and callback from one to the next. The phones sit on the root's top layer, outside the
 * claim's container, so losing the claim view doesn't remove them and Landed has to dispose of
 * them.
 */
#include "rewards/iphone/puzzle_fly.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "framework/timer_manager.h"
#include "framework/tween/tween_creator.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/tween/factory.h"
#include "platform/ui/gui.h"
#include "rewards/iphone/logic/iphone_puzzle_generator.h"
#include "rewards/iphone/logic/puzzle_grant.h"
#include "rewards/iphone/puzzle_claim_window_big.h"

namespace UI::Iphone {

namespace {

using Util::TweenCreator::CreateAlphaTween;
using Util::TweenCreator::CreatePositionTween;
using Util::TweenCreator::CreateScaleTween;

constexpr float kBurstSeconds = 0.6f;
constexpr float kFlySeconds = 0.6f;
constexpr float kFlyStep = 0.2f;

gui::Owned<gui::Object> MakePhone() {
  if (gui::Package::IsLoaded("slot")) {
    if (auto obj = gui::Package::CreateObject("slot", "mobile")) return obj;
  }
  engine::Log::Warning("PuzzleFly: no slot/mobile; drawing the phone icon");
  auto img = gui::MakeObject<gui::Image>();
  img->SetIconName("phone");
  img->SetColor("phone");
  img->SetAccentColor("phoneScreen");
  img->SetSize(140, 140);
  // Passes ownership on as the base type that both paths return.
  return gui::Owned<gui::Object>(img.release());
}

// Kept alive by the timer callbacks that capture it. Images and view are handles, as either can go
// in mid-flight; pieces stays empty until FlyIn draws them.
struct Flight {
  std::vector<gui::Ref<gui::Object>> images;
  gui::Ref<PuzzleClaimWindowBig> view;
  std::vector<int> pieces;
  std::function<void()> callback;
};

void Landed(const std::shared_ptr<Flight>& flight) {
  Util::SoundUtil::IphonePieceAdd();
  Util::VibrateUtil::VibrateLight();
  // Has to come before SetMask, which redraws from the record and would otherwise still show the
  // new pieces as missing.
  PuzzleGrant::Grant(flight->pieces);
  if (PuzzleClaimWindowBig* view = flight->view.get()) view->SetMask();
  Tavel::TimerManager::Once(PuzzleFly::kLandedSeconds, [flight] {
    for (const auto& ref : flight->images)
      if (gui::Object* img = ref.get(); img && img->parent()) img->Dispose();
    // Runs last, since the caller may dispose of the view here; until then the finished phone
    // stays up for kLandedSeconds.
    if (flight->callback) flight->callback();
  }).Start();
}

// Each phone to the piece drawn for it; a phone without a piece (fewer
// could be drawn, or the view is gone) fades where it is.
void FlyIn(const std::shared_ptr<Flight>& flight) {
  // Drawn now and not at the burst, so ownership is judged by the record as it is when the phones
  // set off.
  flight->pieces = IphonePuzzleGenerator::Create();
  std::vector<std::optional<gui::Vec2>> targets(flight->images.size());
  if (PuzzleClaimWindowBig* view = flight->view.get()) {
    for (size_t k = 0; k < flight->pieces.size() && k < targets.size(); ++k) {
      // FindTargetPos returns nothing, so growth of the list is the sign that it found a place.
      // Without growth, back() could be the previous phone's target.
      const size_t before = view->animPosList().size();
      view->FindTargetPos(flight->pieces[k], static_cast<int>(k));
      if (view->animPosList().size() > before) {
        const UI::Main::Vector3 p = view->animPosList().back();
        targets[k] = gui::Vec2{p.x, p.y};
      }
    }
  }
  for (size_t k = 0; k < flight->images.size(); ++k) {
    gui::Object* img = flight->images[k].get();
    if (!img) continue;
    auto seq = tween::NewSequence();
    if (targets[k]) {
      // The phone's centre lands on the piece's centre.
      const gui::Vec2 local = img->parent() ? img->parent()->RootToLocal(*targets[k]) : *targets[k];
      const gui::Vec2 to{local.x - img->width() / 2, local.y - img->height() / 2};
      seq->Append(CreatePositionTween(img, to, kFlySeconds, tween::Ease::OutQuad))
          .Join(CreateScaleTween(img, {0.4f, 0.4f}, kFlySeconds, tween::Ease::OutQuad))
          .Join(CreateAlphaTween(img, 0.2f, kFlySeconds, tween::Ease::OutQuad));
    } else {
      seq->Append(CreateAlphaTween(img, 0, kFlySeconds, tween::Ease::OutQuad));
    }
    // Phones leave 0.2 s apart, in step with the arrival delays FindTargetPos gave their pieces.
    seq->SetDelay(kFlyStep * static_cast<float>(k));
  }
  // Timers, not the tweens' ends, chain the steps: the pieces are granted
  // even if the images go early.
  const float last = kFlyStep * static_cast<float>(flight->images.empty() ? 0 : flight->images.size() - 1);
  // With three phones the last one leaves at 0.4 s and lands at 1.0 s, which is when Landed runs.
  // The empty check above keeps size() - 1 from wrapping round.
  Tavel::TimerManager::Once(last + kFlySeconds, [flight] { Landed(flight); }).Start();
}

}  // namespace

Util::FlyData PuzzleFly::BurstData() { return Util::FlyData(3, {40, 145, 270}, 1, 250, false); }

void PuzzleFly::FlyIphone3Puzzles(UI::Main::Vector3 centerPos, PuzzleClaimWindowBig* view,
                                  std::function<void()> callback) {
  auto flight = std::make_shared<Flight>();
  if (view) flight->view = view->handleAs<PuzzleClaimWindowBig>();
  flight->callback = std::move(callback);

  gui::Size size{140, 140};
  // Builds a phone just to read its size; it is released at the end of this statement.
  if (gui::Owned<gui::Object> measure = MakePhone()) size = measure->size();
  // Top-left corner that centres a phone on centerPos: for (500, 900) and 140 x 140 it is (430,
  // 830).
  const gui::Vec2 start{centerPos.x - size.width / 2, centerPos.y - size.height / 2};

  const Util::FlyData data = BurstData();
  gui::Component* layer = gui::Root::Instance()->topLayer();
  float burstEnd = 0;
  for (int angle : data.angles) {
    gui::Owned<gui::Object> made = MakePhone();
    made->SetName("flyPhone");
    made->SetTouchable(false);
    // Scaling works about the middle while the position still means the top-left corner, as the
    // half-size offsets here and in FlyIn assume.
    made->SetPivot(0.5f, 0.5f, false);
    made->SetScale(data.scale);
    made->SetXY(start);
    made->SetAlpha(0);
    gui::Object* img = layer->AddChild(std::move(made));
    flight->images.push_back(img->handle());

    // Degrees to radians. With radius 250, angle 270 moves the phone by (0, -250) and angle 40 by
    // about (192, 161).
    const double a = angle * std::numbers::pi / 180.0;
    const gui::Vec2 burst{start.x + static_cast<float>(data.radius * std::cos(a)),
                          start.y + static_cast<float>(data.radius * std::sin(a))};
    auto seq = tween::NewSequence();
    seq->Append(CreatePositionTween(img, burst, kBurstSeconds, tween::Ease::OutQuart))
        .Join(CreateAlphaTween(img, 1, 0.5f, tween::Ease::OutQuart));
    const float delay = engine::Random::Range(0.2f, 0.4f);
    seq->SetDelay(delay);
    // Keeps the latest finish: with delays of 0.2 to 0.4 s, FlyIn starts 0.8 to 1.0 s from now,
    // once no phone is still bursting.
    burstEnd = std::max(burstEnd, delay + kBurstSeconds);
  }
  Tavel::TimerManager::Once(burstEnd, [flight] { FlyIn(flight); }).Start();
}

}  // namespace UI::Iphone
