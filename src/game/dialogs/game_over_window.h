#pragma once
// The summary at the end of a round ("ui://game/gameOver"): the round's
// winnings row by row, "again" (the next round with the same card count,
// 2 after the first tutorial round) and "leave" (home), a full-screen
// advertisement at most every "slot_intervals" round ends, and in the first
// tutorial round a pointer at "again".
//
// The window gives its result once: after "again" or "leave" has answered,
// further presses do nothing. A finished round counts once for the daily
// tasks, at the first press of either button, however often they are
// pressed. When "again" finds too few cards the window opens the
// get-more-cards flow itself and answers only once enough cards are there;
// it stays open meanwhile, and hides when the next round starts
// ("OnGameStart").
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/records/game_reward_mgr.h"
#include "framework/timer.h"
#include "game/base/base_window.h"
#include "game/dialogs/dialog_callbacks.h"
#include "sdk/sdk_count_interval_filter.h"
#include "sdk/sdk_statics_bean.h"

namespace gui {
class Button;
class List;
}  // namespace gui

namespace UI::Game::Guide {
class GuideLayer;
}

namespace UI::Game::Window {

class GameOverWindow : public UI::Base::BaseWindow {
 public:
  static constexpr float GuideDelayDuration = 1.0f;
  static constexpr int kTutorialAgainCount = 2;

  // The tally is copied: the round page (and its tally) may go while the
  // window still shows.
  GameOverWindow(const Data::GameRewardMgr& gameRewardMgr, int cardCount);

  // Hides the window.
  void Close();
  // The round this window ends (the round page's lifetime), by which the
  // daily tasks count it once; without one the window stands for its round.
  void SetRound(std::weak_ptr<void> round) { _round = std::move(round); }

  ::UI::Game::Window::OnGameOverDialogClick OnGameOverDialogClick;

  // --- state, for tests and tools
  // The card count "again" asks for.
  int AgainCount() const;
  int positions() const { return _positions; }
  bool adDue() const { return needShowAd; }
  bool isFullAdShow() const { return _isFullAdShow; }
  bool resultGiven() const { return _resultGiven; }
  bool roundCounted() const { return _roundCounted; }
  UI::Game::Guide::GuideLayer* guideLayer() const;

 protected:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

 private:
  void InitList();
  void LayoutContent(float listHeight);
  void OnAgainClick();
  void OnLeaveClick();
  void OpenGetMoreCards(int count);
  void OnCardsAdded(int count);
  void ShowAdIfNeed(const std::function<void()>& next);
  void GiveResult(int type, int count, bool isFullAdShow);
  void CountRound();
  void ShowGuide();
  void RemoveGuide();
  void OnGameStart(const std::any& obj);
  void SendLevelUp() const;
  void RoundStatistic(const std::string& eventName) const;

  gui::Button* _againBtn = nullptr;
  gui::Button* _leaveBtn = nullptr;
  gui::List* _list = nullptr;
  Data::RewardDict _rewardDict;
  int _cardCount = 0;
  int _positions = 0;
  std::weak_ptr<void> _round;
  gui::Ref<UI::Game::Guide::GuideLayer> _guideLayer;
  Tavel::TimerHandle _guideDelayTimer;
  std::optional<Sdk::SdkStaticsBean> staticsBean;
  std::optional<Sdk::SdkCountIntervalFilter> intervalFilter;
  bool needShowAd = false;
  bool _isFullAdShow = false;
  bool _listening = false;
  bool _roundCounted = false;
  bool _resultGiven = false;
};

}  // namespace UI::Game::Window
