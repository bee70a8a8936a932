#pragma once
// The developer's test scene of the multiplier row: a tap on "n1" spins the
// row "n0" to x3 and stops it 2.2 s later. Put it on the scene object that
// carries the UI panel of "random"/"testRandom".
#include "framework/stimer.h"
#include "platform/engine/object.h"
#include "platform/ui/object.h"

namespace gui {
class Component;
}

namespace UI::RandomWin {

class RandomRow;

class TestRandom : public engine::Behaviour {
 public:
  static constexpr float kStopOrderDelay = 2.2f;
  static constexpr float kStopDelay = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  RandomRow* row() const { return _row.get(); }

 private:
  gui::Component* mainView = nullptr;
  gui::Ref<RandomRow> _row;
  Tavel::STimer _timer;
};

}  // namespace UI::RandomWin
