#pragma once
// The home page, bound to "ui://main/home": the play button, the choice of
// 1, 2 or 4 cards, the card stock with its regeneration countdown, the
// phone-puzzle and help buttons and the cash-out reminder.
//
// The stock regenerates one card per period up to SMaxCardCount() while this
// page shows; time away (a pause, or between two runs) is paid when the
// player comes back, counting the card that was due plus one per full
// period since, and a new period starts then. The page lives for the whole
// run; its listeners go with it.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "data/records/card_supply.h"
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
  static constexpr int CountDownDuration = Data::CardSupplySettings::kPeriodSeconds;
  static constexpr int InitCardCount = Data::CardSupplySettings::kStartCount;
  static constexpr int MaxCardCount = Data::CardSupplySettings::kMaxCount;
  // Clicks on play closer together than this (game seconds) are ignored.
  static constexpr float kPlayClickInterval = 2.0f;
  static constexpr float kCardEffectDelay = 0.01f;

  // The card maximum: MaxCardCount until this page reads "fun_bingo"
  // content with "card_max_num". The records keep it for the run
  // (DataMgr::MaxCardCount), so the stock's cap and daily refill use it too.
  static int SMaxCardCount();
  // The home page's top bar (child "n16"); null while there is no home page.
  static UI::Main::HeaderNavBar* navBar();

  UI::Home::OnGameStart OnGameStart;

  // Once, after the records are loaded: listeners, the supply settings, the
  // grant for the time since the last run, the stock, the selector and the
  // first regeneration step.
  void Init();
  // The one-second regeneration step while the home page shows.
  void UpdateNewCard();
  // Starts a round with cardCount cards (0 or less: the chosen count);
  // with too few cards it asks for more instead.
  void OnPlayBtnClick(int cardCount, const std::string& from);
  // Refreshes the card-count selector and remembers the choice.
  void UpdateAddCardCountTxt();
  // Whether a regeneration countdown runs after the call (starting one when
  // the stock is below the maximum and none is pending).
  bool CheckNewCardCdTime();
  // The get-more-cards window, or the count-down window when no grant is
  // left today. Its completion raises "OnAddBingoCard" with (from, cardCount).
  static void showAddBingoCardWindow(const std::string& from, int cardCount);

  int chosenCardCount() const { return _cardCount; }
  int cardCountdownDuration() const { return _cardCountdownDuration; }

 protected:
  void OnConstructed() override;
  void OnUpdate() override;
  void OnDispose() override;

 private:
  void AddEvent();
  void InitData();
  void GetValueFromAbContent();
  // Cards for the time since the countdown fell due (cold start and resume).
  void CheckOfflineCardReward();
  void UpdateCardCount(const std::any& obj = {});
  void OnApplicationPause(const std::any& obj);
  void OnLuckyABFunChange(const std::any& obj);
  void OnAddBingoCard(const std::any& obj);
  void OnClickCardCount();
  void OnPlayClick();
  void OnSubClick();
  void OnAddClick();
  void PlayCardEffect(const char* name);
  void PlaySpendEffect(int count);
  void StarGame(int count);
  void ShowFullPeriod();
  int64_t PeriodMs() const { return static_cast<int64_t>(_cardCountdownDuration) * 1000; }
  // Adds what a due countdown earned (capped) and starts a new period.
  void GrantDueCards(int64_t now);

  gui::Button* _playBtn = nullptr;
  gui::Button* _addBtnCom = nullptr;
  gui::Button* _subBtn = nullptr;
  gui::Button* _addBtn = nullptr;
  gui::Button* _iphoneBtn = nullptr;
  gui::Button* _helpBtn = nullptr;
  gui::Component* _cardCountCom = nullptr;
  gui::TextField* _cardCountTxt = nullptr;
  gui::TextField* _newCardTxt = nullptr;
  gui::Component* _centerCardEffectCom = nullptr;
  gui::Component* _cardTitleCom = nullptr;
  gui::Object* _jumpAlert = nullptr;
  int _cardCount = 1;
  int _cardCountdownDuration = CountDownDuration;
  // No accepted click yet: the first one always counts.
  float btnClickTime = -kPlayClickInterval;
  bool isJumpReady = false;
  float _second = 0;
  bool _listening = false;
  bool _selectorBound = false;
  // The earning switch as last seen by the reminder (logged on change only).
  int _reminderOpen = -1;
};

}  // namespace UI::Home
