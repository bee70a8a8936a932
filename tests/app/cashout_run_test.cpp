// A cash withdraw through the real binary: a player seeded with enough
// dollars and coupons opens the cash-out screen from the top bar, asks for
// the cash card, submits a valid address and sees the confirmation; a
// second run on the same data folder lists the request once and the
// balances are taken exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/records/data_mgr.h"
#include "platform/engine/log.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "sdk/sdk_mgr.h"
#include "support/app/binary_run.h"
#include "support/game/game_world.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kDollar = 10000;
constexpr int64_t kStartDollars = 420 * kDollar;
constexpr int32_t kStartCoupons = 480;
constexpr const char* kAddress = "lucky_player-7@mail-box.com";

using testsupport::Answer;
using testsupport::RunBinary;

class CashoutRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(tmp_.path());
    fs::create_directories(dir_ / "data");
    prefs_ = dir_ / "data" / "prefs.sqlite";
  }

  // The records of the data folder through the real store, changed by edit
  // and saved when given.
  template <typename Edit>
  void WithRecords(Edit edit) {
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(testsupport::ResetGameWorld(prefs_));
    Sdk::SdkMgr::Instance().Reset();
    Sdk::SdkMgr::Instance().OnGameInit();
    Data::DataMgr& data = Data::DataMgr::Instance();
    data.LoadConfigData();
    data.Load();
    edit(data);
    testsupport::TearDownGameWorld();
    engine::Log::SetStderrEnabled(true);
  }

  testsupport::TempDataDir tmp_;
  fs::path dir_;
  fs::path prefs_;
};

TEST_F(CashoutRunTest, CashWithdrawInOneRunIsListedAndPaidOnceInTheNext) {
  float dollarMax = 0;
  WithRecords([&](Data::DataMgr& data) {
    dollarMax = Constant::Withdraw::GetDollarMax();
    data.Reward->dollar = kStartDollars;
    data.Reward->couponCount = kStartCoupons;
    data.Reward->Save();
  });
  ASSERT_GT(dollarMax, 0);
  const int64_t price = static_cast<int64_t>(dollarMax) * kDollar;
  ASSERT_LE(price, kStartDollars);
  ASSERT_LE(static_cast<int32_t>(dollarMax), kStartCoupons);

  const testsupport::BinaryRun first = RunBinary(dir_, "withdraw",
                            "wait 4\n"
                            "click cash_icon\n"
                            "wait 1\n"
                            "click withdraw/list/cash\n"
                            "wait 1\n"
                            "find InputEmailWindow\n"
                            "type InputEmailWindow/input_clip/input " + std::string(kAddress) + "\n"
                            "click InputEmailWindow/submit_btn\n"
                            "wait 1\n"
                            "find input_clip\n"
                            "find WithdrawSucWindow\n"
                            "shot confirmation.png\n"
                            "click WithdrawSucWindow/ok_btn\n"
                            "wait 1\n"
                            "quit\n");
  ASSERT_EQ(first.status, 0) << first.out.substr(0, 6000);
  EXPECT_EQ(first.out.find("error:"), std::string::npos) << first.out.substr(0, 6000);
  // A window and its content share the name: find prints both.
  EXPECT_EQ(Answer(first.out, "find InputEmailWindow"), "InputEmailWindow\nInputEmailWindow\n")
      << "the e-mail dialog opened";
  EXPECT_EQ(Answer(first.out, "find input_clip"), "(none shown)\n") << "the dialog closed on submit";
  EXPECT_EQ(Answer(first.out, "find WithdrawSucWindow"), "WithdrawSucWindow\nWithdrawSucWindow\n")
      << "the confirmation showed";
  EXPECT_TRUE(fs::exists(dir_ / "confirmation.png"));
  EXPECT_EQ(first.out.find("ERROR: AddressSanitizer"), std::string::npos);

  // A new process on the same data folder: the record list holds the one
  // request, and opening the screen again takes nothing.
  const testsupport::BinaryRun second = RunBinary(dir_, "records",
                             "wait 4\n"
                             "click cash_icon\n"
                             "wait 1\n"
                             "click withdraw/record_btn\n"
                             "wait 1\n"
                             "text withdraw/withdrawDetailCom/container/list/row0/email\n"
                             "text withdraw/withdrawDetailCom/container/list/row0/withdraw_left/n2\n"
                             "find row1\n"
                             "quit\n");
  ASSERT_EQ(second.status, 0) << second.out.substr(0, 6000);
  EXPECT_EQ(Answer(second.out, "text withdraw/withdrawDetailCom/container/list/row0/email"),
            std::string(kAddress) + "\n");
  EXPECT_EQ(Answer(second.out, "text withdraw/withdrawDetailCom/container/list/row0/withdraw_left/n2"),
            "$" + std::to_string(static_cast<int>(dollarMax)) + "\n");
  EXPECT_EQ(Answer(second.out, "find row1"), "(none shown)\n");

  WithRecords([&](Data::DataMgr& data) {
    EXPECT_EQ(data.Reward->dollar, kStartDollars - price) << "taken once";
    EXPECT_EQ(data.Reward->couponCount, kStartCoupons - static_cast<int32_t>(dollarMax));
    ASSERT_TRUE(data.WithdrawData->datas.has_value());
    ASSERT_EQ(data.WithdrawData->datas->size(), 1u);
    EXPECT_EQ(data.WithdrawData->datas->front().type, Data::WithdrawDetail::WITHDRAW_CASH);
    EXPECT_EQ(data.WithdrawData->datas->front().email, kAddress);
  });
}

}  // namespace
