/*
 * Answers the SDK's operations inside the process, with constants, the device clock and a table of
 * A/B content. The table is one static map shared by all instances: the static setters fill it,
 * and GetAbContent looks there before its built-in answer. Advertisement calls run their callback
 * before they return. The two sharing calls that report something build a short-lived callback
 * object, whose report then waits on the main-thread queue.
 */
#include "sdk/proxy/sdk_default_proxy.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "sdk/ab_reader.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"

namespace Sdk::proxy {

namespace {

constexpr std::uintmax_t kMaxAbFileBytes = AbReader::kMaxBytes;

// Built on first use and kept for the whole process, so content can be given before a proxy exists
// and outlives the proxy. There is no lock, which is why access has to stay on one thread.
std::map<std::string, std::string>& GivenContent() {
  static std::map<std::string, std::string> content;
  return content;
}

// An empty action is skipped, so callers may pass no callback.
void Run(const Action& action) {
  if (action) action();
}

}  // namespace

std::unique_ptr<SdkDefaultProxy> SdkDefaultProxy::create() {
  return std::make_unique<SdkDefaultProxy>();
}

bool SdkDefaultProxy::SetAbContent(const std::string& group, const std::string& content) {
  if (group.empty()) {
    engine::Log::Error("SdkDefaultProxy: A/B content without a group name ignored");
    return false;
  }
  // A second call for the same group replaces the first. Empty content still counts as given:
  // SetAbContent("real_reward", "") hides the built-in switches.
  GivenContent()[group] = content;
  return true;
}

bool SdkDefaultProxy::SetAbArgument(std::string_view groupEqualsContent) {
  // Splits at the first '=', so the content may hold more of them: "a=b=c" gives group "a" the
  // content "b=c". "a=" is accepted with empty content, while "=x" and "x" are refused.
  auto eq = groupEqualsContent.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    engine::Log::Error("--ab expects GROUP=JSON, got '{}'", groupEqualsContent.substr(0, 80));
    return false;
  }
  return SetAbContent(std::string(groupEqualsContent.substr(0, eq)),
                      std::string(groupEqualsContent.substr(eq + 1)));
}

bool SdkDefaultProxy::LoadAbFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing.
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    engine::Log::Error("A/B file '{}' cannot be read: {}", file.string(), ec.message());
    return false;
  }
  // Checked before reading, so an oversized file is not pulled into memory. A file of exactly the
  // limit is accepted.
  if (size > kMaxAbFileBytes) {
    engine::Log::Error("A/B file '{}' is too large ({} bytes)", file.string(), size);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a failed open, which sets failbit without eofbit. The copy above works on the stream's
  // buffer, so reaching the end of the file does not disturb these flags.
  if (!in.good() && !in.eof()) {
    engine::Log::Error("A/B file '{}' cannot be read", file.string());
    return false;
  }
  AbReader reader(text.str(), file.string());
  if (!reader.IsObject()) {
    engine::Log::Error("A/B file '{}' is not a JSON object of group to content; not used",
                       file.string());
    return false;
  }
  // Collected apart from the shared table, so an empty group name found halfway leaves the content
  // in use untouched.
  std::map<std::string, std::string> loaded;
  for (const auto& group : reader.MemberNames()) {
    if (group.empty()) {
      engine::Log::Error("A/B file '{}' has an empty group name; not used", file.string());
      return false;
    }
    // A null or empty member gives the group no content.
    loaded[group] = reader.GetString(group).value_or("");
  }
  // Merges into the table: groups the file does not name keep what they had. Just the contents are
  // moved out, so loaded.size() below still counts the groups.
  for (auto& [group, content] : loaded) GivenContent()[group] = std::move(content);
  engine::Log::Info("A/B content for {} group(s) from '{}'", loaded.size(), file.string());
  return true;
}

// Afterwards "real_reward" answers with its built-in content again.
void SdkDefaultProxy::ClearAbContent() { GivenContent().clear(); }

void SdkDefaultProxy::LoadAd(int) {}

// The callback has already run when false comes back, so the result does not tell whether it ran.
// ShowAd and Load2ShowAd behave the same way.
bool SdkDefaultProxy::ShowOpenAd(int, const SdkStaticsBean*, Action sdkCallback) {
  Run(sdkCallback);
  return false;
}

bool SdkDefaultProxy::ShowAd(int, const SdkStaticsBean*, Action sdkCallback) {
  Run(sdkCallback);
  return false;
}

bool SdkDefaultProxy::Load2ShowAd(int, const SdkStaticsBean*, Action sdkCallback) {
  Run(sdkCallback);
  return false;
}

void SdkDefaultProxy::LoadRewardAd(int) {}

void SdkDefaultProxy::Load2ShowRewardAd(int, const SdkStaticsBean*, Action sdkCallback) {
  Run(sdkCallback);
}

// Grants the reward at once: the callback runs inside the call, before true is returned, so the
// caller's state must be ready for it beforehand.
bool SdkDefaultProxy::ShowRewardAd(int, const SdkStaticsBean*, Action sdkCallback) {
  Run(sdkCallback);
  return true;
}

bool SdkDefaultProxy::HadCache(int) { return true; }
void SdkDefaultProxy::AdPageShow(int, const SdkStaticsBean*) {}
void SdkDefaultProxy::AdPageClick(int, const SdkStaticsBean*) {}
void SdkDefaultProxy::AddAbListener(const std::string&, AbAction) {}
void SdkDefaultProxy::OnGameInit() {}
void SdkDefaultProxy::OnGameEnter() {}
void SdkDefaultProxy::Jump2PrivacyCenter() {}
void SdkDefaultProxy::Jump2TermsUseCenter() {}
void SdkDefaultProxy::Jump2Email() {}
void SdkDefaultProxy::Jump2EmailForReal() {}
std::string SdkDefaultProxy::GetEmail() { return PLACEHOLDER_EMAIL; }
void SdkDefaultProxy::Jump2GpMark() {}
void SdkDefaultProxy::Jump2FbPage() {}
bool SdkDefaultProxy::IsLoadingReady() { return true; }
int SdkDefaultProxy::GetNotchScreen() { return 0; }
int SdkDefaultProxy::GetAdTimes() { return 0; }
void SdkDefaultProxy::SetAppCallbak(Action) {}
bool SdkDefaultProxy::GetLogSwitch() { return true; }
void SdkDefaultProxy::StartShareScene() {}
void SdkDefaultProxy::CheckShare() {}

void SdkDefaultProxy::EnterShare(int) {
  // The callback object is gone at the end of this statement, which is fine because the queued
  // report holds copies of 1 and 7.36. The share source passed in has no effect on the reward.
  imp::SdkFissionAndroidCallbackImp::Create(nullptr, "")->ShowShareReward(1, 7.36);
}

void SdkDefaultProxy::SetShareAppSwitch(bool) {}

// Setting a listener is itself what triggers the switch report: both switches open, reward type 1,
// target 60. The action goes away with the temporary object and is not run.
void SdkDefaultProxy::SetShareListener(Action action) {
  imp::SdkFissionAndroidCallbackImp::Create(std::move(action), "")
      ->OnShareSwitchStateChange(true, true, 1, 60.0);
}

// Nothing to request, since GetAbContent answers from memory without an earlier post.
void SdkDefaultProxy::PostAbRequest(const std::string&) {}

// Given content wins over the built-in answer, and a group found with empty content returns that
// empty text.
std::string SdkDefaultProxy::GetAbContent(const std::string& serverIdName) {
  const auto& given = GivenContent();
  if (auto it = given.find(serverIdName); it != given.end()) return it->second;
  if (serverIdName == "real_reward") return REAL_REWARD_CONTENT;
  return "";
}

int64_t SdkDefaultProxy::GetCurrentNtpTime() { return engine::WallClock::NowUtcMs(); }

bool SdkDefaultProxy::HadInitNtpTime() { return true; }
bool SdkDefaultProxy::IsAbTest() { return true; }
void SdkDefaultProxy::Statics512(const std::string&, const std::string&, const std::string&,
                                 const StringPairs*) {}
void SdkDefaultProxy::Statics513(const std::string&, const std::string&, const std::string&,
                                 const StringPairs*) {}
bool SdkDefaultProxy::IsUpdateUser() { return false; }
bool SdkDefaultProxy::IsNetworkOk() { return true; }

// Network time counts as ready from the start, in line with HadInitNtpTime, so the listener runs
// at once.
void SdkDefaultProxy::AddNtpListener(Action action) { Run(action); }
void SdkDefaultProxy::AddAdListener(int, Action) {}
std::string SdkDefaultProxy::GetBuglyId() { return ""; }
void SdkDefaultProxy::AddAbListener(Action) {}

}  // namespace Sdk::proxy
