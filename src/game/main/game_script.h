#pragma once
// The main scene's behaviour: registers the game's UI packages and bound
// classes, starts the managers in a fixed order, switches the scene's view
// between the home page (page 0) and a round page (page 1), runs the
// game-wide one-second tick, keeps the home page's task, prize and sharing
// buttons, and saves every loaded record when the app is paused or quits.
#include <cstdint>
#include <optional>

#include "data/records/config_map.h"
#include "framework/timer.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"

namespace UI::Home {
class HomePage;
}
namespace UI::Game {
class GamePage;
}

namespace UI::Main {

class HeaderNavBar;

class GameScript : public engine::Behaviour {
 public:
  static constexpr int kHomePage = 0;
  static constexpr int kGamePage = 1;
  // From the home page's "out" transition to the round page.
  static constexpr float kPageSwitchDelay = 0.25f;
  static constexpr float kHomeMusicVolume = 1.0f;
  static constexpr float kRoundMusicVolume = 0.3f;

  // Created: the toolkit's switches, then packages and bindings.
  void Awake() override;
  // Started: records, SDK, screen, configuration, music, home page, prize
  // module, coupons and the "fun_bingo" listener.
  void Start() override;
  // Accumulates time; at most one one-second tick per frame.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The home page's game-start callback: a round with 1, 2 or 4 cards.
  void OnGameStar(int cardCount);
  // Every round page's game-over callback: type 0 home, else play again.
  void OnGameOver(int type, int cardCount, bool isFullAdShow);
  void ShowRateIfNeed();

  // --- state, for the game's tools and tests
  gui::Component* mainView() const { return _mainView.get(); }
  UI::Home::HomePage* homePage() const { return _homePage.get(); }
  gui::Component* gameHolder() const { return _gameHolder.get(); }
  // The round page shown now, if any (the holder's first child).
  UI::Game::GamePage* gamePage() const;
  // The selected page of the panel's "page" controller (-1 without a panel).
  int page() const;
  float pendingSeconds() const { return _second; }

 private:
  static void RegisterPackages();
  void OnSecondTick();
  void UpdateTaskButtonState();
  void CheckLuckyAB();
  void CheckAuditMode();
  void InitTaskButton();
  void InitRealRewardButton();
  void RefreshRealRewardButton();
  void InitFissionButton();
  // The entry follows the sharing manager: shown, red dot, title.
  void RefreshFissionButton();
  // The share reward's burst from the screen's centre into the entry.
  static void PlayShareRewardBurst(gui::Button* target);
  void SwitchToGamePage(int cardCount);
  void ReturnHome(bool isFullAdShow);
  void SelectPage(int index);
  // lastSaveTime from the day clock, then every loaded record.
  void SaveRecords();

  gui::Ref<gui::Component> _mainView;
  gui::Ref<UI::Home::HomePage> _homePage;
  gui::Ref<gui::Button> _taskBtn;
  gui::Ref<gui::Component> _gameHolder;
  gui::Ref<gui::Button> _fissionButton;
  gui::Ref<gui::Button> _realRewardBtn;
  float _second = 0;
  Util::ConfigMap configDict;
  std::optional<int64_t> _coinMaxSwitch;
  bool oldAuditModeState = false;
  Tavel::TimerHandle _switchTimer;
};

}  // namespace UI::Main
