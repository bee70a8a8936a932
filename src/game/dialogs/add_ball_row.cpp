#include "game/dialogs/add_ball_row.h"

#include "game/game_imports.h"
#include "platform/engine/log.h"

namespace UI::Game::Window {

std::unique_ptr<AddBallRow> AddBallRows::Create(gui::Component* row) {
  if (row) {
    if (std::unique_ptr<AddBallRow> driver = Imports().CreateAddBallRow(row)) return driver;
    engine::Log::Warning("AddBallWindow: the row '{}' is not the multiplier row; it stands still", row->name());
  }
  return std::make_unique<StandInRow>(row);
}

StandInRow::StandInRow(gui::Component* row) {
  if (row) _row = row->handleAs<gui::Component>();
}

void StandInRow::StartSpin(const std::string& target, float) {
  _spinning = true;
  _stopping = false;
  if (gui::Component* row = _row.get()) {
    if (gui::Object* value = row->FindChildByPath("item2/value")) value->SetText("x" + target);
  }
}

void StandInRow::StopSpin(float delayTime, bool) {
  // A repeated order does not restart the countdown. With delayTime 0 the row rests after 0.4
  // seconds of Update.
  if (!_spinning || _stopping) return;
  _stopping = true;
  _restIn = delayTime + kRestSeconds;
}

void StandInRow::Update(float deltaTime) {
  if (!_stopping) return;
  _restIn -= deltaTime;
  if (_restIn > 0) return;
  // Both flags are cleared before the callback runs, so a spin started from inside it is not wiped
  // out afterwards.
  _stopping = false;
  _spinning = false;
  if (_onFinish) {
    // The callback may drop this driver with its window.
    std::function<void()> finish = _onFinish;
    finish();
  }
}

}  // namespace UI::Game::Window
