#include "game/home/home_page.h"

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/main/header_nav_bar.h"
#include "platform/engine/time.h"
#include "platform/ui/controller.h"
#include "platform/ui/transition.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Home {

namespace {
gui::Ref<UI::Main::HeaderNavBar> gNavBar;

int NormalizedCardCount(int count) {
  if (count >= 4) return 4;
  if (count >= 2) return 2;
  return 1;
}
}  // namespace

UI::Main::HeaderNavBar* HomePage::navBar() { return gNavBar.get(); }

void HomePage::OnConstructed() {
  _playBtn = GetChildAs<gui::Button>("play_btn");
  _addBtnCom = GetChildAs<gui::Button>("center/addCard_btn");
  _cardCountCom = GetChildAs<gui::Component>("card_count");
  _cardCountTxt = GetChildAs<gui::TextField>("card_count/card_count");
  _newCardTxt = GetChildAs<gui::TextField>("card_count/new_card");
  _centerCardEffectCom = GetChildAs<gui::Component>("center/card/card_effect");
  _cardTitleCom = GetChildAs<gui::Component>("center/label/title");
  if (auto* bar = GetChildAs<UI::Main::HeaderNavBar>("n16")) gNavBar = bar->handleAs<UI::Main::HeaderNavBar>();
  if (_playBtn) _playBtn->onClick().Add([this] { OnPlayClick(); });
}

void HomePage::OnDispose() {
  // The page normally lives for the whole run; a test or a scene reload
  // that drops it must not leave a listener behind.
  if (listening_) {
    Tavel::EventManager::RemoveListener(Constant::Event::OnBingoCardChanged,
                                        Tavel::CallBackFunc(this, &HomePage::UpdateCardCount));
    listening_ = false;
  }
  OnGameStart = nullptr;
  gui::Component::OnDispose();
}

void HomePage::Init() {
  if (!listening_) {
    Tavel::EventManager::AddListener(Constant::Event::OnBingoCardChanged,
                                     Tavel::CallBackFunc(this, &HomePage::UpdateCardCount));
    listening_ = true;
  }
  Data::BingoData::SetMaxCardCountSource([] { return SMaxCardCount; });
  if (const Data::GameData* game = Data::DataMgr::Instance().Game)
    _cardCount = NormalizedCardCount(game->lastSelectCardCount);
  GetValueFromAbContent();
  UpdateCardCount();
  if (_addBtnCom) {
    _subBtn = _addBtnCom->GetChildAs<gui::Button>("sub");
    _addBtn = _addBtnCom->GetChildAs<gui::Button>("add");
    if (_subBtn) _subBtn->onClick().Add([this] { OnSubClick(); });
    if (_addBtn) _addBtn->onClick().Add([this] { OnAddClick(); });
  }
  UpdateAddCardCountTxt();
  UpdateNewCard();
}

void HomePage::GetValueFromAbContent() {
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  Sdk::AbReader ab = Sdk::SdkMgr::Instance().ReadAb(Sdk::SdkConst::FUN_BINGO);
  // Content that is not an object or lacks a member falls back member by
  // member to the defaults of an install without content.
  const int startCount = ab.Get<int>("card_start_num", InitCardCount);
  const int regainMinutes = ab.Get<int>("card_regain_num", CountDownDuration / 60);
  const int maxCount = ab.Get<int>("card_max_num", MaxCardCount);
  _cardCountdownDuration = regainMinutes * 60;
  SMaxCardCount = maxCount;
  // The first stock: no event, saved with the next pause or quit.
  if (bingo && bingo->bingoCard == -1) bingo->bingoCard = startCount;
}

void HomePage::UpdateCardCount(const std::any&) {
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) return;
  if (_cardCountCom) {
    if (gui::Controller* c1 = _cardCountCom->GetController("c1")) c1->SetSelectedIndex(bingo->bingoCard <= 0 ? 1 : 0);
  }
  if (_cardCountTxt) _cardCountTxt->SetText(std::to_string(bingo->bingoCard));
}

void HomePage::UpdateNewCard() {
  // Regeneration comes with the home page's own work; until then no
  // countdown is promised on screen.
  if (_newCardTxt) _newCardTxt->SetVisible(false);
}

void HomePage::OnPlayClick() {
  const float now = engine::Time::time();
  if (now - btnClickTime < kPlayClickInterval) return;
  OnPlayBtnClick(0, "home");
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "start");
  btnClickTime = now;
}

void HomePage::OnPlayBtnClick(int cardCount, const std::string& from) {
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) {
    Sdk::DebugUtils::LogError("HomePage: no card record, no round");
    return;
  }
  const int count = cardCount > 0 ? cardCount : _cardCount;
  if (bingo->bingoCard < count) {
    showAddBingoCardWindow(from, 0);
    return;
  }
  bingo->CostBingoCard(count);
  if (bingo->bingoCard == 0) Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  StarGame(count);
}

void HomePage::StarGame(int count) {
  if (OnGameStart) OnGameStart(count);
  _cardCount = count;
  UpdateAddCardCountTxt();
}

void HomePage::showAddBingoCardWindow(const std::string& from, int cardCount) {
  Sdk::DebugUtils::Log("HomePage: get-more-cards window not built yet (from {}, {} cards)", from, cardCount);
}

void HomePage::OnSubClick() {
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
  if (gui::Transition* t = _centerCardEffectCom->GetTransition(name)) t->Play({}, 1, 0.01f);
}

void HomePage::UpdateAddCardCountTxt() {
  const bool subGrayed = _cardCount < 2;
  const bool addGrayed = _cardCount > 3;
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
    if (gui::Controller* change = _cardTitleCom->GetController("change"))
      change->SetSelectedPage(std::to_string(_cardCount));
  }
  if (Data::GameData* game = Data::DataMgr::Instance().Game) game->lastSelectCardCount = _cardCount;
}

}  // namespace UI::Home
