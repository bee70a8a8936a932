/*
 * Builds the gift's flight as one tween sequence and ends the node through Destroy, whether by a
 * tap or at the end of the flight. The manager is told only there, so a new way to end the gift
 * has to go through Destroy too. Showing the slot machine pauses the sequence and keeps its
 * progress.
 */
#include "prize/ui/lucky_package_node.h"

#include <cmath>

#include "platform/tween/factory.h"
#include "platform/tween/sequence.h"
#include "platform/ui/root.h"
#include "platform/ui/tweens.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"
#include "prize/ui/real_dialog_fty.h"

namespace Real::ui {

namespace {

float Distance(gui::Vec2 a, gui::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

LuckyPackageNode::~LuckyPackageNode() {
  if (flyAction) flyAction->Kill();
}

void LuckyPackageNode::OnConstructed() {
  gui::Button::OnConstructed();
  SetPivot(0.5f, 0.5f, true);
  _manager = RealMgr::Instance().LuckyPackageMgr;
  onClick().Add(
      [this] {
        if (_hasDestroy) return;
        RealDialogFty::OpenLuckyPackageDialog();
        RealUtil::Log(TAG, "on Click, destroy");
        // Has to come last, as it disposes this node.
        Destroy();
      },
      this);
}

void LuckyPackageNode::DoFlyAction() {
  const gui::Root* root = gui::Root::Instance();
  const float W = root->width(), H = root->height(), w = width(), h = height();
  const gui::Vec2 start{w / 2 + 20, H * 0.8f};
  const gui::Vec2 points[] = {{W - w / 2, H * 0.55f}, {w / 2 + 20, 200}, {W - w / 2 - 50, H - h / 2 - 20}};
  SetXY(start);
  SetAlpha(0);
  flyAction = tween::NewSequence();
  flyAction->Append(gui::tweens::Fade(this, 1, 0.3f));
  gui::Vec2 from = start;
  // Starts with the two fades of 0.3 seconds. Each leg then adds its length over kSpeed, so 600
  // units add 2 seconds.
  float total = 0.6f;
  for (const gui::Vec2& p : points) {
    const float seconds = Distance(from, p) / kSpeed;
    flyAction->Append(gui::tweens::Move(this, p, seconds));
    total += seconds;
    from = p;
  }
  flyAction->Append(gui::tweens::Fade(this, 0, 0.3f));
  gui::Ref<gui::Object> self = handle();
  flyAction->AppendCallback([self] {
    auto* node = dynamic_cast<LuckyPackageNode*>(self.get());
    if (!node) return;
    RealUtil::Log(TAG, "time out, auto destroy");
    node->Destroy();
  });
  flyAction->SetUnscaled(true).SetTarget(this);
  _flightSeconds = total;
  RealUtil::Log(TAG, "on LuckyPackage Show.  time = " + std::to_string(total));
}

void LuckyPackageNode::OnSlotShow() {
  if (_hasDestroy) return;
  // A time scale of 0 holds the flight where it is, so OnSlotHide resumes it with the remaining
  // time unchanged.
  if (flyAction) flyAction->SetTimeScale(0);
  SetVisible(false);
}

void LuckyPackageNode::OnSlotHide() {
  if (_hasDestroy) return;
  if (flyAction) flyAction->SetTimeScale(1);
  SetVisible(true);
}

void LuckyPackageNode::Destroy() {
  if (_hasDestroy) return;
  // Set before the teardown, so a second call made during it returns at once.
  _hasDestroy = true;
  if (flyAction) flyAction->Kill();
  flyAction.reset();
  // Copied out first, because members must not be read once Dispose has run.
  Real::LuckyPackageMgr* manager = _manager;
  Dispose();
  if (manager) manager->OnLuckyPackageDestroy();
}

}  // namespace Real::ui
