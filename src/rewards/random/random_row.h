#pragma once
// The spinning row of five multiplier cells ("ui://random/randomRow"). Its
// motion is a RandomRowModel (the reels' speed curve, on x); the row shows
// it cell by cell. The multiplier panel and the extra-ball dialog drive it
// each frame with Update.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/component.h"
#include "rewards/logic/slot_constant.h"

namespace UI::RandomWin {

class RandomItem;
class RandomRowModel;

class RandomRow : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://random/randomRow";

  RandomRow();
  ~RandomRow() override;

  // Aims at a multiplier (clamped to a cell value) after deltaTime seconds;
  // the "?" cell becomes "x1" from now on.
  void StartSpin(std::string_view targetStr, float deltaTime);
  void StopSpin(float delayTime, bool autoFixTime);
  bool AllowStop() const;
  void Update(float deltaTime);

  // When the row has come to rest.
  std::function<void()> OnFinish;

  float ItemSize = 0;            // width of "item0"
  float ContainerPositionX = 0;  // the wrap line, 4 x ItemSize
  float CenterTargetX = 0;       // the rest place, 1.5 x ItemSize

  RandomItem* Item(int index) const;
  // The cell nearest the rest place (under the pointer).
  RandomItem* CenterItem() const;
  RandomRowModel* model() const { return _model.get(); }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void SyncView();

  std::array<RandomItem*, Constant::RandomWin::CellCount> _items{};
  std::unique_ptr<RandomRowModel> _model;
};

}  // namespace UI::RandomWin
