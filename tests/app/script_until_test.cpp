// The script's "until": frames run until a text or a stored key has a
// value, or until the time-out. What another thread brings about is waited
// for in real time, although frames otherwise run as fast as the loop can.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "app/script_runner.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/gui.h"
#include "support/engine_fixture.h"
#include "support/script_loop.h"

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Sets the label's text once another thread says so, and a stored key at
// a given frame: what the game does when work from elsewhere arrives.
struct Arrivals : engine::Behaviour {
  std::atomic<bool> textArrived{false};
  gui::TextField* label = nullptr;
  int64_t prefAtFrame = -1;
  void Update() override {
    if (textArrived.load() && label) label->SetText("granted");
    if (engine::Time::frameCount() == prefAtFrame) prefs::PlayerPrefs::SetInt("hasClickIcon", 1);
  }
};

class ScriptUntilTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    gui::Install();
    gui::Reset();
    ASSERT_TRUE(prefs::PlayerPrefs::Open(dataDir / "prefs.sqlite"));
    auto label = gui::MakeObject<gui::TextField>();
    label->SetName("label");
    label->SetText("waiting");
    arrivals = engine::GameObject::Create("arrivals")->AddComponent<Arrivals>();
    arrivals->label = label.get();
    gui::Root::Instance()->AddChild(std::move(label));
  }
  void TearDown() override {
    gui::Reset();
    prefs::PlayerPrefs::Close();
    EngineFixture::TearDown();
  }

  static int RunScript(app::ScriptRunner& runner) { return apptest::RunScript(runner); }

  Arrivals* arrivals = nullptr;
};

TEST_F(ScriptUntilTest, WaitsInRealTimeForWhatAnotherThreadBrings) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("until 10 text label granted\ntext label\n");
  // Far more real time than the loop needs for all 600 frames of the
  // time-out when it does not pace them.
  std::thread other([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    arrivals->textArrived = true;
  });
  const auto start = std::chrono::steady_clock::now();
  const int frames = RunScript(runner);
  const auto took = std::chrono::steady_clock::now() - start;
  other.join();
  EXPECT_FALSE(runner.failed()) << out.str();
  EXPECT_NE(out.str().find("] text label\ngranted\n"), std::string::npos) << out.str();
  // Real time passed at about the frames' pace, and no more frames ran
  // than the wait took.
  EXPECT_GE(took, std::chrono::milliseconds(400));
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 600);
  EXPECT_LE(frames, 60 * std::chrono::duration_cast<std::chrono::milliseconds>(took).count() / 1000 + 2);
}

TEST_F(ScriptUntilTest, AValueAlreadyThereTakesNoFrame) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("until 5 text label waiting\n");
  EXPECT_EQ(RunScript(runner), 0);
  EXPECT_FALSE(runner.failed()) << out.str();
}

TEST_F(ScriptUntilTest, AStoredKeyIsWaitedForFrameByFrame) {
  arrivals->prefAtFrame = 10;
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("until 2 pref hasClickIcon 1\nprefs\n");
  const int frames = RunScript(runner);
  EXPECT_FALSE(runner.failed()) << out.str();
  // Set in the update of frame 10, the last one the wait needed.
  EXPECT_EQ(frames, 10);
  EXPECT_NE(out.str().find("[10] prefs\nhasClickIcon = 1\n"), std::string::npos) << out.str();
}

TEST_F(ScriptUntilTest, TheTimeOutIsOneErrorAndTheScriptGoesOn) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("until 0.5 text label never\nuntil 0.1 pref nothing 1\nuntil 0.1 text nowhere x\ntext label\n");
  const int frames = RunScript(runner);
  const std::string log = out.str();
  EXPECT_TRUE(runner.failed());
  EXPECT_EQ(frames, 30 + 6 + 6);
  EXPECT_EQ(Count(log, "error:"), 3) << log;
  EXPECT_NE(log.find("error: until: after 0.5 s the text at label reads \"waiting\", not \"never\"\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("error: until: after 0.1 s the key nothing is not there"), std::string::npos) << log;
  EXPECT_NE(log.find("error: until: after 0.1 s the text at nowhere is not there"), std::string::npos) << log;
  EXPECT_NE(log.find("[42] text label\nwaiting\n"), std::string::npos) << log;
}

TEST_F(ScriptUntilTest, MalformedLinesAreErrors) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("until soon text label x\nuntil -1 text label x\nuntil 1 colour label x\nuntil 1 text\nuntil\n");
  EXPECT_EQ(RunScript(runner), 0);
  EXPECT_EQ(Count(out.str(), "error: until"), 5) << out.str();
}

}  // namespace
