/*
 * Binds the row and item classes, then lets a button start a spin and a timer order its stop. The
 * timer and the row both advance from Update, so neither moves on while the behaviour is not
 * updated.
 */
#include "rewards/random/test_random.h"

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/panel.h"
#include "rewards/random/random_item.h"
#include "rewards/random/random_row.h"

namespace UI::RandomWin {

void TestRandom::Awake() {
  gui::Package::AddPackage("random");
  // Bound here, ahead of Start, whose cast to RandomRow depends on the binding.
  gui::Package::Bind<RandomItem>(RandomItem::kURL);
  gui::Package::Bind<RandomRow>(RandomRow::kURL);
}

void TestRandom::Start() {
  gui::UIPanel* panel = gameObject()->GetComponent<gui::UIPanel>();
  mainView = panel ? panel->ui() : nullptr;
  if (!mainView) {
    engine::Log::Error("TestRandom: no UI panel on {}", gameObject()->name());
    return;
  }
  // The row sits in a clipping list of the panel.
  auto* row = dynamic_cast<RandomRow*>(mainView->FindChildByPath("clip/n0"));
  if (!row) row = mainView->GetChildAs<RandomRow>("n0");
  auto* button = mainView->GetChildAs<gui::Button>("n1");
  if (!row || !button) return;
  _row = row->handleAs<RandomRow>();
  button->onClick().Add([this] {
    if (RandomRow* r = _row.get()) r->StartSpin("3", 0);
    _timer.SetTimer(kStopOrderDelay, [this] {
      // The row is looked up again when the timer fires, because it may have gone since the tap. A
      // tap at 0 s orders the stop at 2.2 s, with a stop delay of 1.0 s.
      RandomRow* r = _row.get();
      if (r && r->AllowStop()) r->StopSpin(kStopDelay, true);
    });
  }, mainView);
}

void TestRandom::Update() {
  const float dt = engine::Time::deltaTime();
  _timer.Update(dt);
  if (RandomRow* r = _row.get()) r->Update(dt);
}

}  // namespace UI::RandomWin
