// The daily tasks: the reward values of a new day, the count of finished
// rounds (once per round), the window's rows and the claims, paid through
// the claim overlay when one is installed and directly until then.
#include <cmath>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/save_game.h"
#include "framework/utils/utils.h"
#include "game/game_imports.h"
#include "game/home/home_fixture.h"
#include "game/loading/loading_scene_util.h"
#include "game/task/task_item.h"
#include "game/task/task_progress.h"
#include "game/task/task_reward_claim.h"
#include "game/task/task_status_btn.h"
#include "game/task/task_value_generator.h"
#include "game/task/task_window.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "support/game/rate_requests.h"

namespace hometest {
namespace {

using Data::DataMgr;
using Data::TaskData;
using UI::Task::TaskProgress;
using UI::Task::TaskRewardMeta;
using UI::Task::TaskRewardClaim;
using UI::Task::TaskValueGenerator;

// Local calendar date in the same form as the "2020-01-01" that the later-days test stores, for
// example "2024-03-07" with zeros filled in. Tests write it as the newbie date to make today the
// player's first day.
std::string Today() {
  const auto now = engine::WallClock::ToLocal(engine::WallClock::NowUtcMs());
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
  return text;
}

class TaskTest : public HomeTest {
 protected:
  TaskData& Tasks() { return *DataMgr::Instance().TaskData; }
  // Rounds finished today, each on its own round page.
  void FinishRounds(int n) {
    // The page dies at the end of each pass, so the next one may get the same address and must
    // still count as a new round. A failed assertion leaves this helper but not the calling test.
    for (int i = 0; i < n; ++i) {
      auto page = gui::MakeObject<gui::Component>();
      ASSERT_TRUE(TaskProgress::CountFinishedRound(page.get()));
    }
  }
  // Opens the task window from the home page and returns row i.
  UI::Task::TaskItem* OpenRow(int i) {
    // Any open window counts, so a second call reuses the task window instead of clicking the home
    // button behind it. With some other window open the list is not found and the result is null.
    if (!gui::Root::Instance()->HasAnyWindow()) {
      EXPECT_TRUE(Click("main/home/task_btn"));
      clock_.StepFrames(20);
    }
    auto* list = dynamic_cast<gui::List*>(Find("taskWindow/task_list"));
    if (!list || i >= list->numChildren()) return nullptr;
    return dynamic_cast<UI::Task::TaskItem*>(list->GetChildAt(i));
  }
  bool ClickStatus(int row) {
    UI::Task::TaskItem* item = OpenRow(row);
    if (!item) return false;
    // True means that the click was delivered, not that anything was paid: the tests also click
    // unfinished and claimed rows this way and expect true.
    return Click(gui::TestDriver::PathOf(item->statusBtn()));
  }
  static std::string StoredTasks() { return prefs::PlayerPrefs::GetString(Tavel::SaveGame<TaskData>::KEY()); }
  // The top bar's coin counter.
  static std::string GoldShown() { return gui::TestDriver::Text("main/home/n16/gold_icon").value_or("?"); }
};

TEST(TaskValues, WholeNumbersAndFriendlyAmounts) {
  // The value is first rounded to the nearest whole number, with halves going to the even
  // neighbour: 12345.5 gives 12346, but 12344.5 gives 12344. The result is then cut down to a full
  // hundred and raised to at least 1000, so 12346 becomes 12300 and 988 becomes 1000. The order
  // matters for 1099.9: rounded first it is 1100 and stays 1100, while cutting first would give
  // 1000. NaN and 3e10, which does not fit an int, become 0 and so end at the minimum.
  struct Case {
    double value;
    int whole, converted;
  } cases[] = {
      {987.6, 988, 1000}, {12345.5, 12346, 12300}, {12344.5, 12344, 12300}, {999.4, 999, 1000},
      {1000, 1000, 1000}, {1099.9, 1100, 1100},    {-5, -5, 1000},         {3e10, 0, 1000},
      {NAN, 0, 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TaskValueGenerator::ToWholeNumber(c.value), c.whole) << c.value;
    EXPECT_EQ(TaskValueGenerator::Convert(TaskValueGenerator::ToWholeNumber(c.value)), c.converted) << c.value;
  }
}

TEST_F(TaskTest, TheFirstDayPaysTheFixedFirstDayValues) {
  // Has to be stored before StartMain, because the task list is already there when that returns.
  prefs::PlayerPrefs::SetString(Util::LoadingSceneUtil::KEY_NEWBIE_DATE, Today());
  StartMain();
  ASSERT_TRUE(Tasks().taskList);
  std::vector<int> values;
  for (const Data::TaskDetail& t : *Tasks().taskList) {
    values.push_back(t.taskVisData.showValue);
    EXPECT_TRUE(t.taskVisData.canMul);
    EXPECT_EQ(t.taskVisData.rewardType, Constant::RewardType::RewardTypeGold);
  }
  // The shipped task table of this withdraw version.
  EXPECT_EQ(values, (std::vector<int>{1000, 2500, 5000, 12000}));
}

TEST_F(TaskTest, LaterDaysPayRatiosOfTheCoinExpectationInHundreds) {
  // A date long past, so the fixed first-day values do not apply.
  prefs::PlayerPrefs::SetString(Util::LoadingSceneUtil::KEY_NEWBIE_DATE, "2020-01-01");
  StartMain();
  // A large balance lifts the expectation. With a small one the minimum of 1000 would replace the
  // ratio results and the bounds below would say nothing about the ratios.
  DataMgr::Instance().Reward->gold = 40000000;
  const float expect = TaskValueGenerator::CoinExpect();
  ASSERT_GT(expect, 1000.0f);
  const std::vector<UI::Task::TaskVisData> list = TaskValueGenerator::Create();
  ASSERT_EQ(list.size(), 4u);
  const TaskValueGenerator::Config& c = TaskValueGenerator::GetConfig();
  const float ratios[4] = {c.Task1Ratio, c.Task2Ratio, c.Task3Ratio, c.Task4Ratio};
  for (int i = 0; i < 4; ++i) {
    const int v = list[static_cast<size_t>(i)].showValue;
    const double raw = static_cast<double>(ratios[i]) * expect;
    EXPECT_EQ(v % 100, 0) << i;
    // Rounding adds at most 0.5 and cutting to hundreds takes off at most 99, which gives the two
    // bounds. A raw 12345.5 becomes 12300, inside the allowed range from above 12245 up to 12346.
    EXPECT_LE(v, raw + 0.5) << i;
    EXPECT_GT(v, raw - 100.5) << i;
  }
  // A poor player still gets at least 1000 a task.
  DataMgr::Instance().Reward->gold = 0;
  for (const UI::Task::TaskVisData& t : TaskValueGenerator::Create()) EXPECT_GE(t.showValue, 1000);
}

TEST_F(TaskTest, ARoundCountsOnceHoweverOftenItsEndIsPressed) {
  StartMain();
  auto page = gui::MakeObject<gui::Component>();
  EXPECT_TRUE(TaskProgress::CountFinishedRound(page.get()));
  EXPECT_FALSE(TaskProgress::CountFinishedRound(page.get())) << "\"again\" after \"leave\"";
  EXPECT_FALSE(TaskProgress::CountFinishedRound(page.get()));
  EXPECT_EQ(Tasks().playRoundCount, 1);
  // The first task asks for one round, so a single count is enough to make it claimable.
  EXPECT_EQ((*Tasks().taskList)[0].taskStatus, TaskData::CLAIM);
  EXPECT_NE(StoredTasks().find("\"playRoundCount\":1"), std::string::npos) << "saved at once";
  // The round page is gone; the next round may even reuse its memory.
  const std::weak_ptr<void> first = page->lifetime();
  // The weak pointer keeps the identity of the round but not the page itself. It stays distinct
  // after the page is destroyed, which a plain address would not, since a later page can be placed
  // there.
  page.reset();
  clock_.Step();
  EXPECT_FALSE(TaskProgress::CountFinishedRound(first)) << "the old round still counts as counted";
  // One round plus two makes three, the target of the second task.
  FinishRounds(2);
  EXPECT_EQ(Tasks().playRoundCount, 3);
  EXPECT_EQ((*Tasks().taskList)[1].taskStatus, TaskData::CLAIM);
  // An empty weak pointer and a null page are both refused and leave the count at 3; otherwise
  // rounds that can't be told apart could be counted again and again.
  EXPECT_FALSE(TaskProgress::CountFinishedRound(std::weak_ptr<void>())) << "a round without identity";
  EXPECT_FALSE(TaskProgress::CountFinishedRound(static_cast<const gui::Object*>(nullptr)));
  EXPECT_EQ(Tasks().playRoundCount, 3);
}

TEST_F(TaskTest, TheWindowShowsFourRowsWithTheirProgressAndRewards) {
  // In audit mode the rows would show +10 instead of the table's amounts.
  AuditModeOff();
  prefs::PlayerPrefs::SetString(Util::LoadingSceneUtil::KEY_NEWBIE_DATE, Today());
  StartMain();
  FinishRounds(2);
  // Empties the log, so the statistics line looked for at the end must come from opening the
  // window.
  TakeLog();
  const char* titles[4] = {"Play 1 round", "Play 3 rounds", "Play 5 rounds", "Play 15 rounds"};
  const char* rewards[4] = {"+1000", "+2500", "+5000", "+12000"};
  const char* icons[4] = {"ui://task/coin1", "ui://task/coin2", "ui://task/coin3", "ui://task/coin3"};
  // The button's controller pages have the same numbers as the task states, so one array serves
  // for both.
  const int pages[4] = {TaskData::CLAIM, TaskData::NOT_FINISH, TaskData::NOT_FINISH, TaskData::NOT_FINISH};
  // Two rounds played against targets of 1, 3, 5 and 15. The first text is not compared, because
  // that row is claimable and the progress is checked on unfinished rows.
  const char* progress[4] = {"1/1", "2/3", "2/5", "2/15"};
  for (int i = 0; i < 4; ++i) {
    UI::Task::TaskItem* row = OpenRow(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->GetChildAs<gui::TextField>("task_title")->text(), titles[i]);
    EXPECT_EQ(row->GetChildAs<gui::TextField>("reward_text")->text(), rewards[i]);
    EXPECT_EQ(row->GetChildAs<gui::Loader>("icon_loader")->url(), icons[i]);
    EXPECT_EQ(row->GetController("rewardValueStatus")->selectedIndex(), 0);
    EXPECT_EQ(row->statusBtn()->GetController("taskStatus")->selectedIndex(), pages[i]) << i;
    if (pages[i] == TaskData::NOT_FINISH) {
      EXPECT_EQ(row->statusBtn()->GetChildAs<gui::Button>("no_finish_btn")->text(), progress[i]) << i;
    }
  }
  EXPECT_NE(TakeLog().find("Statics512,s_daily_task"), std::string::npos);
  HomeShot("task_window");
}

TEST_F(TaskTest, TheTaskButtonShowsWhenAClaimIsWaiting) {
  StartMain();
  auto* taskBtn = dynamic_cast<gui::Component*>(Find("main/home/task_btn"));
  ASSERT_NE(taskBtn, nullptr);
  // The button is given a little over a second to pick up the state before it is read, here with
  // nothing to claim and again after the round.
  Run(1.1);
  EXPECT_EQ(taskBtn->GetController("botStatus")->selectedIndex(), 0);
  FinishRounds(1);
  Run(1.1);
  EXPECT_EQ(taskBtn->GetController("botStatus")->selectedIndex(), 1);
  HomeShot("home_task_ready");
}

TEST_F(TaskTest, AClaimGoesThroughTheOverlayAndIsSavedAtOnce) {
  AuditModeOff();
  prefs::PlayerPrefs::SetString(Util::LoadingSceneUtil::KEY_NEWBIE_DATE, Today());
  std::vector<TaskRewardMeta> metas;
  // Holds the close callback, so the test decides when the overlay goes away and can check what is
  // true while it is still open.
  std::function<void()> hideOverlay;
  UI::Game::Imports().CreateTaskClaimOverlay.Install(
      [&](const TaskRewardMeta& meta, UI::Main::HeaderNavBar* navBar, std::function<void()> onHide) {
        EXPECT_NE(navBar, nullptr);
        metas.push_back(meta);
        hideOverlay = std::move(onHide);
        auto overlay = gui::MakeObject<gui::Component>();
        // The name is how the overlay is found under the root below, and how its removal is
        // checked at the end.
        overlay->SetName("randomWindowWrapper");
        return overlay;
      });
  StartMain();
  // Three rounds finish the second task, whose row is claimed here for 2500.
  FinishRounds(3);
  const int64_t goldBefore = DataMgr::Instance().Reward->gold;
  TakeLog();
  ASSERT_TRUE(ClickStatus(1));
  ASSERT_EQ(metas.size(), 1u);
  EXPECT_EQ(metas[0].id, 40);
  EXPECT_EQ(metas[0].type, Constant::RewardType::RewardTypeGold);
  EXPECT_FLOAT_EQ(metas[0].value, 2500);
  EXPECT_EQ((*Tasks().taskList)[1].taskStatus, TaskData::DONE);
  // Read from the stored text and not from memory: status 2 is the claimed state, already saved
  // while the overlay is still open.
  EXPECT_NE(StoredTasks().find("\"index\":1,\"ctlStatus\":1,\"max\":3,\"currentProgress\":3,\"taskStatus\":2"),
            std::string::npos)
      << StoredTasks();
  EXPECT_NE(TakeLog().find("Statics512,done_daily_task ebk1:t2"), std::string::npos);
  gui::Object* overlay = gui::Root::Instance()->GetChild("randomWindowWrapper");
  ASSERT_NE(overlay, nullptr);
  // The installed function gave the overlay no size, so filling the root is the work of the claim
  // code.
  EXPECT_FLOAT_EQ(overlay->width(), gui::Root::Instance()->width());
  EXPECT_FLOAT_EQ(overlay->height(), gui::Root::Instance()->height());
  // The claim pays the shown value, stored with the claimed task; the top
  // bar counts it only when the overlay's coins land.
  EXPECT_EQ(DataMgr::Instance().Reward->gold, goldBefore + 2500);
  // Loads the record again from storage, which shows that the payment was saved and not just added
  // in memory.
  EXPECT_EQ(Data::RewardData::Load()->gold, goldBefore + 2500);
  EXPECT_EQ(GoldShown(), Other::Utils::GoldValueTo3SplitStr(goldBefore));

  // A second tap on the claimed row does nothing more.
  ASSERT_TRUE(ClickStatus(1));
  EXPECT_EQ(metas.size(), 1u);

  TakeLog();
  hideOverlay();
  // The second call must change nothing: one rate request in the log, and the overlay stays
  // removed.
  hideOverlay();
  const std::string log = TakeLog();
  EXPECT_EQ(testsupport::RateRequests(log), 1) << "the claim's close asks once";
  EXPECT_EQ(testsupport::RatePromptsShown(log), std::vector<std::string>{"task"});
  EXPECT_EQ(gui::Root::Instance()->FindChild("randomWindowWrapper"), nullptr);
}

TEST_F(TaskTest, WithoutTheOverlayTheRewardIsPaidDirectlyOnce) {
  AuditModeOff();
  prefs::PlayerPrefs::SetString(Util::LoadingSceneUtil::KEY_NEWBIE_DATE, Today());
  StartMain();
  FinishRounds(1);
  const int64_t goldBefore = DataMgr::Instance().Reward->gold;
  TakeLog();
  ASSERT_TRUE(ClickStatus(0));
  // The second tap comes while the first reward is still flying. The row must already be claimed
  // by then, or the player would get 2000 instead of 1000.
  ASSERT_TRUE(ClickStatus(0));
  EXPECT_EQ(Data::RewardData::Load()->gold, goldBefore + 1000) << "stored as it is claimed";
  EXPECT_EQ(GoldShown(), Other::Utils::GoldValueTo3SplitStr(goldBefore)) << "counted when the coins land";
  HomeShot("task_claimed");
  // Time for the coins to land. Up to here storage and the top bar differ by the reward;
  // afterwards both show the new total.
  Run(3);
  EXPECT_EQ(DataMgr::Instance().Reward->gold, goldBefore + 1000);
  EXPECT_EQ(GoldShown(), Other::Utils::GoldValueTo3SplitStr(goldBefore + 1000));
  const std::string log = TakeLog();
  EXPECT_EQ(testsupport::RateRequests(log), 1);
  EXPECT_EQ(testsupport::RatePromptsShown(log), std::vector<std::string>{"task"});
  EXPECT_EQ(OpenRow(0)->statusBtn()->GetController("taskStatus")->selectedIndex(), TaskData::DONE);
}

TEST_F(TaskTest, TaskPaymentsPayTheShownAmountExactly) {
  StartMain();
  struct Case {
    Constant::RewardType type;
    float value;
    int mul;
    int64_t paid;
  };
  // Dollars are held in ten-thousandths, so 12 is paid as 120000 and 0.01 times 5 as 500. Cutting
  // off the single-precision product would pay 499 there, and 60299 in the next case. Gold has no
  // smaller unit, so its fraction is dropped: 1234.6 times 3 is 3703.8 and pays 3703.
  const std::vector<Case> cases{
      {Constant::RewardType::RewardTypeCash, 0.01f, 5, 500},    // 499.99997 in single precision
      {Constant::RewardType::RewardTypeCash, 2.01f, 3, 60300},  // 60299.996 in single precision
      {Constant::RewardType::RewardTypeCash, 12, 1, 120000},
      {Constant::RewardType::RewardTypeGold, 2500, 3, 7500},
      {Constant::RewardType::RewardTypeGold, 1234.6f, 3, 3703},  // 3703.8, truncated
  };
  Data::RewardData& reward = *DataMgr::Instance().Reward;
  for (const Case& c : cases) {
    TaskRewardMeta meta;
    meta.type = c.type;
    meta.value = c.value;
    const bool dollars = c.type == Constant::RewardType::RewardTypeCash;
    // The balance carries over from case to case, so the difference is checked and not the total.
    const int64_t before = dollars ? reward.dollar : reward.gold;
    if (dollars) {
      TaskRewardClaim::AddDollar(meta, c.mul);
    } else {
      TaskRewardClaim::AddGold(meta, c.mul);
    }
    EXPECT_EQ((dollars ? reward.dollar : reward.gold) - before, c.paid) << c.value << " x " << c.mul;
  }
}

TEST_F(TaskTest, UnfinishedAndClaimedTasksPayNothing) {
  AuditModeOff();
  StartMain();
  const int64_t goldBefore = DataMgr::Instance().Reward->gold;
  // The third task needs five rounds and none was played.
  ASSERT_TRUE(ClickStatus(2));
  (*Tasks().taskList)[3].taskStatus = TaskData::DONE;
  // The state of the fourth task was changed directly in the data. Closing the window makes the
  // next ClickStatus open it again, so its rows are filled from the changed state.
  gui::Root::Instance()->TopWindow()->HideImmediately();
  clock_.Step();
  ASSERT_TRUE(ClickStatus(3));
  // Long enough for a payment that arrives late to show up in the balance.
  Run(3);
  EXPECT_EQ(DataMgr::Instance().Reward->gold, goldBefore);
  EXPECT_EQ((*Tasks().taskList)[2].taskStatus, TaskData::NOT_FINISH);
  EXPECT_EQ((*Tasks().taskList)[3].taskStatus, TaskData::DONE);
}

TEST_F(TaskTest, AuditModeShowsAndPaysTen) {
  std::vector<TaskRewardMeta> metas;
  UI::Game::Imports().CreateTaskClaimOverlay.Install(
      [&](const TaskRewardMeta& meta, UI::Main::HeaderNavBar*, std::function<void()>) {
        // The close callback is ignored, as this test looks only at the amount handed to the
        // overlay.
        metas.push_back(meta);
        return gui::MakeObject<gui::Component>();
      });
  StartMain();  // the desktop SDK without A/B content: audit mode
  FinishRounds(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(OpenRow(i)->GetChildAs<gui::TextField>("reward_text")->text(), "+10");
  ASSERT_TRUE(ClickStatus(0));
  ASSERT_EQ(metas.size(), 1u);
  // The overlay gets the same 10 the row shows, not the amount from the task table.
  EXPECT_FLOAT_EQ(metas[0].value, 10);
}

TEST_F(TaskTest, ARowLeftOpenPastMidnightDoesNotPayTheNewDay) {
  AuditModeOff();
  // Ten seconds before midnight, set before StartMain so that the tasks are created on the old
  // day.
  StartAtLocal("UTC", 23, 59, 50);
  StartMain();
  FinishRounds(1);
  // The row is kept across midnight, with the window left open and the old claimable state in
  // view.
  UI::Task::TaskItem* row = OpenRow(0);
  ASSERT_NE(row, nullptr);
  // Coarse frames keep the wait short: 15 seconds take 60 steps and end about five seconds into
  // the new day.
  clock_.SetFrameSeconds(0.25);
  Run(15);  // a new day: four new tasks
  EXPECT_EQ((*Tasks().taskList)[0].taskStatus, TaskData::NOT_FINISH);
  const int64_t goldBefore = DataMgr::Instance().Reward->gold;
  // Clicks the kept row itself. It looked claimable yesterday, but the payment has to go by
  // today's task, which is unfinished; afterwards the button shows that state too.
  ASSERT_TRUE(Click(gui::TestDriver::PathOf(row->statusBtn())));
  Run(3);
  EXPECT_EQ(DataMgr::Instance().Reward->gold, goldBefore);
  EXPECT_EQ(row->statusBtn()->GetController("taskStatus")->selectedIndex(), TaskData::NOT_FINISH);
}

}  // namespace
}  // namespace hometest
