// The one-second tick: its cadence whatever the frame step, at most one a
// frame with the rest carried over, and the order of its steps.
#include <cmath>
#include <optional>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "framework/constant_event.h"
#include "framework/sound_manager.h"
#include "game/game_imports.h"
#include "game/home/home_page.h"
#include "support/event_log.h"
#include "platform/engine/application.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/main_scene_test.h"

namespace maintest {

using testsupport::EventLog;
using testsupport::MainSceneTest;

namespace {

namespace Event = Constant::Event;

TEST_F(MainSceneTest, SceneStartsOnTheHomePage) {
  StartMain();
  EXPECT_EQ(script()->page(), UI::Main::GameScript::kHomePage);
  EXPECT_NE(script()->homePage(), nullptr);
  EXPECT_NE(script()->gameHolder(), nullptr);
  EXPECT_NE(Data::DataMgr::Instance().Game, nullptr);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
  // A new player gets the start stock.
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, UI::Home::HomePage::InitCardCount);
  EXPECT_EQ(Find("main/home/card_count/card_count")->text(), "5");
  // The music plays and the SDK heard of the game's entry.
  EXPECT_EQ(Tavel::SoundManager::Instance()->curBackgroundSound(), "Audio/Game/MainBGM");
  EXPECT_NE(TakeLog().find("Statics512,s_index"), std::string::npos);
}

// Ticks over `seconds` of frames of `step` seconds, and the most in one frame.
struct TickRun {
  int ticks = 0;
  int mostInOneFrame = 0;
};

TickRun RunFrames(testsupport::VirtualClock& clock, double step, double seconds) {
  TickRun run;
  EventLog ticks(Event::OnSecondTick);
  const int frames = static_cast<int>(std::lround(seconds / step));
  for (int i = 0; i < frames; ++i) {
    const int before = ticks.count();
    clock.Step(step);
    run.mostInOneFrame = std::max(run.mostInOneFrame, ticks.count() - before);
  }
  run.ticks = ticks.count();
  return run;
}

TEST_F(MainSceneTest, TickFiresOncePerSecondOfGameTimeWhateverTheFrameStep) {
  StartMain();
  struct Case {
    double step;
    double seconds;
  };
  for (const Case c : {Case{1.0 / 60, 10}, Case{1.0 / 20, 10}, Case{1.0 / 30, 7}, Case{0.25, 6}}) {
    SCOPED_TRACE(c.step);
    // Start each case at the beginning of a second.
    EventLog ticks(Event::OnSecondTick);
    ASSERT_TRUE(clock_.RunUntil([&] { return ticks.count() > 0; }, 2.0));
    const TickRun run = RunFrames(clock_, c.step, c.seconds);
    // Float sums of the frame steps may land the last tick a frame late.
    EXPECT_GE(run.ticks, static_cast<int>(c.seconds) - 1);
    EXPECT_LE(run.ticks, static_cast<int>(c.seconds));
    EXPECT_LE(run.mostInOneFrame, 1);
  }
}

TEST_F(MainSceneTest, TickCountMatchesGameTimeOverAMinute) {
  StartMain();
  EventLog ticks(Event::OnSecondTick);
  const float before = script()->pendingSeconds();
  Run(60.0);
  // Every whole second of the minute ticked once, the rest is pending.
  EXPECT_EQ(ticks.count(), static_cast<int>(std::floor(before + 60.0 + 1e-3)));
  EXPECT_LT(script()->pendingSeconds(), 1.0f);
}

TEST_F(MainSceneTest, ALongFrameTicksOnceAndCarriesTheRest) {
  StartMain();
  EventLog ticks(Event::OnSecondTick);
  // Start right after a tick, so nothing is pending.
  ASSERT_TRUE(clock_.RunUntil([&] { return ticks.count() > 0; }, 2.0));
  const float pending = script()->pendingSeconds();
  ASSERT_LT(pending, 0.05f);
  const int start = ticks.count();

  clock_.Step(2.5);
  EXPECT_EQ(ticks.count(), start + 1) << "one tick in the long frame";
  EXPECT_NEAR(script()->pendingSeconds(), pending + 1.5f, 1e-4);

  clock_.Step(1.0 / 60);
  EXPECT_EQ(ticks.count(), start + 2) << "the second one in the next frame";
  EXPECT_NEAR(script()->pendingSeconds(), pending + 0.5f + 1.0f / 60, 1e-4);

  clock_.Step(1.0 / 60);
  EXPECT_EQ(ticks.count(), start + 2) << "the half second carries over";

  // The carried half second brings the next tick forward.
  clock_.Advance(0.5);
  EXPECT_EQ(ticks.count(), start + 3);
}

TEST_F(MainSceneTest, TickStepsRunInOrder) {
  StartMain();
  // A claimable task, audit mode on at start (no A/B content on the
  // desktop), and sharing, which the tick must tell last.
  Data::DataMgr::Instance().TaskData->Check();
  (*Data::DataMgr::Instance().TaskData->taskList)[0].taskStatus = Data::TaskData::CLAIM;
  std::optional<bool> sharingPlayGaming;
  auto* taskBtn = dynamic_cast<gui::Button*>(Find("main/home/task_btn"));
  ASSERT_NE(taskBtn, nullptr);
  gui::Controller* botStatus = taskBtn->GetController("botStatus");
  ASSERT_EQ(botStatus->selectedIndex(), 0);

  std::vector<std::string> order;
  const int64_t clockBefore = Data::GameDateMgr::Instance().GetCurTime();
  EventLog second(Event::OnSecondTick, [&](const std::any&) {
    order.push_back("OnSecondTick");
    EXPECT_EQ(Data::GameDateMgr::Instance().GetCurTime(), clockBefore + 1000) << "the day clock moved first";
    EXPECT_EQ(botStatus->selectedIndex(), 0) << "the task button comes later";
  });
  EventLog audit(Event::OnAuditModeABFunChange, [&](const std::any&) {
    order.push_back("OnAuditModeABFunChange");
    EXPECT_EQ(botStatus->selectedIndex(), 1) << "the task button came before";
  });
  int realTicks = 0;
  // The prize module's tick, as the scene calls it.
  UI::Game::Imports().PrizeOnSecondTick.Install([&] {
    ++realTicks;
    order.push_back("RealMgr");
    EXPECT_FALSE(sharingPlayGaming.has_value()) << "sharing comes last";
  });
  UI::Game::Imports().FissionSecondTick.Install([&](bool isPlayGaming) {
    order.push_back("Fission");
    sharingPlayGaming = isPlayGaming;
  });

  ASSERT_TRUE(clock_.RunUntil([&] { return second.count() > 0; }, 1.5));
  EXPECT_EQ(order, (std::vector<std::string>{"OnSecondTick", "OnAuditModeABFunChange", "RealMgr", "Fission"}));
  EXPECT_EQ(sharingPlayGaming, false) << "home page: no round being played";
}

TEST_F(MainSceneTest, AuditModeChangeIsRaisedOnTheFirstTickThenOnlyOnChange) {
  StartMain();
  EventLog audit(Event::OnAuditModeABFunChange);
  EventLog ticks(Event::OnSecondTick);
  Run(3.2);
  ASSERT_GE(ticks.count(), 3);
  EXPECT_EQ(audit.count(), 1) << "audit mode is on without A/B content";

  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":0})");
  Run(2.0);
  EXPECT_EQ(audit.count(), 2) << "switched off";
  Run(2.0);
  EXPECT_EQ(audit.count(), 2);
}

}  // namespace
}  // namespace maintest
