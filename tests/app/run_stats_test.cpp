// The run's figures: --stats-file, the counts the frame loop feeds, the
// JSON written at exit and printed by the script's "stats" command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/run_loop.h"
#include "app/run_stats.h"
#include "app/script_runner.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
// empty string, so callers check for that before they look at the text.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts files and subfolders alike, without going down into them, so a directory that holds one
// empty folder gives 1.
int FilesIn(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

// The JSON object on the line after the echo of "stats" in a script's output.
json StatsPrinted(const std::string& out, const std::string& echo) {
  // The newline is part of the search, so "stats" does not match the line "stats now". For "[6]
  // stats" found at 0, the echo is 9 characters long and the JSON begins at 10. A missing echo
  // gives null and bad JSON gives a discarded value; both fail the callers' is_object() check.
  const size_t at = out.find(echo + "\n");
  if (at == std::string::npos) return nullptr;
  const size_t begin = at + echo.size() + 1;
  const size_t end = out.find('\n', begin);
  return json::parse(out.substr(begin, end - begin), nullptr, false);
}

// A missing value and an empty one are refused with the same message. The --headless row shows
// that leaving the option out is fine and keeps statsFile empty.
TEST(StatsFileOption, TakesAFileInEitherFormAndRefusesNone) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string file;
  };
  const Case cases[] = {
      {{"--stats-file", "out/stats.json"}, true, "out/stats.json"},
      {{"--stats-file=stats.json"}, true, "stats.json"},
      {{"--stats-file"}, false, ""},
      {{"--stats-file="}, false, ""},
      {{"--headless"}, true, ""},
  };
  // The options are made anew for each case, so a file name from one row cannot show up in the
  // next.
  for (const Case& c : cases) {
    app::Options o;
    const app::ParseResult r = app::ParseOptions(c.args, o);
    EXPECT_EQ(r.status == app::ParseStatus::Ok, c.ok) << c.args[0];
    if (c.ok) EXPECT_EQ(o.statsFile, fs::path(c.file)) << c.args[0];
    else EXPECT_EQ(r.error, "--stats-file needs a file");
  }
  EXPECT_NE(app::Usage().find("[--stats-file FILE]"), std::string::npos);
}

// The counts are static and outlive a test, so each test that reads them calls Start() first.
// Frames run and frames presented are counted apart: three frames run with none presented leave
// the first frame's time empty, not zero.
TEST(RunStats, CountsFramesAndTimesTheFirstOnePresented) {
  app::RunStats::Start();
  for (int i = 0; i < 3; ++i) app::RunStats::FrameRun();
  app::RunFigures before = app::RunStats::Now();
  EXPECT_EQ(before.framesRun, 3u);
  EXPECT_EQ(before.framesDrawn, 0u);
  EXPECT_FALSE(before.firstFrameSeconds.has_value());
  EXPECT_EQ(json::parse(app::RunStats::Json(before))["first_frame_s"], nullptr);

  app::RunStats::FramePresented();
  // Kept from before the second presented frame, so that the comparison below can show that the
  // later frame did not move it.
  const double first = *app::RunStats::Now().firstFrameSeconds;
  app::RunStats::FrameRun();
  app::RunStats::FramePresented();
  const app::RunFigures f = app::RunStats::Now();
  EXPECT_EQ(f.framesRun, 4u);
  EXPECT_EQ(f.framesDrawn, 2u);
  EXPECT_EQ(*f.firstFrameSeconds, first) << "only the first frame presented is timed";
  // Times count from the process's start, which came before main's.
  EXPECT_GE(first, f.mainSeconds);
  EXPECT_GE(f.wallSeconds, first);
  EXPECT_GT(f.peakRssKb, 0);

  const json j = json::parse(app::RunStats::Json(f));
  EXPECT_EQ(j["frames_run"], 4);
  EXPECT_EQ(j["frames_drawn"], 2);
  // The tolerance leaves room for times cut or rounded to a thousandth: 0.2347 printed as 0.234 is
  // off by 0.0007.
  EXPECT_NEAR(j["first_frame_s"].get<double>(), first, 0.0011);
  EXPECT_NEAR(j["wall_s"].get<double>(), f.wallSeconds, 0.0011);
  EXPECT_NEAR(j["cpu_s"].get<double>(), f.cpuSeconds, 0.0011);
  EXPECT_NEAR(j["main_s"].get<double>(), f.mainSeconds, 0.0011);
  EXPECT_EQ(j["peak_rss_kb"], f.peakRssKb);

  app::RunStats::Start();
  EXPECT_EQ(app::RunStats::Now().framesRun, 0u) << "a new start forgets the counts";
}

// The whole file is parsed as one JSON value, so any of the older text left before or after the
// object would make the parse fail.
TEST(RunStats, WritesOneJsonObjectAndReplacesAnEarlierFile) {
  testsupport::TempDataDir dir;
  app::RunStats::Start();
  app::RunStats::FrameRun();
  const fs::path file = dir / "stats.json";
  { std::ofstream(file) << "an older, longer file that must be gone afterwards\n"; }
  std::string error;
  ASSERT_TRUE(app::RunStats::WriteFile(file, &error)) << error;
  const std::string text = ReadAll(file);
  // Must stop the test here, because back() on an empty string is undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const json j = json::parse(text, nullptr, false);
  ASSERT_TRUE(j.is_object()) << text;
  EXPECT_EQ(j["frames_run"], 1);
  EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file is left behind";
}

// Covers a parent folder that does not exist, a path that is itself a folder, and one ending in a
// separator. WriteFile() has to refuse each by itself, without relying on an earlier
// CheckWritable().
TEST(RunStats, RefusesAFileThatCannotBeWrittenAndLeavesNothing) {
  testsupport::TempDataDir dir;
  fs::create_directory(dir / "folder");
  const std::pair<fs::path, std::string> cases[] = {
      {dir / "missing" / "stats.json", "no folder"},
      {dir / "folder", "is a folder"},
      {dir / "folder" / "", "is a folder"},
  };
  for (const auto& [file, want] : cases) {
    std::string error;
    EXPECT_FALSE(app::RunStats::CheckWritable(file, &error)) << file;
    EXPECT_NE(error.find(want), std::string::npos) << file << ": " << error;
    // Emptied so that the message checked next is WriteFile's own and not the one left by
    // CheckWritable().
    error.clear();
    EXPECT_FALSE(app::RunStats::WriteFile(file, &error)) << file;
    EXPECT_FALSE(error.empty());
  }
  // Also shows that the refused path under "missing" did not get its parent folder created.
  EXPECT_EQ(FilesIn(dir.path()), 1) << "only the folder made above";
  EXPECT_EQ(FilesIn(dir / "folder"), 0);
  std::string error;
  EXPECT_TRUE(app::RunStats::CheckWritable(dir / "stats.json", &error)) << error;
  EXPECT_FALSE(fs::exists(dir / "stats.json")) << "a check writes nothing";
}

// No line waits, so a single Pump() runs both and returns false. The 5 comes from the direct
// FrameRun() calls, as no frame loop runs here. The refused second line sets failed() but leaves
// the first line's JSON in the output.
TEST(RunStats, TheScriptPrintsTheFiguresAtTheFrameItRunsIn) {
  app::RunStats::Start();
  for (int i = 0; i < 5; ++i) app::RunStats::FrameRun();
  std::ostringstream out;
  app::ScriptRunner runner(out);
  runner.LoadText("stats\nstats now\n");
  EXPECT_FALSE(runner.Pump());
  const json j = StatsPrinted(out.str(), "stats");
  ASSERT_TRUE(j.is_object()) << out.str();
  EXPECT_EQ(j["frames_run"], 5);
  EXPECT_TRUE(runner.failed()) << "\"stats\" takes no argument";
}

// The real frame loop feeds the counts: a headless run presents nothing,
// and a script's "stats" sees exactly the frames run before it.
TEST(RunStats, TheFrameLoopCountsEveryFrameItRuns) {
  testsupport::TempDataDir dir;
  engine::Log::SetStderrEnabled(false);
  { std::ofstream(dir / "run.txt") << "wait 0.1\nstats\nwait 0.25\n"; }
  app::Options o;
  o.headless = true;
  o.virtualTime = true;
  o.seed = 3;
  o.dataDir = dir.path();
  o.assetsDir = fs::path(BINGO_SOURCE_DIR) / "assets";
  o.script = dir / "run.txt";
  // Drops the counts of earlier tests before the loop runs; the totals below are counted from
  // zero.
  app::RunStats::Start();
  // Run() takes no stream, so the script's output is caught from stdout; the capture has to begin
  // before the call.
  testing::internal::CaptureStdout();
  const int status = app::Run(o);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0) << out;
  // The frame number in the echo is part of the check: 0.1 s at 60 frames a second is 6 frames, so
  // the command must run at frame 6.
  const json mid = StatsPrinted(out, "[6] stats");
  ASSERT_TRUE(mid.is_object()) << out;
  EXPECT_EQ(mid["frames_run"], 6);
  EXPECT_EQ(mid["frames_drawn"], 0);
  const app::RunFigures end = app::RunStats::Now();
  // The second wait, 0.25 s, adds 15 frames to the first 6. The total of 21 also shows that the
  // loop stops when the script runs out.
  EXPECT_EQ(end.framesRun, 6u + 15u);
  EXPECT_EQ(end.framesDrawn, 0u) << "a headless run presents nothing";
  EXPECT_FALSE(end.firstFrameSeconds.has_value());
  // The run used this process's own engine, so it is reset for the tests that follow.
  engine::Engine::Reset();
}

}  // namespace
