#pragma once
// The three-piece claim view ("ui://iphone/puzzleClaimWindowBig"): both
// sides of the phone with their counts. The fly-in asks it where each drawn
// piece sits (FindTargetPos) and redraws it once they have landed.
#include <vector>

#include "game/main/header_nav_bar.h"
#include "platform/ui/component.h"
#include "rewards/iphone/puzzle_mask.h"

namespace gui {
class TextField;
}

namespace UI::Iphone {

class PuzzleClaimWindowBig : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://iphone/puzzleClaimWindowBig";

  // Counts and piece looks of both sides from the loaded record; empties
  // the two lists.
  void SetMask();
  void SetFrontMask(const PuzzleSide& data);
  void SetBackMask(const PuzzleSide& data);
  // Piece num's arrival starts 0.6 + 0.2 x index s from now; its centre on
  // the UI root is appended to animPosList.
  void FindTargetPos(int num, int index);

  const std::vector<gui::Component*>& animItemList() const { return _animItemList; }
  const std::vector<UI::Main::Vector3>& animPosList() const { return _animPosList; }

 protected:
  void OnConstructed() override;

 private:
  gui::Component* _frontMask = nullptr;        // "front/mask"
  gui::TextField* _frontTitle = nullptr;       // "front_title"
  gui::TextField* _frontBottomText = nullptr;  // "front_bottom_text", {value}
  gui::Component* _backMask = nullptr;         // "back/mask"
  gui::TextField* _backTitle = nullptr;        // "back_title"
  gui::TextField* _backBottomText = nullptr;   // "back_bottom_text", {value}
  std::vector<gui::Component*> _animItemList;
  std::vector<UI::Main::Vector3> _animPosList;
};

}  // namespace UI::Iphone
