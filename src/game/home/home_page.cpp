/*
 * Runs the home page: the card stock and its timed refill, the choice of 1, 2 or 4 cards, and the
 * spending that starts a round. Init loads the supply settings, credits cards that fell due while
 * away, then draws the page. Play spends cards and starts the round; when the stock is short it
 * opens a window whose completion raises OnAddBingoCard, and that listener leads back to
 * OnPlayBtnClick. The refill hangs on bingoCardCdTime, the absolute time in milliseconds when the
 * next card is due, with 0 for no countdown.
 */
#include "game/home/home_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/game_imports.h"
#include "game/home/count_down_window.h"
#include "game/home/get_more_card_window.h"
#include "game/logic/guide_stage.h"
#include "game/main/header_nav_bar.h"
#include "game/settings/gam_instructions_window.h"
#include "game/util/common_util.h"
#include "platform/engine/time.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/transition.h"
#include "platform/ui/window.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Home {

namespace Event = Constant::Event;
using Tavel::CallBackFunc;
using Tavel::EventManager;
using UI::Game::BingoGuideMgr;
using UI::Game::GuideStage;

namespace {

// Held outside the page so the static navBar() can answer without one; it yields null once the bar
// is gone.
gui::Ref<UI::Main::HeaderNavBar> gNavBar;

constexpr const char* kJumpTag = "HomePage Jump";
// The cash-out reminder sits this far right of and below the dollar counter.
constexpr float kJumpAlertOffsetX = 150;
constexpr float kJumpAlertOffsetY = 60;

// Brings a stored count to one the selector knows: 3 becomes 2, 7 becomes 4, and 0 or less becomes
// 1.
int NormalizedCardCount(int count) {
  if (count >= 4) return 4;
  if (count >= 2) return 2;
  return 1;
}

// Looked up afresh on every use and possibly null, so callers test it before touching the stock.
Data::BingoData* Bingo() { return Data::DataMgr::Instance().Bingo; }
int64_t Now() { return Data::GameDateMgr::Instance().GetCurTime(); }

}  // namespace

UI::Main::HeaderNavBar* HomePage::navBar() { return gNavBar.get(); }
int HomePage::SMaxCardCount() { return Data::DataMgr::Instance().MaxCardCount(); }

// ---------------------------------------------------------------- built

void HomePage::OnConstructed() {
  // Parts missing from the layout stay null, and the code below tests them before use.
  _playBtn = GetChildAs<gui::Button>("play_btn");
  _addBtnCom = GetChildAs<gui::Button>("center/addCard_btn");
  _iphoneBtn = GetChildAs<gui::Button>("iphone_btn");
  _helpBtn = GetChildAs<gui::Button>("help_btn");
  _cardCountCom = GetChildAs<gui::Component>("card_count");
  _cardCountTxt = GetChildAs<gui::TextField>("card_count/card_count");
  _newCardTxt = GetChildAs<gui::TextField>("card_count/new_card");
  _centerCardEffectCom = GetChildAs<gui::Component>("center/card/card_effect");
  _cardTitleCom = GetChildAs<gui::Component>("center/label/title");

  if (_iphoneBtn) _iphoneBtn->SetVisible(Util::CommonUtil::isFunOpen());
  if (_cardCountCom) _cardCountCom->onClick().Add([this] { OnClickCardCount(); });

  auto* bar = GetChildAs<UI::Main::HeaderNavBar>("n16");
  if (bar) gNavBar = bar->handleAs<UI::Main::HeaderNavBar>();

  // The reminder comes with the cash-out side's package; without it the
  // page simply has none.
  if (gui::Package::IsLoaded("Coupon")) {
    if (gui::Owned<gui::Object> alert = gui::Package::CreateObject("Coupon", "couponFloatMain")) {
      // Starts hidden; the reminder check made from OnUpdate decides when it appears.
      alert->SetVisible(false);
      const UI::Main::Vector3 dollar = bar ? bar->GetDollarPos() : UI::Main::Vector3{};
      alert->SetXY(dollar.x + kJumpAlertOffsetX, dollar.y + kJumpAlertOffsetY);
      _jumpAlert = AddChild(std::move(alert));
    }
  }
  isJumpReady = true;

  if (_playBtn) _playBtn->onClick().Add([this] { OnPlayClick(); });
}

void HomePage::OnDispose() {
  // The page normally lives for the whole run; a test or a scene reload
  // that drops it must not leave a listener behind.
  if (_listening) {
    EventManager::RemoveListenersOf(this);
    _listening = false;
  }
  // Lets go of whatever the round starter captured before the base class tears the page down.
  OnGameStart = nullptr;
  gui::Component::OnDispose();
}

// ---------------------------------------------------------------- start

void HomePage::Init() {
  // The order matters. InitData sets the period and the maximum that the offline count needs, and
  // the count must be up to date before the texts are drawn. UpdateNewCard comes last and starts a
  // countdown if the stock is short and none is running.
  AddEvent();
  InitData();
  CheckOfflineCardReward();
  UpdateCardCount();
  // The flag keeps a second Init from adding the click handlers again, which would move the
  // selector two steps per tap.
  if (_addBtnCom && !_selectorBound) {
    _subBtn = _addBtnCom->GetChildAs<gui::Button>("sub");
    _addBtn = _addBtnCom->GetChildAs<gui::Button>("add");
    if (_subBtn) _subBtn->onClick().Add([this] { OnSubClick(); });
    if (_addBtn) _addBtn->onClick().Add([this] { OnAddClick(); });
    _selectorBound = true;
  }
  UpdateAddCardCountTxt();
  UpdateNewCard();
}

void HomePage::AddEvent() {
  // Covers the two button handlers below as well as the events, so a repeated Init does not open
  // their windows twice.
  if (_listening) return;
  EventManager::AddListener(Event::OnBingoCardChanged, CallBackFunc(this, &HomePage::UpdateCardCount));
  EventManager::AddListener(Event::OnApplicationPause, CallBackFunc(this, &HomePage::OnApplicationPause));
  EventManager::AddListener(Event::OnLuckyABFunChange, CallBackFunc(this, &HomePage::OnLuckyABFunChange));
  EventManager::AddListener(Event::OnAddBingoCard, CallBackFunc(this, &HomePage::OnAddBingoCard));
  _listening = true;

  if (_iphoneBtn) {
    _iphoneBtn->onClick().Add([] {
      UI::Game::Imports().OpenPhonePuzzleWindow();
      Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "iphone");
    });
  }
  if (_helpBtn) {
    _helpBtn->onClick().Add(
        [] { UI::Game::Window::GamInstructionsWindow::Open(UI::Game::Window::RuleIndex::GAME_COMMON); });
  }
}

void HomePage::InitData() {
  // Without a game record the selection keeps its present value.
  if (const Data::GameData* game = Data::DataMgr::Instance().Game)
    _cardCount = NormalizedCardCount(game->lastSelectCardCount);
  GetValueFromAbContent();
}

void HomePage::GetValueFromAbContent() {
  const Data::CardSupplySettings settings = Data::CardSupplySettings::Read();
  _cardCountdownDuration = settings.periodSeconds;
  Data::DataMgr::Instance().SetMaxCardCount(settings.maxCount);
  // The first stock: no event, saved with the next pause or quit.
  Data::BingoData* bingo = Bingo();
  // -1 marks a stock that was never set. An empty stock is 0 and must stay so, or a player who ran
  // out would get the starting cards again.
  if (bingo && bingo->bingoCard == -1) bingo->bingoCard = settings.startCount;
}

// ---------------------------------------------------------------- regeneration

bool HomePage::CheckNewCardCdTime() {
  Data::BingoData* bingo = Bingo();
  if (!bingo) return false;
  // A full stock has no countdown. The result tells whether one is running when this returns.
  if (bingo->bingoCard >= SMaxCardCount()) {
    bingo->bingoCardCdTime = 0;
    return false;
  }
  const int64_t now = Now();
  const int64_t left = bingo->bingoCardCdTime - now;
  // A countdown further away than one period means the device clock went
  // back: start a fresh period rather than make the player wait it out.
  if (bingo->bingoCardCdTime != 0 && left > 0 && left <= PeriodMs()) return true;
  // Reached when no countdown is set, when it has fallen due, or when it lies too far ahead. A due
  // card is not paid here, so callers that owe one go through GrantDueCards first.
  bingo->bingoCardCdTime = now + PeriodMs();
  return true;
}

void HomePage::GrantDueCards(int64_t now) {
  Data::BingoData* bingo = Bingo();
  if (!bingo) return;
  int n = Data::CardSupply::DueCards(now, bingo->bingoCardCdTime, PeriodMs());
  // Time away can earn more than fits: with 5 due, a stock of 8 and a maximum of 10, 2 are added.
  n = std::min(n, SMaxCardCount() - bingo->bingoCard);
  if (n > 0) {
    Sdk::DebugUtils::Log("HomePage: {} card(s) regenerated", n);
    bingo->AddBingoCard(n);
  }
  // Runs after the cards are in, because it decides by the new stock: still short starts a new
  // period from now, full clears the countdown to 0.
  CheckNewCardCdTime();
}

// Writes the length of a whole period, for the moments when a countdown has just begun.
void HomePage::ShowFullPeriod() {
  if (!_newCardTxt) return;
  _newCardTxt->SetVar("time", std::to_string(_cardCountdownDuration));
  _newCardTxt->FlushVars();
}

// One step of the countdown display. It hides the text at full stock, starts a missing countdown,
// pays a due one, restarts one that is too far ahead, and otherwise shows the time left.
void HomePage::UpdateNewCard() {
  Data::BingoData* bingo = Bingo();
  if (!bingo) return;
  const bool below = bingo->bingoCard < SMaxCardCount();
  if (_newCardTxt) _newCardTxt->SetVisible(below);
  if (!below) return;

  if (bingo->bingoCardCdTime == 0) {
    ShowFullPeriod();
    CheckNewCardCdTime();
    return;
  }
  const int64_t now = Now();
  // A countdown that ends exactly now counts as due.
  if (bingo->bingoCardCdTime - now <= 0) {
    // Usually one card; more when the countdown fell due while another
    // page was shown or the clock jumped.
    GrantDueCards(now);
    // 0 after a grant means the stock has reached the maximum, so there is nothing left to count
    // down to.
    if (bingo->bingoCardCdTime == 0) {
      if (_newCardTxt) _newCardTxt->SetVisible(false);
    } else {
      ShowFullPeriod();
    }
    return;
  }
  // The same limit as in CheckNewCardCdTime, tested here as well so the text is reset together
  // with the countdown.
  if (bingo->bingoCardCdTime - now > PeriodMs()) {
    CheckNewCardCdTime();
    ShowFullPeriod();
    return;
  }
  if (_newCardTxt) {
    // Halves go to the even neighbour (the default rounding mode).
    const long seconds = std::lrint(static_cast<double>(bingo->bingoCardCdTime - now) / 1000.0);
    // So 12,500 ms left shows 12, while 13,500 ms shows 14.
    _newCardTxt->SetVar("time", std::to_string(seconds));
    _newCardTxt->FlushVars();
  }
}

void HomePage::CheckOfflineCardReward() {
  Data::BingoData* bingo = Bingo();
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!bingo || !game) return;
  // Nothing is owed to a full stock, to a game that was never saved and so has no time away, or
  // when no countdown was running.
  if (bingo->bingoCard >= SMaxCardCount()) return;
  if (game->lastSaveTime == 0) return;
  if (bingo->bingoCardCdTime == 0) return;
  const int64_t now = Now();
  // A countdown not yet due (or a clock moved back) earns nothing here.
  if (now < bingo->bingoCardCdTime) return;
  GrantDueCards(now);
}

void HomePage::UpdateCardCount(const std::any&) {
  Data::BingoData* bingo = Bingo();
  if (!bingo) return;
  if (_cardCountCom) {
    // Page 1 is the look for an empty stock.
    if (gui::Controller* c1 = _cardCountCom->GetController("c1")) c1->SetSelectedIndex(bingo->bingoCard <= 0 ? 1 : 0);
  }
  if (_cardCountTxt) _cardCountTxt->SetText(std::to_string(bingo->bingoCard));
  // Clearing it here makes the next spend begin a full period; an old due time left standing would
  // pay a card back right after the spend.
  if (bingo->bingoCard >= SMaxCardCount()) bingo->bingoCardCdTime = 0;
}

void HomePage::OnApplicationPause(const std::any& obj) {
  const bool* paused = Tavel::EventArg<bool>(obj);
  // true means the app is going to the background, where nothing is due yet; a payload without a
  // bool is ignored too.
  if (!paused || *paused) return;
  // Back from the background: the card that fell due and every full period
  // since are counted once, by the same rule as a cold start.
  CheckOfflineCardReward();
}

void HomePage::OnLuckyABFunChange(const std::any&) {
  if (_iphoneBtn) _iphoneBtn->SetVisible(Util::CommonUtil::isFunOpen());
  // The period and the card maximum come from the same switched content, so they are read again.
  GetValueFromAbContent();
}

// ---------------------------------------------------------------- play

void HomePage::OnPlayClick() {
  const float now = engine::Time::time();
  // Taps that come too soon are dropped without moving btnClickTime, so steady tapping does not
  // lock the button for good.
  if (now - btnClickTime < kPlayClickInterval) return;
  OnPlayBtnClick(0, "home");
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "start");
  btnClickTime = now;
}

void HomePage::OnPlayBtnClick(int cardCount, const std::string& from) {
  Data::BingoData* bingo = Bingo();
  if (!bingo) {
    Sdk::DebugUtils::LogError("HomePage: no card record, no round");
    return;
  }
  // 0 stands for the selector's count; a positive number comes from a caller that wants a certain
  // size of round.
  const int count = cardCount > 0 ? cardCount : _cardCount;
  // Nothing is spent when the stock is short. The window gets 0, so the round after the grant uses
  // the selector's count, and if the stock is still too small this opens the window again.
  if (bingo->bingoCard < count) {
    showAddBingoCardWindow(from, 0);
    return;
  }
  bingo->CostBingoCard(count);
  // The stock has just run out, so the video that would refill it is loaded ahead of the next
  // request.
  if (bingo->bingoCard == 0) Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  // Only a start from the home page plays the spending effect; other origins go straight into the
  // round.
  if (from != "home") {
    StarGame(count);
    return;
  }
  PlaySpendEffect(count);
}

void HomePage::PlaySpendEffect(int count) {
  gui::Owned<gui::Component> effect = gui::Package::CreateObjectAs<gui::Component>("main", "cardCountEffect");
  gui::Transition* come = effect ? effect->FindTransition("come") : nullptr;
  // The round is started by the effect's end, so without the transition it has to start here, or
  // the cards already paid would buy nothing.
  if (!come) {
    Sdk::DebugUtils::LogError("HomePage: no main/cardCountEffect with \"come\"; starting at once");
    StarGame(count);
    return;
  }
  if (gui::Object* label = effect->GetChild("label")) label->SetText("-" + std::to_string(count));
  // The effect becomes a child of this page, as the counter is, so the counter's position can be
  // used as it stands.
  if (_cardCountCom) effect->SetXY(_cardCountCom->x(), _cardCountCom->y());
  gui::Component* shown = AddChild(std::move(effect));
  // The page owns the effect from here on; the callback keeps a reference that turns null if the
  // effect goes first.
  gui::Ref<gui::Component> ref = shown->handleAs<gui::Component>();
  // The cards are spent: no second tap until the round takes over.
  SetTouchable(false);
  // The effect is this page's child, so the callback never outlives it.
  come->Play([this, ref, count] {
    if (gui::Component* e = ref.get()) RemoveChild(e, true);
    // Touch comes back before the round starts, so the page answers taps when the player returns
    // to it.
    SetTouchable(true);
    StarGame(count);
  });
}

void HomePage::StarGame(int count) {
  if (OnGameStart) OnGameStart(count);
  // The count just played becomes the selection, so a round of 4 started elsewhere shows 4 here
  // afterwards.
  _cardCount = count;
  UpdateAddCardCountTxt();
}

// ---------------------------------------------------------------- more cards

void HomePage::OnClickCardCount() {
  const Data::BingoData* bingo = Bingo();
  // At full stock there is no room for more cards, so the tap does nothing.
  if (!bingo || bingo->bingoCard >= SMaxCardCount()) return;
  showAddBingoCardWindow("home", 0);
}

void HomePage::showAddBingoCardWindow(const std::string& from, int cardCount) {
  const Data::BingoData* bingo = Bingo();
  if (!bingo) {
    Sdk::DebugUtils::LogError("HomePage: no card record, no card window");
    return;
  }
  // With the day's grants used up, the player sees the time until midnight instead of an offer.
  if (bingo->freeAddBingoCardCount <= 0) {
    gui::MakeWindow<UI::Game::Window::CountDownWindow>()->WrapperShow();
    return;
  }
  auto* window = gui::MakeWindow<UI::Game::Window::GetMoreCardWindow>(from, navBar());
  // Captures values and not the page, and answers through an event, so it does not depend on the
  // page still being there. The payload order, origin then count, is the one OnAddBingoCard
  // unpacks.
  window->OnFinishAddCallback = [from, cardCount](const std::string&) {
    EventManager::TriggerEvent(Event::OnAddBingoCard, std::vector<std::any>{std::any(from), std::any(cardCount)});
  };
  window->WrapperShow();
}

void HomePage::OnAddBingoCard(const std::any& obj) {
  const auto* payload = std::any_cast<std::vector<std::any>>(&obj);
  if (!payload || payload->size() < 2) {
    Sdk::DebugUtils::LogError("HomePage: OnAddBingoCard without (from, count)");
    return;
  }
  // any_cast matches the exact type, so the sender must pack a std::string and an int; a string
  // literal or a long would be refused. The pointer form gives null instead of throwing.
  const auto* from = std::any_cast<std::string>(&(*payload)[0]);
  const auto* count = std::any_cast<int>(&(*payload)[1]);
  if (!from || !count) {
    Sdk::DebugUtils::LogError("HomePage: OnAddBingoCard with a payload of the wrong types");
    return;
  }
  Sdk::DebugUtils::Log("OnAddBingoCard-->{},={}", *from, *count);
  OnPlayBtnClick(*count, *from);
}

// ---------------------------------------------------------------- selector

void HomePage::OnSubClick() {
  // The selector steps 4, 2, 1, and the effect names say from which count to which. At 1 there is
  // nothing lower, so the tap is not counted either.
  if (_cardCount <= 1) return;
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "mode");
  if (_cardCount == 4) {
    _cardCount = 2;
    PlayCardEffect("4_2");
  } else {
    _cardCount = 1;
    PlayCardEffect("2_1");
  }
  UpdateAddCardCountTxt();
}

void HomePage::OnAddClick() {
  // The way back up, 1, 2, 4; there is no stop at 3.
  if (_cardCount >= 4) return;
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "mode");
  if (_cardCount == 1) {
    _cardCount = 2;
    PlayCardEffect("1_2");
  } else {
    _cardCount = 4;
    PlayCardEffect("2_4");
  }
  UpdateAddCardCountTxt();
}

void HomePage::PlayCardEffect(const char* name) {
  if (!_centerCardEffectCom) return;
  // Plays once after the delay, with no completion to wait for.
  if (gui::Transition* t = _centerCardEffectCom->GetTransition(name)) t->Play({}, 1, kCardEffectDelay);
}

void HomePage::UpdateAddCardCountTxt() {
  // Both buttons begin greyed and stay so during the tutorial rounds, which fix the count below.
  bool subGrayed = true;
  bool addGrayed = true;
  if (BingoGuideMgr::GetGuideStage() > GuideStage::GuideStageOne) {
    // At 1 only the minus button is greyed, at 2 neither, at 4 only the plus button.
    subGrayed = _cardCount < 2;
    addGrayed = _cardCount > 3;
  } else {
    // The tutorial rounds use the count they were made for.
    _cardCount = BingoGuideMgr::GetGuideCardCount();
  }
  if (_addBtnCom) _addBtnCom->SetTitle(std::to_string(_cardCount));
  if (_subBtn) {
    _subBtn->SetGrayed(subGrayed);
    _subBtn->SetEnabled(!subGrayed);
  }
  if (_addBtn) {
    _addBtn->SetGrayed(addGrayed);
    _addBtn->SetEnabled(!addGrayed);
  }
  if (_cardTitleCom) {
    // The controller's pages are named after the counts, so the number itself picks the page.
    if (gui::Controller* change = _cardTitleCom->GetController("change"))
      change->SetSelectedPage(std::to_string(_cardCount));
  }
  // Written into the record so that InitData finds the choice again at the next start.
  if (Data::GameData* game = Data::DataMgr::Instance().Game) game->lastSelectCardCount = _cardCount;
}

// ---------------------------------------------------------------- reminder

void HomePage::OnUpdate() {
  const bool open = Util::CommonUtil::isFunOpen();
  // Compares with the last known state, so closing is logged once and not on every frame.
  if (open != (_reminderOpen == 1)) {
    _reminderOpen = open ? 1 : 0;
    if (!open) Sdk::DebugUtils::Log("HomePage Jump 网赚关闭 不出提醒动画");
  }
  // Time does not add up while the switch is off, so the count goes on from where it stopped.
  if (!open) return;
  _second += engine::Time::deltaTime();
  if (_second < 1.0f) return;
  // Taking off one second instead of resetting keeps the remainder: 1.02 leaves 0.02, so the
  // checks do not drift. After a frame of 3.5 s, 2.5 remain and the following frames catch up with
  // one check each.
  _second -= 1.0f;
  // The callbacks hold this reference and not the page, so one that runs late finds null instead
  // of a reminder that is gone.
  gui::Ref<gui::Object> alert = _jumpAlert ? _jumpAlert->handle() : gui::Ref<gui::Object>();
  UI::Game::Imports().OnJumpAlertCheck(
      isJumpReady, kJumpTag,
      [alert] {
        if (gui::Object* a = alert.get()) a->SetVisible(true);
      },
      [alert] {
        if (gui::Object* a = alert.get()) a->SetVisible(false);
      });
}

}  // namespace UI::Home
