#pragma once
// The slot machine ("ui://slot/slotMain"): three reels that start one after
// another, are stopped one after another and come to rest on the symbols
// of a reward drawn before they move. The motion is a SlotMachineModel;
// this component draws the result, shows the model and tells the claim
// flow (OnSlotFinish) once per spin, when the third reel has rested.
//
// The round page makes one per round, keeps it between bingos and drives it
// each frame with Update.
#include <functional>
#include <memory>

#include "platform/ui/component.h"
#include "rewards/logic/slot_meta.h"

namespace Data {
class GameRewardMgr;
}
namespace gui {
class Controller;
class Transition;
}  // namespace gui

namespace UI::Slot {

class SlotCol;
class SlotMachineModel;

class SlotMain : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://slot/slotMain";
  using OnSlotFinishFn = std::function<void(SlotFinalShowMeta final)>;

  SlotMain();
  ~SlotMain() override;

  // Draws the reward (isOuter: the spin a bingo opened; false: the spin
  // granted again after an empty result) and spins the reels to it.
  void StartSpin(int cardCount, int ballCount, int ballMax, const Data::GameRewardMgr* gameRewardMgr,
                 bool isOuter);
  // The machine's timers, then reels 1, 2 and 3; each frame, frame time.
  void Update(float deltaTime);

  // Set by the claim flow; raised once per spin with the result.
  OnSlotFinishFn OnSlotFinish;

  SlotCol* col(int index) const;
  const SlotFinalShowMeta& final() const { return _final; }
  bool IsSpinning() const;
  SlotMachineModel* model() const { return _model.get(); }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void OnReelStop(int reel);
  void OnModelFinish(const SlotFinalShowMeta& final);
  void ShowResult(const char* page);

  SlotCol* _col1 = nullptr;
  SlotCol* _col2 = nullptr;
  SlotCol* _col3 = nullptr;
  gui::Controller* _result = nullptr;  // "result" of "content": idle, spin, win, lose
  gui::Transition* _winTransition = nullptr;
  SlotFinalShowMeta _final;
  std::unique_ptr<SlotMachineModel> _model;
};

}  // namespace UI::Slot
