/*
 * Drives the script runner against a small hand-built screen and checks both its printed log and
 * its effects on the engine. Each test loads script text or a file and pumps the runner frame by
 * frame through a shared loop, so waits turn into exact frame counts that the log shows in
 * brackets. Taps are counted in one fixture field that all the buttons share. A failing command
 * prints an error line and marks the runner as failed, and the lines after it still run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/bingo_icons.h"
#include "app/script_runner.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/paths.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "platform/render/theme.h"
#include "platform/ui/gui.h"
#include "support/engine_fixture.h"
#include "support/script_loop.h"

namespace {

// Steps on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa". For "error:" this gives the number of error messages.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Counts the two directions apart, so a notice delivered twice or with the wrong flag shows up in
// the numbers.
struct PauseCounter : engine::Behaviour {
  int pauses = 0, resumes = 0;
  void OnApplicationPause(bool paused) override { paused ? ++pauses : ++resumes; }
};

class ScriptRunnerTest : public testsupport::EngineFixture {
 protected:
  // The order matters: the base fixture comes first, as the preferences open inside its dataDir,
  // and the assets folder is set before the theme loads. The three widgets do not overlap: the
  // button spans y 100 to 200, the label starts at 300 and the input at 400, so a tap meant for
  // one cannot land on another.
  void SetUp() override {
    EngineFixture::SetUp();
    gui::Install();
    gui::Reset();
    engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    render::LoadTheme();
    app::RegisterBingoIcons();
    ASSERT_TRUE(prefs::PlayerPrefs::Open(dataDir / "prefs.sqlite"));

    gui::Root* root = gui::Root::Instance();
    auto ok = gui::MakeObject<gui::Button>();
    ok->SetName("okBtn");
    ok->SetXY(100, 100);
    ok->SetSize(200, 100);
    // The handler holds a pointer to this fixture, so the button must not be tapped once the test
    // object is gone.
    ok->onClick().Add([this] { ++clicks; });
    root->AddChild(std::move(ok));
    auto label = gui::MakeObject<gui::TextField>();
    label->SetName("label");
    label->SetText("Hello");
    label->SetXY(100, 300);
    root->AddChild(std::move(label));
    auto input = gui::MakeObject<gui::TextInput>();
    input->SetName("email");
    input->SetXY(100, 400);
    input->SetSize(400, 60);
    root->AddChild(std::move(input));
  }
  // Undoes the set-up in reverse: the screen, then the preferences, whose file lies in dataDir,
  // and the base fixture last.
  void TearDown() override {
    gui::Reset();
    prefs::PlayerPrefs::Close();
    EngineFixture::TearDown();
  }

  static int RunScript(app::ScriptRunner& runner) { return apptest::RunScript(runner); }

  int clicks = 0;
};

// Commands without a wait share a frame. 0.5 s is 30 frames, so everything from the click to the
// screenshot runs at frame 30; the further 1 s puts quit at frame 90. What follows quit is not
// even echoed, and neither are comments and blank lines.
TEST_F(ScriptRunnerTest, RunsCommandsAndEchoesEachWithItsFrame) {
  prefs::PlayerPrefs::SetInt("coins", 5);
  // The test does not make the "shots" folder, so the shot command has to create it.
  const auto shot = dataDir / "shots" / "home.png";
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("# a comment\n\nwait 0.5\nclick okBtn\ntext label\ntype email a@b.co x\ntext email\n"
                  "find okBtn\nprefs\nshot " + shot.string() + "\nwait 1\nquit\nwait 5\n");
  const int frames = RunScript(runner);
  const std::string log = out.str();

  EXPECT_EQ(frames, 90);  // 0.5 s and 1 s at 60 frames a second; nothing after quit
  EXPECT_FALSE(runner.failed()) << log;
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(log.find("[0] wait 0.5\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[30] click okBtn\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[30] text label\nHello\n"), std::string::npos) << log;
  EXPECT_NE(log.find("a@b.co x\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[30] find okBtn\nokBtn\n"), std::string::npos) << log;
  EXPECT_NE(log.find("coins = 5\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[90] quit\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("wait 5"), std::string::npos);
  EXPECT_EQ(log.find("comment"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_FALSE(runner.Pump());
}

// Seven lines fail, each for its own reason: an unknown object, a wait that is no number, a path
// that leads nowhere, a picture name ending in .jpg, an unknown command, a bad clock and a bad
// zone. Seven errors in the log therefore mean one for each.
TEST_F(ScriptRunnerTest, EachFailingCommandPrintsOneErrorLineAndTheRunGoesOn) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("click no_such_thing\nwait soon\ntext nowhere/at/all\nshot picture.jpg\nfly away\n"
                  "clock yesterday\nzone Not/AZone!\nclick okBtn\n");
  RunScript(runner);
  const std::string log = out.str();
  EXPECT_TRUE(runner.failed());
  EXPECT_EQ(Count(log, "error:"), 7) << log;
  EXPECT_EQ(clicks, 1);  // the last line still ran
}

// The cover is added last and so lies on top, over the whole of okBtn (x 100 to 300, y 100 to
// 200). The click must go through the same hit test as a player's tap: a runner that called the
// button's handler directly would count a click here.
TEST_F(ScriptRunnerTest, ACoveredButtonCannotBeClicked) {
  auto cover = gui::MakeObject<gui::Graph>();
  cover->DrawRect(720, 1280, "#00000080");
  gui::Root::Instance()->AddChild(std::move(cover));
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("click okBtn\n");
  RunScript(runner);
  EXPECT_TRUE(runner.failed());
  EXPECT_EQ(Count(out.str(), "error:"), 1) << out.str();
  EXPECT_EQ(clicks, 0);
}

// Ten rows of 100 make 1000 units of content in a view of 400, so the list scrolls at most 600.
// Row 9 lies at 900 to 1000 and is hidden at first. Scrolling by 99999 stops at 600, and the path
// of a row finds the list around it.
TEST_F(ScriptRunnerTest, ScrollAndDragReachWhatLiesBelowTheFold) {
  auto rows = gui::MakeObject<gui::List>();
  rows->SetName("rows");
  rows->SetXY(400, 600);
  rows->SetSize(300, 400);
  rows->SetOverflow(gui::Overflow::Scroll);
  for (int i = 0; i < 10; ++i) {
    auto row = gui::MakeObject<gui::Button>();
    row->SetName("row" + std::to_string(i));
    row->SetSize(300, 100);
    // Rows add to the same counter as okBtn, so a total of 1 also rules out a tap on the wrong row
    // or one caused by a drag.
    row->onClick().Add([this] { ++clicks; });
    rows->AddChild(std::move(row));
  }
  // The root takes over the list; this pointer is only borrowed, to read the scroll position after
  // the script has run.
  gui::List* list = gui::Root::Instance()->AddChild(std::move(rows))->asList();
  std::ostringstream out;
  app::ScriptRunner runner(out);
  // The last row is out of sight until the list is scrolled.
  runner.LoadText("click rows/row9\nscroll rows 250\nscroll rows/row2 99999\nclick rows/row9\ndrag rows 0 100\n"
                  "scroll okBtn 10\nscroll rows\ndrag rows 1 x\ndrag rows 0 -900\n");
  RunScript(runner);
  const std::string log = out.str();
  EXPECT_NE(log.find("] scroll rows 250\nscrolled to 250 of 600\n"), std::string::npos) << log;
  EXPECT_NE(log.find("] scroll rows/row2 99999\nscrolled to 600 of 600\n"), std::string::npos) << log;
  // 600 less the drag of 100. The last drag must leave this as it is: from the list's middle at y
  // 800, a move of -900 would end at -100, outside the screen, and it is refused.
  EXPECT_FLOAT_EQ(list->scrollY(), 500) << "dragged back by 100";
  EXPECT_EQ(clicks, 1) << "row 9 once in view; no drag is a tap";
  // Row 9 below the fold, not in a list, no distance, a distance that is
  // no number, a drag off screen.
  EXPECT_EQ(Count(log, "error:"), 5) << log;
  EXPECT_NE(log.find("error: 'rows/row9' is off screen"), std::string::npos) << log;
  EXPECT_NE(log.find("error: 'okBtn' is not in a scrolling list"), std::string::npos) << log;
  EXPECT_NE(log.find("error: scroll needs a path and a distance, got \"rows\""), std::string::npos) << log;
  EXPECT_NE(log.find("error: drag needs a path and two distances, got \"rows 1 x\""), std::string::npos) << log;
  EXPECT_NE(log.find("ends off screen"), std::string::npos) << log;
}

// Pause and resume run in the same frame, and each must still reach the component once. The script
// itself goes on after them, or the wait would not finish.
TEST_F(ScriptRunnerTest, ClockZonePauseAndResumeReachTheEngine) {
  auto* counter = engine::GameObject::Create("counter")->AddComponent<PauseCounter>();
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("clock 86400000\nzone Europe/Berlin\npause\nresume\nwait 1\n");
  RunScript(runner);
  EXPECT_FALSE(runner.failed()) << out.str();
  // The clock was set to one day after the epoch in UTC milliseconds. The wait of 1 s adds about
  // 1000, with 50 ms, three frames' worth, of leeway.
  EXPECT_EQ(engine::WallClock::TimeZone(), "Europe/Berlin");
  // The device clock moved on with the frames of "wait 1".
  EXPECT_NEAR(static_cast<double>(engine::WallClock::NowUtcMs()), 86400000.0 + 1000, 50);
  EXPECT_EQ(counter->pauses, 1);
  EXPECT_EQ(counter->resumes, 1);
}

// Looks for the names alone, so the layout of the tree may change without breaking the test.
TEST_F(ScriptRunnerTest, TreeListsTheShownObjects) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("tree\n");
  RunScript(runner);
  EXPECT_NE(out.str().find("okBtn"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("label"), std::string::npos);
}

// Load() reports the error itself and marks the runner as failed before any Pump(). With nothing
// loaded, the first Pump() already returns false.
TEST_F(ScriptRunnerTest, AMissingScriptFileIsOneError) {
  std::ostringstream out;
  app::ScriptRunner runner(out);
  EXPECT_FALSE(runner.Load(dataDir / "nothing.txt"));
  EXPECT_EQ(Count(out.str(), "error:"), 1);
  EXPECT_TRUE(runner.failed());
  EXPECT_FALSE(runner.Pump());
}

// Written in binary mode so the carriage returns reach the runner unchanged. If they stayed on the
// lines, the wait's number and the button's name would each end in one. The 6 frames are 0.1 s at
// 60 a second.
TEST_F(ScriptRunnerTest, ScriptFileWithWindowsLineEnds) {
  const auto file = dataDir / "s.txt";
  { std::ofstream(file, std::ios::binary) << "wait 0.1\r\nclick okBtn\r\n"; }
  std::ostringstream out;
  app::ScriptRunner runner(out);
  ASSERT_TRUE(runner.Load(file));
  EXPECT_EQ(RunScript(runner), 6);
  EXPECT_FALSE(runner.failed()) << out.str();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
