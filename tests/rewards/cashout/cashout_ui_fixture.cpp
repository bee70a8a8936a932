#include "rewards/cashout/cashout_ui_fixture.h"

#include <cstdlib>
#include <functional>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/frame.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "rewards/cashout/cashout_install.h"
#include "rewards/cashout/cashout_links.h"
#include "rewards/cashout/withdraw_window.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/quick_queue_util.h"
#include "sdk/sdk_mgr.h"
#include "support/game/game_world.h"
#include "support/ui_lookup.h"

namespace cashoutui {

// Keeps the event and its two values as one text and still passes the call on to the base class.
// Empty values leave their colons, as in "s_enter_mail::". The extra pairs in x are not part of
// the kept text.
void CashoutSdk::Statics512(const std::string& e, const std::string& a, const std::string& b,
                            const Sdk::StringPairs* x) {
  statistics.push_back(e + ":" + a + ":" + b);
  SdkDefaultProxy::Statics512(e, a, b, x);
}

void CashoutSdk::Clear() {
  networkOk = true;
  ntpReady = true;
  notch = 0;
  emailPages = 0;
  statistics.clear();
}

void CashoutUiTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetStderrEnabled(false);
  CashoutSdk::Clear();
  prefsFile_ = dir_ / "prefs.sqlite";
  // A failed assertion here ends SetUp, and the framework then skips the test body but still runs
  // TearDown.
  ASSERT_TRUE(testsupport::ResetGameWorld(prefsFile_));
  // The helpers are single instances that would otherwise bring the switches of the previous test
  // along.
  Coupon::CouponUtil::ResetInstanceForTests();
  Coupon::QuickQueueUtil::ResetInstanceForTests();
  testsupport::SetAuditMode(false);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  testsupport::StartSdk([] { return std::make_unique<CashoutSdk>(); });
  testsupport::LoadPlayer();
  for (const char* pkg : {"base", "main", "withdraw", "Coupon"}) ASSERT_TRUE(gui::Package::AddPackage(pkg)) << pkg;
  testsupport::BindBaseClasses();
  UI::Cashout::Install();
  ASSERT_TRUE(gui::Package::IsLoaded("withdraw"));
  ASSERT_TRUE(gui::Package::IsLoaded("Coupon"));
}

void CashoutUiTest::TearDown() {
  UI::Cashout::CashoutLinks::Reset();
  Coupon::CouponUtil::ResetInstanceForTests();
  Coupon::QuickQueueUtil::ResetInstanceForTests();
  testsupport::TearDownGameWorld();
  Sdk::SdkMgr::SetAndroidFactory(nullptr);
  CashoutSdk::Clear();
  engine::Log::SetStderrEnabled(true);
}

// Writes the switches as JSON and runs both Init calls after that, since they have to see the new
// content. Queue on with queueSwitch 3 gives "small_withdraw_queuing_switch":3; with queue off the
// value is 0 whatever queueSwitch says.
void CashoutUiTest::SetSwitches(const Switches& s) {
  const std::string content = "{\"cash_coupon_switch\":" + std::to_string(s.coupons ? 1 : 0) +
                              ",\"small_withdraw_queuing_switch\":" + std::to_string(s.queue ? s.queueSwitch : 0) + "}";
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", content);
  Coupon::CouponUtil::Instance().Init();
  Coupon::QuickQueueUtil::Instance().Init();
  // A failure here leaves just this helper; the calling test goes on.
  ASSERT_EQ(Coupon::CouponUtil::Instance().isCouponOpen, s.coupons);
  ASSERT_EQ(Coupon::QuickQueueUtil::Instance().isQueueOpen, s.queue);
}

// The order matters: records are saved while the store is open, and the single instances are
// dropped before loading, so the values can come only from the file. Records fetched earlier
// belong to the old instance, so call Reward() and Game() again afterwards.
void CashoutUiTest::Restart() {
  Data::DataMgr& data = Data::DataMgr::Instance();
  data.Game->Save();
  data.Reward->Save();
  data.WithdrawData->Save();
  prefs::PlayerPrefs::Close();
  Data::DataMgr::ResetInstanceForTests();
  Data::GameDateMgr::ResetInstanceForTests();
  ASSERT_TRUE(prefs::PlayerPrefs::Open(prefsFile_));
  testsupport::LoadPlayer();
}

UI::Cashout::WithdrawWindow* CashoutUiTest::OpenScreen() {
  auto* w = gui::MakeWindow<UI::Cashout::WithdrawWindow>();
  w->WrapperShow();
  Run(0.5);
  return w;
}

// Gives a copy, empty when there is no record or no list in it yet. Later requests do not show up
// in a result already taken.
std::vector<Data::WithdrawDetail> CashoutUiTest::Requests() {
  const Data::WithdrawData* w = Data::DataMgr::Instance().WithdrawData;
  return w && w->datas ? *w->datas : std::vector<Data::WithdrawDetail>{};
}

bool CashoutUiTest::Click(const std::string& path) { return testsupport::ClickAt(path); }

// The card must be a direct child of the list, because its index there is what the list scrolls
// to.
void CashoutUiTest::ShowCard(const std::string& path) {
  gui::Object* card = gui::TestDriver::Find(path);
  ASSERT_NE(card, nullptr) << path;
  auto* list = dynamic_cast<gui::List*>(card->parent());
  ASSERT_NE(list, nullptr) << path;
  list->ScrollToView(list->GetChildIndex(card));
}

bool CashoutUiTest::Type(const std::string& path, const std::string& text) {
  return gui::TestDriver::Type(path, text);
}

bool CashoutUiTest::Exists(const std::string& path) { return testsupport::ShownAt(path); }

std::string CashoutUiTest::Text(const std::string& path) {
  return gui::TestDriver::Text(path).value_or("<missing>");
}

// Gives -1 when the object is missing, is no component or lacks the controller, so a wrong path
// cannot pass for page 0.
int CashoutUiTest::Page(const std::string& path, const std::string& controller) {
  gui::Object* found = gui::TestDriver::Find(path);
  auto* com = dynamic_cast<gui::Component*>(found);
  // A window's controllers are its content's.
  if (auto* w = dynamic_cast<gui::Window*>(found)) com = w->contentPane();
  gui::Controller* c = com ? com->FindController(controller) : nullptr;
  return c ? c->selectedIndex() : -1;
}

std::vector<int> CashoutUiTest::Toasts() {
  std::vector<int> pages;
  for (const std::string& path : gui::TestDriver::FindAll("alertCom")) pages.push_back(Page(path, "alertStatus"));
  return pages;
}

// A second shot with the same name writes to the same file. The check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value.
std::filesystem::path CashoutUiTest::Shot(const std::string& name) {
  const auto file = std::filesystem::path(BINGO_BINARY_DIR) / "test-shots" / "cashout" / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(render::SaveScreenshot(file)) << file;
  return file;
}

// A window can be in the tree while hidden, so finding it is not enough.
bool CashoutUiTest::WindowShown(const std::string& contentName) {
  gui::Object* w = gui::TestDriver::Find(contentName);
  return w && w->IsShownInHierarchy();
}

}  // namespace cashoutui
