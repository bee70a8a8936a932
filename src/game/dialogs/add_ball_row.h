#pragma once
// The spinning row of multiplier cells in the extra-ball dialog, as the
// dialog drives it. The row itself (the multiplier spin's RandomRow) lives
// with the rewards, which build on the game, so the dialog makes its driver
// through the game's import table (CreateAddBallRow, which the rewards fill
// with AddBallRows::DriverFor<RandomRow>()); where they did not (a test
// world without them), a stand-in shows the drawn value on the row's middle
// cell and comes to rest a moment after it is told to stop.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/component.h"

namespace UI::Game::Window {

class AddBallRow {
 public:
  virtual ~AddBallRow() = default;
  // Aims at the multiplier text ("1".."5") after deltaTime seconds.
  virtual void StartSpin(const std::string& target, float deltaTime) = 0;
  virtual void StopSpin(float delayTime, bool autoFixTime) = 0;
  virtual bool AllowStop() const = 0;
  virtual void Update(float deltaTime) = 0;
  // Runs when the row has come to rest.
  virtual void SetOnFinish(std::function<void()> onFinish) = 0;
};

// Makes the driver of the row component found in the dialog ("container/
// row"); null when the component is not the row it drives.
using AddBallRowFactory = std::function<std::unique_ptr<AddBallRow>(gui::Component* row)>;

// Drives a row class that has the multiplier row's operations.
template <typename Row>
class RowDriver : public AddBallRow {
 public:
  explicit RowDriver(Row* row) : _row(row->template handleAs<Row>()) {}
  void StartSpin(const std::string& target, float deltaTime) override {
    if (Row* row = _row.get()) row->StartSpin(target, deltaTime);
  }
  void StopSpin(float delayTime, bool autoFixTime) override {
    if (Row* row = _row.get()) row->StopSpin(delayTime, autoFixTime);
  }
  bool AllowStop() const override {
    const Row* row = _row.get();
    return row && row->AllowStop();
  }
  void Update(float deltaTime) override {
    if (Row* row = _row.get()) row->Update(deltaTime);
  }
  void SetOnFinish(std::function<void()> onFinish) override {
    if (Row* row = _row.get()) row->OnFinish = std::move(onFinish);
  }

 private:
  gui::Ref<Row> _row;
};

// Until the row is installed: the value shows on the middle cell, and the
// row rests kRestSeconds after the stop order.
class StandInRow : public AddBallRow {
 public:
  static constexpr float kRestSeconds = 0.4f;

  explicit StandInRow(gui::Component* row);
  void StartSpin(const std::string& target, float deltaTime) override;
  void StopSpin(float delayTime, bool autoFixTime) override;
  bool AllowStop() const override { return _spinning; }
  void Update(float deltaTime) override;
  void SetOnFinish(std::function<void()> onFinish) override { _onFinish = std::move(onFinish); }

 private:
  gui::Ref<gui::Component> _row;
  std::function<void()> _onFinish;
  bool _spinning = false;
  bool _stopping = false;
  float _restIn = 0;
};

namespace AddBallRows {
// The installed driver for row, else (or when it declines) the stand-in.
std::unique_ptr<AddBallRow> Create(gui::Component* row);

template <typename Row>
AddBallRowFactory DriverFor() {
  return [](gui::Component* view) -> std::unique_ptr<AddBallRow> {
    Row* row = dynamic_cast<Row*>(view);
    if (!row) return nullptr;
    return std::make_unique<RowDriver<Row>>(row);
  };
}
}  // namespace AddBallRows

}  // namespace UI::Game::Window
