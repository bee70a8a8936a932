/*
 * Runs the main scene: it loads the records, connects the home page's buttons, and moves between
 * the home page and a round. Start does the setup, and Update drives a one-second tick and the
 * round on screen. A round begins in OnGameStar, which waits for the home page to leave before
 * SwitchToGamePage builds the round page; OnGameOver leads back through ReturnHome or asks the
 * home page for another start. Pages and buttons are held through handles that are checked at each
 * use, and callbacks holding a bare this are taken back in OnDestroy.
 */
#include "game/main/game_script.h"

#include <string>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/records/game_value_util.h"
#include "data/records/saturating.h"
#include "data/records/task_data.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/save_game.h"
#include "framework/timer_manager.h"
#include "framework/utils/utils.h"
#include "game/game_imports.h"
#include "game/home/home_page.h"
#include "game/main/header_nav_bar.h"
#include "game/main/scene_panel.h"
#include "game/rate/rate_util.h"
#include "game/round/game_page.h"
#include "game/task/task_window.h"
#include "game/util/common_util.h"
#include "game/util/fly_manager.h"
#include "game/util/sound_util.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/config.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/transition.h"
#include "platform/ui/window.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_time_mgr.h"

namespace UI::Main {

namespace Event = Constant::Event;
using Tavel::EventManager;

namespace {
constexpr const char* kHomeChild = "home";
constexpr const char* kGameChild = "game";
constexpr const char* kOutTransition = "out";
constexpr uint8_t kModalAlpha = 179;  // 0.7 of 255
constexpr const char* kRealTag = "RealReward";
}  // namespace

// ---------------------------------------------------------------- created

void GameScript::Awake() {
  gui::Config::SetEnhancedOutline(true);
  gui::Root::Instance()->SetModalLayerColor(gui::Rgba{0, 0, 0, kModalAlpha});
  RegisterPackages();
}

// ---------------------------------------------------------------- started

void GameScript::Start() {
  // Must come first: the configuration, the balances and the button states below are read from
  // these records.
  Data::DataMgr::Instance().Load();

  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  sdk.OnGameEnter();
  sdk.Statics512(Sdk::SdkConst::S_INDEX);

  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  engine::Time::SetTargetFrameRate(60);

  configDict = Util::GameValueUtil::GetGameConfig();
  // Kept as an optional so that a missing key differs from a cap of 0. With 0, Update would hide
  // the task button at once, since any gold from 0 up reaches it.
  _coinMaxSwitch = configDict.TryGet<int64_t>(Util::GameValueUtil::ValueKey::CoinMaxSwitch);
  if (!_coinMaxSwitch)
    engine::Log::Error("GameScript: no CoinMaxSwitch in the game configuration; the task button stays");

  Util::SoundUtil::MainBGM(kHomeMusicVolume);

  if (auto* panel = gameObject()->GetComponent<ScenePanel>()) {
    if (gui::Component* view = panel->ui()) _mainView = view->handleAs<gui::Component>();
  }
  gui::Component* view = _mainView.get();
  // Without a view the page handles stay empty, so the later methods find no page or button to
  // work on.
  if (!view) {
    engine::Log::Error("GameScript: the main scene has no panel; nothing to show");
    return;
  }
  if (auto* home = view->GetChildAs<UI::Home::HomePage>(kHomeChild)) {
    _homePage = home->handleAs<UI::Home::HomePage>();
    // Captures a bare this, so OnDestroy has to clear it.
    home->OnGameStart = [this](int cardCount) { OnGameStar(cardCount); };
    home->Init();
    // The page and its bar were made with the scene, before the records
    // were loaded: the bar's counters still read zero.
    if (auto* bar = home->GetChildAs<HeaderNavBar>("n16")) bar->RefreshTitles();
  }
  if (auto* holder = view->GetChildAs<gui::Component>(kGameChild)) _gameHolder = holder->handleAs<gui::Component>();

  // These three look their buttons up through _homePage and must run after it is set.
  InitTaskButton();
  InitRealRewardButton();
  InitFissionButton();

  // Runs now with what is known so far, and again in the listener below once the group arrives.
  UI::Game::Imports().CouponUtilInit();
  UI::Game::Imports().QuickQueueUtilInit();

  // The SDK reports the group through the main-thread queue; the behaviour
  // may be gone by then.
  engine::Ref<GameScript> self = handleAs<GameScript>();
  sdk.AddAbListener(Sdk::SdkConst::FUN_BINGO, Sdk::AbAction([self](bool) {
                      if (!self) return;
                      Sdk::DebugUtils::Log("Coupon Queue AddAbListener FUN_BINGO");
                      UI::Game::Imports().CouponUtilInit();
                      UI::Game::Imports().QuickQueueUtilInit();
                    }));
}

void GameScript::InitTaskButton() {
  UI::Home::HomePage* home = _homePage.get();
  if (!home) return;
  auto* taskBtn = home->GetChildAs<gui::Button>("task_btn");
  auto* navBar = home->GetChildAs<HeaderNavBar>("n16");
  if (!taskBtn) return;
  _taskBtn = taskBtn->handleAs<gui::Button>();
  // The click comes long after this method returns, so the handler keeps a handle to the bar and
  // not a raw pointer. The bar may also be absent from the start.
  gui::Ref<HeaderNavBar> bar = navBar ? navBar->handleAs<HeaderNavBar>() : gui::Ref<HeaderNavBar>();
  taskBtn->onClick().Add([bar] {
    gui::MakeWindow<UI::Game::Window::TaskWindow>(bar.get())->WrapperShow();
    Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "task");
  });
  // A claimable task stored by an earlier run shows from the first frame,
  // not from the first tick.
  UpdateTaskButtonState();
}

void GameScript::InitRealRewardButton() {
  UI::Game::GameImports& imports = UI::Game::Imports();
  // Done before the button is looked up, so it runs even when the home page has no such button.
  imports.PrizeCheckInit();
  UI::Home::HomePage* home = _homePage.get();
  if (!home) return;
  auto* btn = home->GetChildAs<gui::Button>("btnRealReward");
  if (!btn) return;
  _realRewardBtn = btn->handleAs<gui::Button>();
  // Which window opens is decided at each click, so an activity that starts later needs no new
  // handler.
  btn->onClick().Add([] {
    UI::Game::GameImports& prize = UI::Game::Imports();
    if (prize.PrizeIsActivityStarted())
      prize.OpenRealRewardMainWindow(1);
    else
      prize.OpenRealRewardPreviewWindow();
  });
  RefreshRealRewardButton();
  // Registered under this, the key by which PrizeRemoveListener finds it again; the callback uses
  // the bare pointer until then.
  imports.PrizeAddListener(this, Real::RealEventType::OnFuncAbChanged, [this] {
    const bool open = UI::Game::Imports().PrizeIsFunOpen();
    Sdk::DebugUtils::Log("{}Get Ab Func Switch == {}", kRealTag, open);
    RefreshRealRewardButton();
  });
}

void GameScript::RefreshRealRewardButton() {
  if (gui::Button* btn = _realRewardBtn.get())
    btn->SetVisible(UI::Game::Imports().PrizeIsFunOpen());
}

void GameScript::InitFissionButton() {
  UI::Home::HomePage* home = _homePage.get();
  if (!home) return;
  // Without the entry on the home page sharing is not started at all.
  gui::Object* entry = home->FindChild("fissionBtn");
  if (!entry || !entry->asButton()) return;
  gui::Button* btn = entry->asButton();
  _fissionButton = btn->handleAs<gui::Button>();
  UI::Game::GameImports& sharing = UI::Game::Imports();
  sharing.FissionCheckInit();
  sharing.FissionStartShareScene();
  // The manager outlives this scene: the effect holds the entry weakly.
  gui::Ref<gui::Button> ref = _fissionButton;
  sharing.FissionAddRewardEffect([ref] {
    if (gui::Button* target = ref.get()) PlayShareRewardBurst(target);
  });
  // RefreshFissionButton reports the entry only when it goes from hidden to shown. Starting hidden
  // makes the first showing count.
  btn->SetVisible(false);
  engine::Ref<GameScript> self = handleAs<GameScript>();
  // The script is looked up only after the click has been passed on, and the entry is then
  // refreshed at once instead of at the next switch event.
  btn->onClick().Add([self] {
    UI::Game::Imports().FissionClickEnterIcon();
    if (GameScript* script = self.get()) script->RefreshFissionButton();
  });
  RefreshFissionButton();
  sharing.FissionAddSwitchListener(this, [this] { RefreshFissionButton(); });
}

void GameScript::RefreshFissionButton() {
  gui::Button* btn = _fissionButton.get();
  if (!btn) return;
  UI::Game::GameImports& sharing = UI::Game::Imports();
  const bool show = sharing.FissionShowEnter();
  // Must stand before SetVisible, which overwrites the old state this compares with.
  if (!btn->visible() && show) sharing.FissionOnShowEnterIcon();
  btn->SetVisible(show);
  // A hidden entry keeps its old dot and title; both are set again when it is shown.
  if (!show) return;
  if (gui::Controller* dot = btn->GetController("redDot")) dot->SetSelectedPage(sharing.FissionShowIconRed() ? "yes" : "no");
  btn->SetTitle(sharing.FissionShowTargetRewardVal());
}

// The reward flies from the middle of the screen to the middle of the button. The button's centre
// is in its own coordinates, so for a size of 100 x 60 the point (50, 30) is converted to root
// coordinates first.
void GameScript::PlayShareRewardBurst(gui::Button* target) {
  gui::Root* root = gui::Root::Instance();
  const UI::Main::Vector3 center{root->width() / 2, root->height() / 2, 0};
  const gui::Vec2 to = target->LocalToRoot({target->width() / 2, target->height() / 2});
  Util::FlyManager::ShowFlyRewardTo(nullptr, Constant::RewardType::RewardTypeFissionReward, center, to);
}

// ---------------------------------------------------------------- each frame

void GameScript::Update() {
  _second += engine::Time::deltaTime();
  // Subtracting 1 keeps the remainder: 0.98 plus a frame of 0.05 ticks and leaves 0.03. At most
  // one tick runs per frame, so after a long frame that leaves 2.2 the missed ticks follow in the
  // next two frames.
  if (_second >= 1.0f) {
    OnSecondTick();
    _second -= 1.0f;
  }
  // The round gets its frames only while its page is selected.
  if (page() == kGamePage) {
    if (UI::Game::GamePage* round = gamePage()) round->Update();
  }
  gui::Button* taskBtn = _taskBtn.get();
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  // This check only hides the button; gold falling below the cap later does not bring it back
  // here.
  if (taskBtn && taskBtn->visible() && reward && _coinMaxSwitch && reward->gold >= *_coinMaxSwitch)
    taskBtn->SetVisible(false);
}

void GameScript::OnSecondTick() {
  // The date manager ticks before the event goes out, so listeners run after its update.
  Data::GameDateMgr::Instance().OnSecondTick();
  EventManager::TriggerEvent(Event::OnSecondTick);
  if (page() == kHomePage) {
    if (UI::Home::HomePage* home = _homePage.get()) home->UpdateNewCard();
  }
  UpdateTaskButtonState();
  CheckLuckyAB();
  CheckAuditMode();
  UI::Game::Imports().PrizeOnSecondTick();
  UI::Game::Imports().FissionSecondTick(page() == kGamePage);
}

void GameScript::UpdateTaskButtonState() {
  gui::Button* taskBtn = _taskBtn.get();
  if (!taskBtn) return;
  // Missing records or a missing task list count as nothing to claim, which sets the button to
  // index 0.
  bool claimable = false;
  if (const Data::TaskData* tasks = Data::DataMgr::Instance().TaskData; tasks && tasks->taskList) {
    for (const Data::TaskDetail& task : *tasks->taskList)
      if (task.taskStatus == Data::TaskData::CLAIM) claimable = true;
  }
  if (gui::Controller* status = taskBtn->GetController("botStatus")) status->SetSelectedIndex(claimable ? 1 : 0);
}

void GameScript::CheckLuckyAB() {
  // Off the device the earning switch is always on and never recorded.
  if (!Other::Utils::IsRealDevice()) return;
  Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!game || game->isGetLuckyAB) return;
  // Empty content leaves the record as it is, and the next tick asks again.
  if (Sdk::SdkMgr::Instance().GetAbContent(Sdk::SdkConst::FUN_EID).empty()) return;
  game->isGetLuckyAB = Util::CommonUtil::isFunOpen();
  game->Save();
  EventManager::TriggerEvent(Event::OnLuckyABFunChange);
}

void GameScript::CheckAuditMode() {
  const bool state = Util::CommonUtil::isAuditModeOpen();
  // The tick calls this each second; the event goes out only when the state differs from the last
  // one seen. The new state is stored before the event.
  if (state == oldAuditModeState) return;
  oldAuditModeState = state;
  EventManager::TriggerEvent(Event::OnAuditModeABFunChange);
}

// ---------------------------------------------------------------- rounds

void GameScript::OnGameStar(int cardCount) {
  // The addition stops at the largest value instead of overflowing.
  if (Data::GameData* game = Data::DataMgr::Instance().Game)
    game->totalStartTime = Data::SaturatingAdd<int64_t>(game->totalStartTime, 1);
  if (UI::Home::HomePage* home = _homePage.get()) {
    // The home page takes no tap until the round is left: a window opened
    // during the hand-over would stay over the round, and its completion
    // (cards granted) would start a second round over this one.
    home->SetTouchable(false);
    if (gui::Transition* out = home->GetTransition(kOutTransition)) out->Play();
  }
  // The delay gives the out transition time to play before the pages change. The timer is owned by
  // this, so CancelOwnerTimers in OnDestroy can stop it before its callback touches a destroyed
  // script.
  _switchTimer = Tavel::TimerManager::Once(
      kPageSwitchDelay, [this, cardCount] { SwitchToGamePage(cardCount); }, false, this);
  _switchTimer.Start();
}

void GameScript::SwitchToGamePage(int cardCount) {
  gui::Component* holder = _gameHolder.get();
  if (!holder) return;
  SelectPage(kGamePage);
  // Clears the previous round, so the new page becomes child 0, the place gamePage reads.
  holder->RemoveChildren();
  gui::Owned<UI::Game::GamePage> round = gui::Package::CreateObjectAs<UI::Game::GamePage>("game", "game");
  if (!round) {
    engine::Log::Error("GameScript: no round page in package game; back to the home page");
    // The round page is already selected and the home page takes no taps, so a failure has to undo
    // both.
    ReturnHome(false);
    return;
  }
  // Set before InitWithCard, so the callback is in place from the moment the round is set up.
  round->OnGameOverAction = [this](int type, int count, bool isFullAdShow) { OnGameOver(type, count, isFullAdShow); };
  round->InitWithCard(this, cardCount);
  // Ownership moves to the holder; round is empty from here on and only the returned pointer may
  // be used.
  UI::Game::GamePage* shown = holder->AddChild(std::move(round));
  shown->SetXY(0, 0);
  shown->MakeFullScreen();
  // Sent once the page is in the holder, so listeners can already reach the round.
  EventManager::TriggerEvent(Event::OnGameStart);
  Util::SoundUtil::EnterGamePage();
  Util::SoundUtil::MainBGM(kRoundMusicVolume);
}

void GameScript::OnGameOver(int type, int cardCount, bool isFullAdShow) {
  // Any type but 0 asks the home page for another start. The finished round stays in its holder
  // until SwitchToGamePage clears it.
  if (type != 0) {
    if (UI::Home::HomePage* home = _homePage.get()) home->OnPlayBtnClick(cardCount, "summary");
    return;
  }
  ReturnHome(isFullAdShow);
}

void GameScript::ReturnHome(bool isFullAdShow) {
  // The transition can end after the script is gone, so arrive goes through a handle and gives up
  // when it is empty.
  engine::Ref<GameScript> self = handleAs<GameScript>();
  auto arrive = [self, isFullAdShow] {
    GameScript* script = self.get();
    if (!script) return;
    script->SelectPage(kHomePage);
    // The round is removed on arrival and not earlier, so it stays in place while the transition
    // plays.
    if (gui::Component* holder = script->_gameHolder.get()) holder->RemoveChildren();
    if (UI::Home::HomePage* home = script->_homePage.get()) {
      // Undoes the block set in OnGameStar; without it the home page would stay dead to taps.
      home->SetTouchable(true);
      home->UpdateAddCardCountTxt();
    }
    // After a full ad the home music and the rating prompt are both left out.
    if (!isFullAdShow) {
      Util::SoundUtil::MainBGM(kHomeMusicVolume);
      script->ShowRateIfNeed();
    }
  };
  UI::Home::HomePage* home = _homePage.get();
  gui::Transition* out = home ? home->GetTransition(kOutTransition) : nullptr;
  // Both branches must reach arrive, as it selects the home page and lets it take taps again.
  // Without a transition it runs at once.
  if (out)
    out->PlayReverse(arrive);
  else
    arrive();
}

void GameScript::ShowRateIfNeed() { Util::RateUtil::ShowRate("game"); }

UI::Game::GamePage* GameScript::gamePage() const {
  gui::Component* holder = _gameHolder.get();
  if (!holder || holder->numChildren() == 0) return nullptr;
  // The cast gives null when the first child is some other component, so callers need just the one
  // null check.
  return dynamic_cast<UI::Game::GamePage*>(holder->GetChildAt(0));
}

int GameScript::page() const {
  gui::Component* view = _mainView.get();
  gui::Controller* controller = view ? view->FindController("page") : nullptr;
  // -1 tells that there is no view or no page controller to ask.
  return controller ? controller->selectedIndex() : -1;
}

void GameScript::SelectPage(int index) {
  gui::Component* view = _mainView.get();
  if (gui::Controller* controller = view ? view->FindController("page") : nullptr)
    controller->SetSelectedIndex(index);
}

// ---------------------------------------------------------------- pause and quit

void GameScript::SaveRecords() {
  // The time is set before Save so that it is part of what gets written.
  if (Data::GameData* game = Data::DataMgr::Instance().Game) game->lastSaveTime = Data::GameDateMgr::GetSdkNtpTime();
  Tavel::SaveGameManager::Instance()->Save();
}

void GameScript::OnApplicationPause(bool paused) {
  if (paused) {
    Sdk::DebugUtils::Log("OnApplicationPause: 保存数据");
    // Saving reads the SDK time, so it comes before the time manager is told of the pause.
    SaveRecords();
    Sdk::SdkTimeMgr::OnPause();
  } else {
    Data::GameDateMgr::Instance().Check();
  }
  // Sent in both directions, after the save or the date check, with the flag telling which one it
  // is.
  EventManager::TriggerEvent(Event::OnApplicationPause, paused);
}

void GameScript::OnApplicationQuit() {
  UI::Game::Imports().PrizeRemoveListener(this);
  Sdk::DebugUtils::Log("OnApplicationQuit:  保存数据");
  SaveRecords();
  // The switch listener is added only after the entry button was found, so an empty handle means
  // there is none to remove.
  if (_fissionButton) UI::Game::Imports().FissionRemoveSwitchListener(this);
}

void GameScript::OnDestroy() {
  // Nothing may fire into a destroyed behaviour.
  UI::Game::Imports().PrizeRemoveListener(this);
  UI::Game::Imports().FissionRemoveSwitchListener(this);
  // Stops a pending page switch, whose callback holds a bare this.
  if (Tavel::TimerManager::HasInstance()) Tavel::TimerManager::Instance()->CancelOwnerTimers(this);
  // The pages may outlive this script, so the callbacks that point back to it are cleared.
  if (UI::Home::HomePage* home = _homePage.get()) home->OnGameStart = nullptr;
  if (UI::Game::GamePage* round = gamePage()) round->OnGameOverAction = nullptr;
}

}  // namespace UI::Main
