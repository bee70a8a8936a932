/*
 * Builds the developer window from package items and fills its list with test actions. Open makes
 * the window, OnInit loads the pane, and InitView adds the buttons through AddTestBtn, which wraps
 * each action so that the window hides after it. The actions work by changing loaded records, by
 * firing events on the bus, or by setting test values in the generators and the prize module.
 * Records and managers are fetched at the press, not when the buttons are made.
 */
#include "testmode/test_mode_window.h"

#include <cstdint>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/logic/ball_generator.h"
#include "game/logic/game_items_generator.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_mgr.h"
#include "rewards/logic/slot_reward_generator.h"

namespace AppSettings::UI::Test {

namespace {

using Data::RewardFrom;

// A null record is logged here, so the callers just skip their change.
Data::RewardData* Reward() {
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) engine::Log::Error("TestModeWindow: no reward record");
  return reward;
}

}  // namespace

void TestModeWindow::Open() { gui::MakeWindow<TestModeWindow>()->WrapperShow(); }

void TestModeWindow::OnInit() {
  // Without a pane there is nothing to fill: returning here leaves _list null and adds no buttons.
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, kItem);
  if (!pane) {
    engine::Log::Error("TestModeWindow: no {}/{}", kPackage, kItem);
    return;
  }
  // Has to come before InitView, which takes its children from contentPane().
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  InitView();
}

void TestModeWindow::InitView() {
  gui::Component* content = contentPane();
  _list = content->GetChildAs<gui::List>("list");
  if (auto* close = content->GetChildAs<gui::Button>("close")) close->onClick().Add([this] { Hide(); });
  // AddTestBtn uses _list unchecked, so no button may be added without it.
  if (!_list) return;

  for (int64_t gold : {1000, 10000, 100000}) {
    // Captured by value, because the loop variable is gone by the time the button is pressed.
    AddTestBtn("+gold" + std::to_string(gold), [gold] {
      if (Data::RewardData* reward = Reward()) reward->AddGold(RewardFrom::Test, gold);
    });
  }
  for (int64_t usd : {1, 5, 15, 300}) {
    AddTestBtn("+usd" + std::to_string(usd), [usd] {
      // The record counts dollars in units of 1/10000, so "+usd5" adds 50000.
      if (Data::RewardData* reward = Reward()) reward->AddDollar(RewardFrom::Test, usd * 10000);
    });
  }
  for (int32_t coupons : {1, 5, 10, 20, 900}) {
    AddTestBtn("+cou" + std::to_string(coupons), [coupons] {
      if (Data::RewardData* reward = Reward()) reward->AddCoupon(RewardFrom::Test, coupons);
    });
  }
  AddTestBtn("+amazon99", [] {
    if (Data::RewardData* reward = Reward()) reward->AddAmazonCard(99);
  });
  AddTestBtn("+allIphone", [] {
    if (Data::IphonePuzzleData* puzzle = Data::DataMgr::Instance().IphonePuzzleData) {
      puzzle->AddAllPuzzleForTest();
    } else {
      engine::Log::Error("TestModeWindow: no phone-puzzle record");
    }
  });
  AddTestBtn("showSlot", [] { Tavel::EventManager::TriggerEvent(Constant::Event::OnTriggerSlot); });
  AddTestBtn("passGame", [] { Tavel::EventManager::TriggerEvent(Constant::Event::OnPassGame); });
  // One button for each number from 1 to 75. Only the number is set here, and the lambda keeps its
  // own copy of the ball to send with the event.
  for (int number = 1; number <= 75; ++number) {
    ::UI::Game::BallGenerator::Ball ball;
    ball.number = number;
    AddTestBtn("ball " + std::to_string(number),
               [ball] { Tavel::EventManager::TriggerEvent(Constant::Event::OnNextBall, ball); });
  }
  // Types count from 1 and the array from 0: type 1 is slots[0], "slot-none", and type 8 is
  // slots[7], "slot-ds". Another type needs both a title here and a higher loop bound.
  const char* slots[] = {"slot-none", "slot-gold", "slot-cash", "slot-amz",
                         "slot-iphone", "slot-bingo", "slot-db", "slot-ds"};
  for (int32_t type = 1; type <= 8; ++type) {
    AddTestBtn(slots[type - 1], [type] { ::UI::Slot::SlotRewardGenerator::_testSlotType = type; });
  }
  using ::UI::Game::GameItemsGenerator;
  const std::pair<const char*, int> items[] = {{"tripleItem", GameItemsGenerator::TripleItemId},
                                               {"addGoldItem", GameItemsGenerator::AddGoldItemId},
                                               {"anyDaubItem", GameItemsGenerator::AnyDaubItemId},
                                               {"normal-item", 0}};
  for (const auto& [title, id] : items) {
    AddTestBtn(title, [id = id] { GameItemsGenerator::_testItemId = id; });
  }
  AddTestBtn("real-package", [] {
    if (Real::LuckyPackageMgr* lucky = Real::RealMgr::Instance().LuckyPackageMgr) {
      lucky->SetLuckyPackageShow_test();
    } else {
      engine::Log::Error("TestModeWindow: the prize module has no lucky package manager");
    }
  });
  // The value passed is a fraction, not a percentage: "real-90" passes 0.9.
  for (const auto& [title, per] : {std::pair{"real-99", 0.99f}, std::pair{"real-90", 0.9f}, std::pair{"real-0", 0.0f}}) {
    AddTestBtn(title, [per = per] { Real::RealMgr::Instance().SetAllPrizePercent_test(per); });
  }
  AddTestBtn("real-prize", [] { Real::RealMgr::Instance().SetBallPrizeCount10_test(); });
}

void TestModeWindow::AddTestBtn(const std::string& title, std::function<void()> action) {
  gui::Owned<gui::Button> button = gui::Package::CreateObjectAs<gui::Button>(kPackage, kButtonItem);
  // A missing item costs only this button; InitView goes on with the next one and logs again.
  if (!button) {
    engine::Log::Error("TestModeWindow: no {}/{}", kPackage, kButtonItem);
    return;
  }
  button->SetName(title);
  button->SetTitle(title);
  // Ownership moves to the list here, so the click handler is attached through the returned
  // pointer and not through button.
  gui::Button* added = _list->AddChild(std::move(button));
  added->onClick().Add([this, action = std::move(action)] {
    if (action) action();
    // Comes after the action, so the action still runs with the window open; an empty action just
    // closes it.
    Hide();
  });
}

}  // namespace AppSettings::UI::Test
