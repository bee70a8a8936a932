#pragma once
// Page indices of the "text" controllers of the dialog frames: the title
// captions, the main (and right) button captions and the left button
// captions.
namespace UI::Base {

class DialogTextConstant {
 public:
  // Titles.
  static constexpr int TOP_INSTRUCTIONS = 0;
  static constexpr int TOP_REWARDS = 1;
  static constexpr int TOP_BINGOPATTERNS = 2;
  static constexpr int TOP_TRIPLE_SQU = 3;
  static constexpr int TOP_COIN_SQU = 4;
  static constexpr int TOP_BINGO_BALL = 5;
  static constexpr int TOP_ONE_MORE_SPIN = 6;
  static constexpr int TOP_ENTER_GAME = 7;
  static constexpr int TOP_SURE = 8;
  static constexpr int TOP_ANY_DAUB = 9;
  static constexpr int TOP_TIPS = 10;

  // Main button (BTN_CONTACT_US also on the right button).
  static constexpr int BTN_CONTACT_US = 0;
  static constexpr int BTN_AD_CLAIM = 1;
  static constexpr int BTN_OK = 2;
  static constexpr int BTN_FREE = 3;
  static constexpr int BTN_SPIN = 4;
  static constexpr int BTN_YES = 5;
  static constexpr int BTN_STAY = 6;
  static constexpr int BTN_CLAIM = 7;
  static constexpr int BTN_AD_CLAIM_X2 = 8;

  // Left button.
  static constexpr int BTN_LEAVE = 0;
  static constexpr int BTN_NO = 1;

  // Pages each controller has.
  static constexpr int TITLE_PAGES = 11;
  static constexpr int BUTTON_PAGES = 9;
  static constexpr int LEFT_BUTTON_PAGES = 2;
};

}  // namespace UI::Base
