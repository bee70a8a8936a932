/*
 * Decides on the rating prompt in two stages: CanShowRate picks where the limits come from, the
 * A/B content on Android or fixed values elsewhere, and Check holds them against the rating
 * record. ShowRate runs both, opens the window and then updates the time and count that the next
 * Check reads.
 */
#include "game/rate/rate_util.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/records/data_mgr.h"
#include "framework/utils/date_tool.h"
#include "game/rate/rate_window.h"
#include "game/util/common_util.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "sdk/ab_reader.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_time_mgr.h"
#include "sdk/text_format.h"

namespace Util {

namespace {

using Sdk::DebugUtils;

std::string DateText(const engine::WallClock::LocalTime& t) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// A member the check needs; a missing or unreadable one fails the check.
std::optional<int> Member(const Sdk::AbReader& jo, const char* name) {
  std::optional<int> value = jo.GetInt(name);
  if (!value) DebugUtils::Log("{}评分引导：缺少 {}", RateUtil::TAG_NAME, name);
  return value;
}

}  // namespace

void RateUtil::ShowRate(const std::string& where) {
  if (!CanShowRate()) return;
  Data::RateData* rate = Data::DataMgr::Instance().RateData;
  if (!rate) {
    engine::Log::Error("RateUtil: no rating record");
    return;
  }
  gui::MakeWindow<UI::Rate::RateWindow>(where)->WrapperShow();
  rate->lastShowTime = Tavel::DateTool::GetCurTimeStamp();
  // The count rises on showing, not on an answer, so a prompt closed without a rating still uses
  // up one of the allowed showings.
  rate->showCount += 1;
  DebugUtils::Log("{} 展示中：次数为{}", TAG_NAME, rate->showCount);
}

bool RateUtil::CanShowRate() {
  // Other platforms skip the earning switch and the A/B content, but the record's rules in Check
  // still apply to them.
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return Check(nullptr, true);
  if (!CommonUtil::isFunOpen()) return false;
  const std::string content = Sdk::SdkMgr::Instance().GetAbContent(fun_rate_switch);
  DebugUtils::Log("{}评分引导：{}", TAG_NAME, content);
  if (content.empty()) return false;
  const Sdk::AbReader jo(content, fun_rate_switch);
  if (!jo.IsObject()) {
    // Unreadable content counts as none.
    engine::Log::Warning("RateUtil: the \"{}\" content is not a JSON object; no rating prompt", fun_rate_switch);
    return false;
  }
  // Only the value 2 turns the prompt off; a missing member or another number goes on to Check.
  if (jo.GetInt(fun_rate_switch) == 2) {
    DebugUtils::Log("{}评分引导：开关关闭", TAG_NAME);
    return false;
  }
  return Check(&jo, false);
}

bool RateUtil::Check(const Sdk::AbReader* jo, bool testMode) {
  DebugUtils::Log("{}评分引导：开关开启", TAG_NAME);
  // In test mode the play time of 234 passes the limit of 120, so only the record can stop the
  // prompt: already rated, less than 1 minute since the last one, or 3 shown.
  int rateTime = kTestRateTime, rateAgain = kTestRateAgain, rateTop = kTestRateTop;
  float playTime = kTestPlayTime;
  if (!testMode) {
    if (!jo) return false;
    // All three are read before the test, so the log names every missing member and not just the
    // first.
    const std::optional<int> time = Member(*jo, fun_ratetime);
    const std::optional<int> again = Member(*jo, fun_rateagain);
    const std::optional<int> top = Member(*jo, fun_ratetop);
    if (!time || !again || !top) return false;
    rateTime = *time;
    rateAgain = *again;
    rateTop = *top;
    playTime = Sdk::SdkTimeMgr::GetGameTime();
  }
  const Data::RateData* rate = Data::DataMgr::Instance().RateData;
  if (!rate) {
    engine::Log::Error("RateUtil: no rating record");
    return false;
  }
  DebugUtils::Log("{}fun_ratetime：{} fun_rateagain：{} fun_ratetop：{} 游戏时长：{}", TAG_NAME, rateTime, rateAgain,
                  rateTop, Sdk::TextFormat::Number(playTime));
  DebugUtils::Log("{}当前展示次数：{}", TAG_NAME, rate->showCount);
  if (rate->hasRate) {
    DebugUtils::Log("{}已经评过分了", TAG_NAME);
    return false;
  }
  if (playTime < static_cast<float>(rateTime)) {
    DebugUtils::Log("{}游戏时长不足{}", TAG_NAME, rateTime);
    return false;
  }
  // A lastShowTime of 0 means no prompt yet, so the wait is skipped. With a limit of 10, a gap of
  // 9 minutes 59 seconds counts as 9 and is too short, while exactly 10 passes.
  if (rate->lastShowTime != 0 && GetRealDurationMinutes() < rateAgain) {
    DebugUtils::Log("{}间隔时间不到", TAG_NAME);
    return false;
  }
  // With a limit of 3, counts 0, 1 and 2 pass; the third showing raises the count to 3 and later
  // checks fail.
  if (rate->showCount < rateTop) return true;
  DebugUtils::Log("{}超出了展示次数", TAG_NAME);
  return false;
}

int RateUtil::GetRealDurationMinutes() {
  const Data::RateData* rate = Data::DataMgr::Instance().RateData;
  const int64_t last = rate ? rate->lastShowTime : 0;
  const int64_t now = Tavel::DateTool::GetCurTimeStamp();
  DebugUtils::Log("{}lastShowDateTime：{}", TAG_NAME, DateText(engine::WallClock::ToLocal(last)));
  DebugUtils::Log("{}nowDateTime：{}", TAG_NAME, DateText(engine::WallClock::ToLocal(now)));
  // The time that passed between the two instants: local dates would gain
  // or lose the hour a daylight-saving change moves the clock by.
  const int64_t minutes = (now - last) / 60000;
  // The clamp keeps the cast within int's range. A clock set back gives a negative result once the
  // gap reaches a whole minute.
  const int result = static_cast<int>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
  DebugUtils::Log("{}当前的间隔时间：{}分钟", TAG_NAME, result);
  return result;
}

}  // namespace Util
