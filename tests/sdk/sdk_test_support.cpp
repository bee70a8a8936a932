/*
 * Gives each SDK test a clean start and puts the shared static state back afterwards. SetUp resets
 * the engine and the SDK, opens a preferences database in a folder of its own, and starts the log
 * capture last, so lines from the resets stay out of the test's log. TearDown closes the database
 * before it deletes the folder. Both line readers restart the capture, so a line is handed out
 * once.
 */
#include "sdk_test_support.h"

#include <atomic>
#include <sstream>

#include <unistd.h>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "sdk/sdk_imports.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_time_mgr.h"

namespace Sdk::test {

namespace {
// Keeps apart the folders of tests in one process, as the process id does for parallel processes.
std::atomic<int> counter{0};
}

void SdkTest::SetUp() {
  engine::Engine::Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  SdkMgr::Instance().Reset();
  proxy::SdkDefaultProxy::ClearAbContent();
  Sdk::ResetImports();
  // A negative value makes the next reading fetch the stored total again, as in a new run.
  SdkTimeMgr::recordTime = -1.0f;

  dir_ = std::filesystem::temp_directory_path() /
         ("bingo-sdk-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  // A failure here ends SetUp; the test body is then skipped, but TearDown still runs.
  ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));

  engine::Log::SetStderrEnabled(false);
  engine::Log::Capture(true);
}

void SdkTest::TearDown() {
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
  prefs::PlayerPrefs::Close();
  SdkMgr::Instance().Reset();
  proxy::SdkDefaultProxy::ClearAbContent();
  Sdk::ResetImports();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  engine::Engine::Reset();
  // With an error code, a failed delete does not throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::vector<std::string> SdkTest::TakeLines() {
  std::string text = engine::Log::Captured();
  engine::Log::Capture(true);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() == '[') {
      // For a line "[X] text" the bracket closes at 2, so the cut at 4 leaves "text"; without "] "
      // the line stays whole.
      auto close = line.find("] ");
      if (close != std::string::npos) line = line.substr(close + 2);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SdkTest::TakeDebugLines() {
  std::vector<std::string> lines;
  for (auto& line : TakeLines()) {
    if (line.rfind("SdkManager_Game--", 0) == 0 || line.rfind("dorvanel--", 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

void SdkTest::ReopenPrefs() {
  prefs::PlayerPrefs::Close();
  ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
}

void SetShareReceiver(ShareReceiver receiver) {
  SdkImports& imports = Imports();
  imports.ShowShareReward.Install(std::move(receiver.ShowShareReward));
  imports.OnShareSwitchStateChange.Install(std::move(receiver.OnShareSwitchStateChange));
}

}  // namespace Sdk::test
