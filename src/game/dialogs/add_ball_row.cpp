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
  if (row) row_ = row->handleAs<gui::Component>();
}

void StandInRow::StartSpin(const std::string& target, float) {
  spinning_ = true;
  stopping_ = false;
  if (gui::Component* row = row_.get()) {
    if (gui::Object* value = row->FindChildByPath("item2/value")) value->SetText("x" + target);
  }
}

void StandInRow::StopSpin(float delayTime, bool) {
  if (!spinning_ || stopping_) return;
  stopping_ = true;
  restIn_ = delayTime + kRestSeconds;
}

void StandInRow::Update(float deltaTime) {
  if (!stopping_) return;
  restIn_ -= deltaTime;
  if (restIn_ > 0) return;
  stopping_ = false;
  spinning_ = false;
  if (onFinish_) {
    // The callback may drop this driver with its window.
    std::function<void()> finish = onFinish_;
    finish();
  }
}

}  // namespace UI::Game::Window
