/*
 * Shows the motion of a RandomRowModel on the five cells. OnConstructed collects the cells and
 * builds the model from the first cell's width; after that Update advances the model and SyncView
 * copies its positions to the cells. Until the model exists, starting, stopping and updating do
 * nothing and AllowStop is false.
 */
#include "rewards/random/random_row.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/random/random_item.h"

namespace UI::RandomWin {

RandomRow::RandomRow() = default;
RandomRow::~RandomRow() = default;

void RandomRow::OnConstructed() {
  for (int i = 0; i < Constant::RandomWin::CellCount; ++i) {
    _items[i] = GetChildAs<RandomItem>("item" + std::to_string(i));
    if (_items[i]) _items[i]->SetValue(std::string(Constant::RandomWin::Values[i]));
  }
  if (!_items[0]) {
    engine::Log::Error("RandomRow: no cell item0; the row cannot spin");
    return;
  }
  // This one width sets the whole geometry, so the cells are taken to be equally wide: at 100 the
  // wrap line is 400 and the rest place 150.
  ItemSize = _items[0]->width();
  _model = std::make_unique<RandomRowModel>(ItemSize);
  ContainerPositionX = _model->ContainerPositionX();
  CenterTargetX = _model->CenterTargetX();
  engine::Log::Info("RandomRow: ItemSize={} ContainerPositionX={} CenterTargetX={}", ItemSize, ContainerPositionX,
                    CenterTargetX);
  // Looks up the row's own OnFinish at the time of the call, so the owner may set it long after
  // construction.
  _model->OnFinish = [this] {
    if (OnFinish) OnFinish();
  };
  // A cell that wraps to the left is drawn above the others.
  _model->strip().OnWrap = [this](int item) {
    if (RandomItem* cell = Item(item)) AddChild(static_cast<gui::Object*>(cell));
  };
  SyncView();
}

void RandomRow::OnDispose() {
  // Both model callbacks hold a bare this and must not fire once the row is disposed.
  if (_model) {
    _model->OnFinish = nullptr;
    _model->strip().OnWrap = nullptr;
  }
  OnFinish = nullptr;
  gui::Component::OnDispose();
}

void RandomRow::StartSpin(std::string_view targetStr, float deltaTime) {
  if (!_model) return;
  if (targetStr.empty()) {
    engine::Log::Error("RandomRow: targetStr is null or empty");
    return;
  }
  _model->StartSpin(targetStr, deltaTime);
  // The text is read back after the model has started, because the start turns the "?" into a 1.
  if (_items[2]) _items[2]->SetValue(_model->CellText(2));
}

void RandomRow::StopSpin(float delayTime, bool autoFixTime) {
  if (_model) _model->StopSpin(delayTime, autoFixTime);
}

bool RandomRow::AllowStop() const { return _model && _model->AllowStop(); }

void RandomRow::Update(float deltaTime) {
  if (!_model) return;
  _model->Update(deltaTime);
  SyncView();
}

// Needs a model; both callers make sure of it. Only x follows the strip, each cell keeps its own
// y.
void RandomRow::SyncView() {
  for (int i = 0; i < Constant::RandomWin::CellCount; ++i) {
    if (_items[i]) _items[i]->SetXY(_model->strip().Position(i), _items[i]->y());
  }
}

RandomItem* RandomRow::Item(int index) const {
  return index >= 0 && index < Constant::RandomWin::CellCount ? _items[index] : nullptr;
}

// Compares all positions with the rest place and keeps the smallest distance. With the rest place
// at 150, cells at 50, 145 and 250 are 100, 5 and 100 away, so the second wins; on a tie the lower
// index stays.
RandomItem* RandomRow::CenterItem() const {
  if (!_model) return nullptr;
  int best = 0;
  float bestDistance = INFINITY;
  for (int i = 0; i < Constant::RandomWin::CellCount; ++i) {
    const float d = std::fabs(_model->strip().Position(i) - CenterTargetX);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return Item(best);
}

}  // namespace UI::RandomWin
