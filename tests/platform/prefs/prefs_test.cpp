#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
namespace PP = prefs::PlayerPrefs;

class PrefsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PP::Close();
    engine::Log::Capture(false);
  }
  fs::path File() const { return dir / "prefs.sqlite"; }
  void Reopen() {
    PP::Close();
    ASSERT_TRUE(PP::Open(File()));
  }

  testsupport::TempDataDir dir;
};

// Reads the file with SQLite directly: what is really on disk.
int CountRows(const fs::path& file) {
  sqlite3* db = nullptr;
  int n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      n = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& data) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << data;
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      out.push_back(e.path());
    }
  }
  return out;
}

TEST_F(PrefsTest, ValuesSurviveCloseAndReopen) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetInt("coins", 1250);
  PP::SetFloat("volume", 0.75f);
  PP::SetString("name", "Ada");
  PP::Save();
  PP::SetInt("late", 9);  // not saved by hand: Close flushes it
  Reopen();
  EXPECT_EQ(PP::GetInt("coins"), 1250);
  EXPECT_EQ(PP::GetFloat("volume"), 0.75f);
  EXPECT_EQ(PP::GetString("name"), "Ada");
  EXPECT_EQ(PP::GetInt("late"), 9);
  EXPECT_FALSE(PP::HasKey("never"));
  EXPECT_EQ(PP::GetInt("never", -3), -3);
}

TEST_F(PrefsTest, SetValueIsReadableAtOnceButOnDiskOnlyAfterSave) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetString("k", "v");
  PP::SetInt("n", 4);
  EXPECT_EQ(PP::GetString("k"), "v");
  EXPECT_EQ(PP::GetInt("n"), 4);
  EXPECT_TRUE(PP::HasKey("k"));
  EXPECT_EQ(CountRows(File()), 0);
  PP::Save();
  EXPECT_EQ(CountRows(File()), 2);
}

TEST_F(PrefsTest, DefaultFileInTheDataFolderOpensOnFirstUse) {
  PP::Close();
  PP::SetInt("first", 1);
  EXPECT_TRUE(PP::IsOpen());
  PP::Close();
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));
  EXPECT_TRUE(PP::EnsureOpen());
  EXPECT_EQ(PP::GetInt("first"), 1);
}

TEST_F(PrefsTest, DefaultFileFollowsANewDataFolder) {
  PP::Close();
  PP::SetInt("where", 1);
  {
    testsupport::TempDataDir other;  // the engine's data folder now
    EXPECT_FALSE(PP::HasKey("where"));
    PP::SetInt("where", 2);
    PP::Save();
    EXPECT_TRUE(fs::exists(other / "prefs.sqlite"));
    engine::Paths::SetDataDir(dir.path());
    EXPECT_EQ(PP::GetInt("where"), 1);  // flushed when the folder changed
  }
  // An explicit file stays put.
  ASSERT_TRUE(PP::Open(dir / "explicit.sqlite"));
  testsupport::TempDataDir third;
  PP::SetInt("explicit", 1);
  PP::Close();
  EXPECT_TRUE(fs::exists(dir / "explicit.sqlite"));
  EXPECT_FALSE(fs::exists(third / "prefs.sqlite"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetInt("a", 1);
  PP::SetInt("b", 2);
  PP::SetInt("c", 3);
  PP::Save();

  PP::DeleteKey("a");
  EXPECT_FALSE(PP::HasKey("a"));
  EXPECT_EQ(PP::GetInt("a", 42), 42);
  PP::SetInt("c", 30);
  PP::DeleteKey("c");  // set then deleted before a flush: gone
  PP::DeleteKey("missing");
  Reopen();
  EXPECT_FALSE(PP::HasKey("a"));
  EXPECT_FALSE(PP::HasKey("c"));
  EXPECT_EQ(PP::GetInt("b"), 2);

  PP::DeleteAll();
  PP::SetString("after", "x");  // set after the wipe, in the same flush
  EXPECT_FALSE(PP::HasKey("b"));
  Reopen();
  EXPECT_FALSE(PP::HasKey("b"));
  EXPECT_EQ(PP::GetString("after"), "x");
  EXPECT_EQ(PP::AllEntries().size(), 1u);
}

TEST_F(PrefsTest, GettersOfAnotherTypeGiveTheDefault) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetString("s", "12");
  PP::SetInt("i", 12);
  PP::SetFloat("f", 1.5f);
  for (int pass = 0; pass < 2; ++pass) {  // in memory, then as read back from the file
    SCOPED_TRACE(pass == 0 ? "before reopen" : "after reopen");
    EXPECT_EQ(PP::GetInt("s", -1), -1);
    EXPECT_EQ(PP::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PP::GetString("s", "d"), "12");
    EXPECT_EQ(PP::GetInt("i", -1), 12);
    EXPECT_EQ(PP::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PP::GetString("i", "d"), "d");
    EXPECT_EQ(PP::GetFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(PP::GetInt("f", -1), -1);
    EXPECT_EQ(PP::GetString("f", "d"), "d");
    EXPECT_TRUE(PP::HasKey("s") && PP::HasKey("i") && PP::HasKey("f"));
    Reopen();
  }
  // A new set replaces the type.
  PP::SetInt("s", 5);
  Reopen();
  EXPECT_EQ(PP::GetInt("s"), 5);
  EXPECT_EQ(PP::GetString("s", "gone"), "gone");
}

TEST_F(PrefsTest, ExtremeValuesRoundTrip) {
  ASSERT_TRUE(PP::Open(File()));
  const std::string withNul("a\0b", 3);
  const std::string big(200 * 1024, 'z');
  PP::SetInt("min", INT_MIN);
  PP::SetInt("max", INT_MAX);
  PP::SetFloat("inf", std::numeric_limits<float>::infinity());
  PP::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PP::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  PP::SetString("empty", "");
  PP::SetString("nul", withNul);
  PP::SetString("big", big);
  Reopen();
  EXPECT_EQ(PP::GetInt("min"), INT_MIN);
  EXPECT_EQ(PP::GetInt("max"), INT_MAX);
  EXPECT_EQ(PP::GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(PP::GetFloat("nan", 0.0f)));
  EXPECT_EQ(PP::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(PP::HasKey("empty"));
  EXPECT_EQ(PP::GetString("empty", "default"), "");
  EXPECT_EQ(PP::GetString("nul"), withNul);
  EXPECT_EQ(PP::GetString("big"), big);
}

TEST_F(PrefsTest, KeysAndValuesAreStoredVerbatim) {
  const std::vector<std::string> keys = {
      "it's",
      "say \"hi\"",
      "x'); DROP TABLE prefs; --",
      "a;b;c",
      "%s%n%d",
      "ключ",
      "🎲 bingo",
      "",
      "line\nbreak",
      std::string("nul\0inside", 10),
      "PlayerPrefs_Persist_Data_GameData",
  };
  ASSERT_TRUE(PP::Open(File()));
  for (size_t i = 0; i < keys.size(); ++i) PP::SetString(keys[i], keys[i] + "=" + std::to_string(i));
  Reopen();
  auto entries = PP::AllEntries();
  ASSERT_EQ(entries.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i]);
    EXPECT_EQ(PP::GetString(keys[i], "<absent>"), keys[i] + "=" + std::to_string(i));
  }
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
  EXPECT_EQ(CountRows(File()), static_cast<int>(keys.size()));
}

TEST_F(PrefsTest, AllEntriesShowsEveryTypeAsText) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetInt("b", -7);
  PP::SetFloat("a", 0.1f);
  PP::SetString("c", "text");
  using E = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(PP::AllEntries(), (E{{"a", "0.1"}, {"b", "-7"}, {"c", "text"}}));
}

// Corrupt or foreign files: each is moved aside untouched and a fresh
// database takes its place.
struct BadFile {
  const char* name;
  void (*make)(const fs::path& file);
};

void MakeGarbage(const fs::path& file) {
  std::string junk;
  for (int i = 0; i < 10000; ++i) junk += static_cast<char>((i * 131 + 7) & 0xff);
  WriteAll(file, junk);
}

void MakeTruncatedHeader(const fs::path& file) { WriteAll(file, std::string("SQLite format 3\0\x10", 18)); }

void MakeForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1,'x');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

void MakeDamagedPages(const fs::path& file) {
  ASSERT_TRUE(PP::Open(file));
  for (int i = 0; i < 400; ++i) PP::SetString("key" + std::to_string(i), std::string(900, 'a' + i % 26));
  PP::Close();  // checkpoints everything into the main file
  std::string data = ReadAll(file);
  ASSERT_GT(data.size(), 40u * 4096);
  for (size_t i = 8 * 4096; i < 30 * 4096; ++i) data[i] = static_cast<char>(0xA5 ^ (i & 0x3f));
  WriteAll(file, data);
}

void MakeUnknownSchemaVersion(const fs::path& file) {
  ASSERT_TRUE(PP::Open(file));
  PP::SetInt("x", 1);
  PP::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

class PrefsBadFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsBadFileTest, IsMovedAsideAndAFreshOneWorks) {
  GetParam().make(File());
  if (HasFatalFailure()) return;
  const std::string original = ReadAll(File());

  engine::Log::Capture(true);
  ASSERT_TRUE(PP::Open(File()));
  std::string log = engine::Log::Captured();
  EXPECT_NE(log.find("[error] Preferences: "), std::string::npos) << log;
  EXPECT_NE(log.find("moved aside to prefs.sqlite.corrupt-"), std::string::npos) << log;

  auto aside = MovedAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(aside[0]), original);
  EXPECT_TRUE(PP::AllEntries().empty());

  PP::SetString("fresh", "yes");
  Reopen();
  EXPECT_EQ(PP::GetString("fresh"), "yes");
  EXPECT_EQ(MovedAside(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsBadFileTest,
                         ::testing::Values(BadFile{"Garbage", MakeGarbage},
                                           BadFile{"TruncatedHeader", MakeTruncatedHeader},
                                           BadFile{"ForeignDatabase", MakeForeignDatabase},
                                           BadFile{"DamagedPages", MakeDamagedPages},
                                           BadFile{"UnknownSchemaVersion", MakeUnknownSchemaVersion}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, DirectoryInPlaceOfTheFileIsMovedAside) {
  fs::create_directories(File());
  WriteAll(File() / "keep.txt", "mine");
  ASSERT_TRUE(PP::Open(File()));
  auto aside = MovedAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(aside[0] / "keep.txt"), "mine");
  PP::SetInt("n", 1);
  Reopen();
  EXPECT_EQ(PP::GetInt("n"), 1);
}

TEST_F(PrefsTest, TwoCorruptionsInOneSecondKeepBothCopies) {
  MakeGarbage(File());
  ASSERT_TRUE(PP::Open(File()));
  PP::Close();
  WriteAll(File(), "second bad file");
  ASSERT_TRUE(PP::Open(File()));
  auto aside = MovedAside(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadAll(aside[0]), ReadAll(aside[1])};
  EXPECT_NE(std::find(contents.begin(), contents.end(), "second bad file"), contents.end());
}

TEST_F(PrefsTest, UnusableFolderKeepsValuesInMemory) {
  WriteAll(dir / "blocker", "a file where a folder should be");
  engine::Log::Capture(true);
  EXPECT_FALSE(PP::Open(dir / "blocker" / "prefs.sqlite"));
  EXPECT_NE(engine::Log::Captured().find("in memory"), std::string::npos);
  EXPECT_FALSE(PP::IsOpen());
  PP::SetInt("n", 3);
  PP::Save();
  EXPECT_EQ(PP::GetInt("n"), 3);
  EXPECT_EQ(ReadAll(dir / "blocker"), "a file where a folder should be");
}

TEST_F(PrefsTest, FailedFlushKeepsChangesForTheNext) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetInt("before", 1);
  PP::Save();

  // Another connection holds the write lock: the flush cannot happen.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  PP::SetInt("during", 2);
  PP::DeleteKey("before");
  engine::Log::Capture(true);
  PP::Save();
  EXPECT_NE(engine::Log::Captured().find("kept for the next flush"), std::string::npos);
  EXPECT_EQ(PP::GetInt("during"), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  PP::Save();
  EXPECT_EQ(CountRows(File()), 1);
  Reopen();
  EXPECT_EQ(PP::GetInt("during"), 2);
  EXPECT_FALSE(PP::HasKey("before"));
}

// Runs SQL on the file with a connection of its own (the preferences closed).
void Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(PrefsTest, AnEntryWhoseTypeTagDoesNotMatchItsValueIsKeptAsideNotDropped) {
  ASSERT_TRUE(PP::Open(File()));
  PP::SetString("text as int", "{\"gold\":5}");
  PP::SetString("text as float", "abc");
  PP::SetInt("int as text", 42);
  PP::SetInt("big int", 1);
  PP::SetString("unknown tag", "xyz");
  PP::SetString("clash", "new");
  PP::SetString("clash.corrupt", "an older backup");
  PP::SetInt("fine", 7);
  PP::Close();
  Exec(File(),
       "UPDATE prefs SET type = 0 WHERE key IN ('text as int', 'clash');"
       "UPDATE prefs SET type = 1 WHERE key = 'text as float';"
       "UPDATE prefs SET type = 2 WHERE key = 'int as text';"
       "UPDATE prefs SET value = 9999999999 WHERE key = 'big int';"
       "UPDATE prefs SET type = 7 WHERE key = 'unknown tag';");

  engine::Log::Capture(true);
  ASSERT_TRUE(PP::Open(File()));
  const std::string log = engine::Log::Captured();
  struct Case {
    std::string key, backup, text;
  };
  const std::vector<Case> cases = {{"text as int", "text as int.corrupt", "{\"gold\":5}"},
                                   {"text as float", "text as float.corrupt", "abc"},
                                   {"int as text", "int as text.corrupt", "42"},
                                   {"big int", "big int.corrupt", "9999999999"},
                                   {"unknown tag", "unknown tag.corrupt", "xyz"},
                                   {"clash", "clash.corrupt.2", "new"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(PP::HasKey(c.key)) << c.key;
    EXPECT_EQ(PP::GetString(c.backup), c.text) << c.key;
    EXPECT_NE(log.find("entry " + c.key + " in"), std::string::npos) << log;
    EXPECT_NE(log.find("kept under " + c.backup), std::string::npos) << log;
  }
  EXPECT_NE(log.find("(type tag 0 with a text value)"), std::string::npos) << log;
  EXPECT_EQ(PP::GetString("clash.corrupt"), "an older backup");
  EXPECT_EQ(PP::GetInt("fine"), 7);

  // On disk already, and a new value under the old key leaves the copy be.
  PP::SetInt("text as int", 3);
  PP::Save();
  Reopen();
  EXPECT_EQ(PP::GetString("text as int.corrupt"), "{\"gold\":5}");
  EXPECT_EQ(PP::GetInt("text as int"), 3);
  EXPECT_EQ(CountRows(File()), 9);
}

// The probe tests stop a process at: each flush that writes is seen just
// before and just after its transaction; a flush with nothing to write is
// not, and a failed one is seen only before.
TEST_F(PrefsTest, TheCommitProbeSeesEachFlushThatWrites) {
  ASSERT_TRUE(PP::Open(File()));
  std::vector<std::string> seen;  // point and the rows on disk then
  PP::SetCommitProbe([&](PP::CommitPoint point) {
    seen.push_back(std::string(point == PP::CommitPoint::Before ? "before:" : "after:") +
                   std::to_string(CountRows(File())));
  });
  PP::SetInt("a", 1);
  PP::SetInt("b", 2);
  PP::Save();
  PP::Save();  // nothing pending
  EXPECT_EQ(seen, (std::vector<std::string>{"before:0", "after:2"}));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  PP::SetInt("c", 3);
  engine::Log::Capture(true);
  PP::Save();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(seen.size(), 3u);
  PP::Save();
  EXPECT_EQ(seen, (std::vector<std::string>{"before:0", "after:2", "before:2", "before:2", "after:3"}));

  PP::SetCommitProbe(nullptr);
  PP::SetInt("d", 4);
  PP::Save();
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
