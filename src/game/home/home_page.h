#pragma once
// The home page, bound to "ui://main/home": the play button, the choice of
// 1, 2 or 4 cards and the card stock. This is the frame the main scene
// drives (Init, the tick's UpdateNewCard, the play rules, the selector
// refresh); card regeneration, the offline grant, the get-more-cards and
// count-down windows and the cash-out reminder come with the home page's
// own work.
#include <any>
#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/text_field.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Home {

// Starts a round with cardCount cards (set by the main scene).
using OnGameStart = std::function<void(int cardCount)>;

class HomePage : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://main/home";
  static constexpr int CountDownDuration = 600;
  static constexpr int InitCardCount = 5;
  static constexpr int MaxCardCount = 6;
  // Clicks on play closer together than this (game seconds) are ignored.
  static constexpr float kPlayClickInterval = 2.0f;

  // The card maximum: 6 until "fun_bingo" content gives "card_max_num".
  static inline int SMaxCardCount = MaxCardCount;
  // The home page's top bar (child "n16"); null while there is no home page.
  static UI::Main::HeaderNavBar* navBar();

  UI::Home::OnGameStart OnGameStart;

  // Once, after the records are loaded.
  void Init();
  // The one-second step while the home page shows.
  void UpdateNewCard();
  // Starts a round with cardCount cards (0 or less: the chosen count);
  // with too few cards it asks for more instead.
  void OnPlayBtnClick(int cardCount, const std::string& from);
  // Refreshes the card-count selector and remembers the choice.
  void UpdateAddCardCountTxt();
  // The get-more-cards flow.
  static void showAddBingoCardWindow(const std::string& from, int cardCount);

  int chosenCardCount() const { return _cardCount; }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void GetValueFromAbContent();
  void UpdateCardCount(const std::any& obj = {});
  void OnPlayClick();
  void OnSubClick();
  void OnAddClick();
  void PlayCardEffect(const char* name);
  void StarGame(int count);

  gui::Button* _playBtn = nullptr;
  gui::Button* _addBtnCom = nullptr;
  gui::Button* _subBtn = nullptr;
  gui::Button* _addBtn = nullptr;
  gui::Component* _cardCountCom = nullptr;
  gui::TextField* _cardCountTxt = nullptr;
  gui::TextField* _newCardTxt = nullptr;
  gui::Component* _centerCardEffectCom = nullptr;
  gui::Component* _cardTitleCom = nullptr;
  int _cardCount = 1;
  int _cardCountdownDuration = CountDownDuration;
  // No accepted click yet: the first one always counts.
  float btnClickTime = -kPlayClickInterval;
  bool listening_ = false;
};

}  // namespace UI::Home
