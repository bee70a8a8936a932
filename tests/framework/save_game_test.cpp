// Records stored as JSON in the preferences: format, cache, saving, and
// what happens to a stored text that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/record_check.h"
#include "framework/save_game.h"
#include "framework/save_together.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/store.h"
#include "support/engine_fixture.h"

namespace {

namespace PlayerPrefs = prefs::PlayerPrefs;
using Tavel::SaveGameManager;

enum class Kind { None = 0, Gold = 1, Cash = 2 };

struct Detail {
  int id = 0;
  std::string email;
  double amount = 0;
  TAVEL_FIELDS(id, email, amount)
};

class TestRecord : public Tavel::SaveGame<TestRecord> {
 public:
  TAVEL_SAVE_GAME(TestRecord)
  int level = 1;
  int64_t gold = 100;
  int64_t dollars = 0;
  float volume = 0.3f;
  bool soundOn = true;
  std::string name = "player";
  Kind kind = Kind::Gold;
  std::vector<Detail> datas;
  std::map<int, int> countById;
  std::optional<int> lastDay;
  TAVEL_FIELDS(level, gold, dollars, volume, soundOn, name, kind, datas, countById, lastDay)
};

// A record with a range check of its own.
class RangedRecord : public Tavel::SaveGame<RangedRecord> {
 public:
  TAVEL_SAVE_GAME(RangedRecord)
  int count = 5;
  int64_t ms = 0;
  float share = 0.25f;
  void CheckRanges() {
    Tavel::RecordCheck::InRange("RangedRecord", "count", count, 0, 100, 5);
    Tavel::RecordCheck::Instant("RangedRecord", "ms", ms);
    if (share > 1.0f) Tavel::RecordCheck::InRange("RangedRecord", "share", share, 0.0f, 1.0f, 1.0f);
  }
  TAVEL_FIELDS(count, ms, share)
};

class OtherRecord : public Tavel::SaveGame<OtherRecord> {
 public:
  TAVEL_SAVE_GAME(OtherRecord)
  int count = 5;
  TAVEL_FIELDS(count)
};

// A member that calls a hook when it is written (written as null), so a
// test can look at the database in the middle of a save.
struct WriteProbe {
  static inline std::function<void(const char* record)> onWrite;
  const char* record = "";
};

}  // namespace

namespace Tavel {
template <>
struct JsonCodec<WriteProbe> {
  static void Write(Json& j, const WriteProbe& p) {
    if (WriteProbe::onWrite) WriteProbe::onWrite(p.record);
    j = nullptr;
  }
  static bool Read(const Json&, WriteProbe&, JsonError&) { return true; }
};
}  // namespace Tavel

namespace {

#define PROBED_RECORD(Name)                   \
  class Name : public Tavel::SaveGame<Name> { \
   public:                                    \
    TAVEL_SAVE_GAME(Name)                     \
    int value = 0;                            \
    WriteProbe probe{#Name};                  \
    TAVEL_FIELDS(value, probe)                \
  };
PROBED_RECORD(ProbeA)
PROBED_RECORD(ProbeB)
PROBED_RECORD(ProbeC)
#undef PROBED_RECORD

class SaveGameTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    PlayerPrefs::Close();  // opens again in this test's data folder
  }
  void TearDown() override {
    WriteProbe::onWrite = nullptr;
    PlayerPrefs::SetCommitProbe(nullptr);
    PlayerPrefs::Close();
    engine::Log::Capture(false);
    EngineFixture::TearDown();
  }
  // What the database file holds now, read through its own connection.
  std::optional<std::string> OnDisk(const std::string& key) {
    auto opened = prefs::Store::Open(dataDir / "prefs.sqlite");
    if (opened.outcome != prefs::Store::Outcome::Ok) return std::nullopt;
    auto it = opened.values.find(key);
    if (it == opened.values.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
  }
};

TEST_F(SaveGameTest, KeyIsThePrefixAndTheClassName) {
  EXPECT_EQ(TestRecord::KEY(), "PlayerPrefs_Persist_Data_TestRecord");
  EXPECT_EQ(OtherRecord::KEY(), "PlayerPrefs_Persist_Data_OtherRecord");
}

TEST_F(SaveGameTest, WritesCompactJsonOfEveryMemberInDeclarationOrder) {
  TestRecord r;
  r.datas.push_back({3, "a@b.c", 12.5});
  r.countById[7] = 2;
  EXPECT_EQ(r.ToJson(),
            R"({"level":1,"gold":100,"dollars":0,"volume":0.3,"soundOn":true,"name":"player","kind":1,)"
            R"("datas":[{"id":3,"email":"a@b.c","amount":12.5}],"countById":{"7":2},"lastDay":null})");
}

TEST_F(SaveGameTest, NothingStoredOrBlankGivesConstructorValuesAndWritesNothing) {
  for (const char* stored : {"", "  \n\t "}) {
    if (*stored) PlayerPrefs::SetString(TestRecord::KEY(), stored);
    auto r = TestRecord::Load();
    EXPECT_EQ(r->level, 1);
    EXPECT_EQ(r->gold, 100);
    EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt"));
  }
  PlayerPrefs::DeleteKey(TestRecord::KEY());
  TestRecord::Load();
  EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY()));
}

TEST_F(SaveGameTest, MissingMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
  PlayerPrefs::SetString(TestRecord::KEY(), "{}");
  auto empty = TestRecord::Load();
  EXPECT_EQ(empty->level, 1);
  EXPECT_FLOAT_EQ(empty->volume, 0.3f);
  EXPECT_EQ(empty->name, "player");

  PlayerPrefs::SetString(TestRecord::KEY(), R"({"level":9,"retired":[1,2],"name":"Ann","extra":{"x":1}})");
  auto r = TestRecord::Load();
  EXPECT_EQ(r->level, 9);
  EXPECT_EQ(r->name, "Ann");
  EXPECT_EQ(r->gold, 100);
  EXPECT_TRUE(r->soundOn);
}

TEST_F(SaveGameTest, RoundTripKeepsSixtyFourBitIntegersExact) {
  TestRecord r;
  r.gold = INT64_MAX;
  r.dollars = 9007199254740993LL;  // 2^53 + 1: not a double
  r.volume = 0.7f;
  r.kind = Kind::Cash;
  r.datas = {{1, "x", 0.1}, {2, "", -3}};
  r.countById = {{-1, 4}, {20, 0}};
  r.lastDay = 19000;
  r.Save();
  auto back = TestRecord::Load();
  EXPECT_EQ(back->gold, INT64_MAX);
  EXPECT_EQ(back->dollars, 9007199254740993LL);
  EXPECT_EQ(back->volume, 0.7f);
  EXPECT_EQ(back->kind, Kind::Cash);
  ASSERT_EQ(back->datas.size(), 2u);
  EXPECT_EQ(back->datas[0].amount, 0.1);
  EXPECT_EQ(back->datas[1].amount, -3);
  EXPECT_EQ(back->countById, (std::map<int, int>{{-1, 4}, {20, 0}}));
  EXPECT_EQ(back->lastDay, 19000);
  EXPECT_THAT(PlayerPrefs::GetString(TestRecord::KEY()), ::testing::HasSubstr(R"("dollars":9007199254740993)"));
}

TEST_F(SaveGameTest, UnreadableTextIsKeptAsideLoggedAndDefaultsAreUsed) {
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"{\"level\":3,", "not JSON"},
      {"[1,2,3]", "not an object"},
      {R"({"level":"three"})", "a member of the wrong type"},
      {R"({"gold":1.5})", "a fraction for a whole number"},
      {R"({"level":99999999999})", "out of range"},
      {R"({"gold":9223372036854775808})", "one above the 64-bit range"},
      {R"({"gold":-9223372036854775809})", "one below the 64-bit range (reads as a double of -2^63)"},
      {R"({"gold":-1e19})", "far below the 64-bit range"},
      {R"({"gold":9007199254740992.0})", "a whole number a double may have rounded to"},
      {R"({"volume":1e300})", "beyond the range of a float"},
      {R"({"datas":[{"id":"x"}]})", "a nested member of the wrong type"},
  };
  for (const auto& c : cases) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(TestRecord::KEY(), c.text);
    engine::Log::Capture(true);
    auto r = TestRecord::Load();
    std::string logged = engine::Log::Captured();
    EXPECT_EQ(r->level, 1) << c.why;  // nothing of a partial read remains
    EXPECT_TRUE(r->datas.empty()) << c.why;
    EXPECT_EQ(PlayerPrefs::GetString(TestRecord::KEY() + ".corrupt"), c.text) << c.why;
    EXPECT_THAT(logged, ::testing::HasSubstr("PlayerPrefs_Persist_Data_TestRecord")) << c.why;
    EXPECT_THAT(logged, ::testing::HasSubstr("[error]")) << c.why;
  }
  // The backup is durable before anything else happens.
  EXPECT_EQ(OnDisk(TestRecord::KEY() + ".corrupt"), std::string(std::end(cases)[-1].text));
}

TEST_F(SaveGameTest, TheSixtyFourBitLimitsThemselvesRead) {
  PlayerPrefs::SetString(TestRecord::KEY(),
                         R"({"gold":-9223372036854775808,"dollars":9223372036854775807,"level":-5.0})");
  auto r = TestRecord::Load();
  EXPECT_EQ(r->gold, INT64_MIN);
  EXPECT_EQ(r->dollars, INT64_MAX);
  EXPECT_EQ(r->level, -5);
  EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt"));
}

TEST_F(SaveGameTest, ARecordsRangeCheckRunsOnWhatWasRead) {
  PlayerPrefs::SetString(RangedRecord::KEY(), R"({"count":-3,"ms":-9223372036854775808,"share":1e30})");
  engine::Log::Capture(true);
  auto r = RangedRecord::Load();
  const std::string logged = engine::Log::Captured();
  EXPECT_EQ(r->count, 5) << "the default";
  EXPECT_EQ(r->ms, 0);
  EXPECT_FLOAT_EQ(r->share, 1.0f) << "clamped by the member's own rule";
  EXPECT_THAT(logged, ::testing::HasSubstr("RangedRecord.count = -3 is outside 0..100; read as 5"));
  EXPECT_THAT(logged, ::testing::HasSubstr("RangedRecord.ms = -9223372036854775808 is outside 0..253402300799999"));
  EXPECT_THAT(logged, ::testing::HasSubstr("RangedRecord.share = 1e+30"));
  EXPECT_FALSE(PlayerPrefs::HasKey(RangedRecord::KEY() + ".corrupt")) << "the text itself was readable";

  // Values in range are left alone and logged nowhere; nothing is saved.
  PlayerPrefs::SetString(RangedRecord::KEY(), R"({"count":100,"ms":253402300799999,"share":0.5})");
  engine::Log::Capture(true);
  auto ok = RangedRecord::Load();
  EXPECT_EQ(ok->count, 100);
  EXPECT_EQ(ok->ms, 253402300799999);
  EXPECT_FLOAT_EQ(ok->share, 0.5f);
  EXPECT_EQ(engine::Log::Captured().find("outside"), std::string::npos);
  engine::Log::Capture(false);

  // A new record (nothing stored) is not checked: its defaults are ours.
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(RangedRecord::Load()->count, 5);
}

TEST_F(SaveGameTest, ANonFiniteFloatIsSavedAsNullAndReadsBackAsTheDefault) {
  TestRecord r;
  r.level = 7;
  r.volume = std::numeric_limits<float>::infinity();
  r.Save();
  EXPECT_THAT(PlayerPrefs::GetString(TestRecord::KEY()), ::testing::HasSubstr(R"("volume":null)"));
  auto back = TestRecord::Load();
  EXPECT_EQ(back->level, 7);  // the rest of the record survives
  EXPECT_EQ(back->volume, 0.3f);
  EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt"));
}

TEST_F(SaveGameTest, ASecondDifferentUnreadableTextDoesNotOverwriteTheFirstBackup) {
  PlayerPrefs::SetString(TestRecord::KEY(), "first{");
  TestRecord::Load();
  PlayerPrefs::SetString(TestRecord::KEY(), "second{");
  TestRecord::Load();
  PlayerPrefs::SetString(TestRecord::KEY(), "second{");
  TestRecord::Load();  // the same text again reuses its backup
  EXPECT_EQ(PlayerPrefs::GetString(TestRecord::KEY() + ".corrupt"), "first{");
  EXPECT_EQ(PlayerPrefs::GetString(TestRecord::KEY() + ".corrupt.2"), "second{");
  EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt.3"));
}

TEST_F(SaveGameTest, ManagerLoadsOnceAndReturnsTheSameObject) {
  PlayerPrefs::SetString(TestRecord::KEY(), R"({"level":4})");
  auto* mgr = SaveGameManager::Instance();
  TestRecord* a = mgr->GetSaveGame<TestRecord>();
  a->level = 12;
  PlayerPrefs::SetString(TestRecord::KEY(), R"({"level":50})");  // not read again
  TestRecord* b = mgr->GetSaveGame<TestRecord>();
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->level, 12);
  EXPECT_EQ(mgr->LoadedCount(), 1u);
  EXPECT_EQ(mgr->gameObject()->name(), "TavelFramework");
}

TEST_F(SaveGameTest, ManagerSavesEveryLoadedRecordDurably) {
  auto* mgr = SaveGameManager::Instance();
  mgr->GetSaveGame<OtherRecord>()->count = 8;
  mgr->GetSaveGame<TestRecord>()->gold = 777;
  mgr->Save();
  EXPECT_EQ(OnDisk(OtherRecord::KEY()), std::string(R"({"count":8})"));
  auto test = OnDisk(TestRecord::KEY());
  ASSERT_TRUE(test);
  EXPECT_THAT(*test, ::testing::HasSubstr(R"("gold":777)"));
}

TEST_F(SaveGameTest, ARecordSavedOnItsOwnIsOnDiskAtOnce) {
  auto* mgr = SaveGameManager::Instance();
  TestRecord* r = mgr->GetSaveGame<TestRecord>();
  r->level = 6;
  r->Save();
  auto stored = OnDisk(TestRecord::KEY());
  ASSERT_TRUE(stored);
  EXPECT_THAT(*stored, ::testing::StartsWith(R"({"level":6,)"));
  EXPECT_FALSE(OnDisk(OtherRecord::KEY()));  // a record never requested is never written
}

TEST_F(SaveGameTest, AddSaveGameOfALoadedRecordLogsAnError) {
  auto* mgr = SaveGameManager::Instance();
  mgr->AddSaveGame<OtherRecord>();
  EXPECT_EQ(mgr->LoadedCount(), 1u);
  engine::Log::Capture(true);
  mgr->AddSaveGame<OtherRecord>();
  EXPECT_THAT(engine::Log::Captured(), ::testing::HasSubstr("SaveGame: name=OtherRecord"));
  EXPECT_EQ(mgr->LoadedCount(), 1u);
}

TEST_F(SaveGameTest, ToleratedForms) {
  // Whole numbers written with a fraction part, numbers for strings, ints
  // for bools, null for lists and maps.
  PlayerPrefs::SetString(TestRecord::KEY(),
                         R"({"level":5.0,"name":42,"soundOn":0,"datas":null,"countById":null,"lastDay":3})");
  auto r = TestRecord::Load();
  EXPECT_EQ(r->level, 5);
  EXPECT_EQ(r->name, "42");
  EXPECT_FALSE(r->soundOn);
  EXPECT_TRUE(r->datas.empty());
  EXPECT_EQ(r->lastDay, 3);
  EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt"));
}

// The manager saves in the order of first load, and each record is on
// disk before the next one is written: one durable flush per record.
// The manager writes the records in the order of first load, all in one
// transaction: none is on disk while they are written and all are after,
// so a kill while saving leaves every record old or every record new.
TEST_F(SaveGameTest, ManagerSavesInFirstLoadOrderAllInOneCommit) {
  auto* mgr = SaveGameManager::Instance();
  // Neither alphabetical nor declaration order.
  mgr->GetSaveGame<ProbeC>()->value = 3;
  mgr->GetSaveGame<ProbeA>()->value = 1;
  mgr->GetSaveGame<ProbeB>()->value = 2;
  // Which records hold their new value in the database file.
  auto durable = [&] {
    std::string names;
    if (OnDisk(ProbeC::KEY()) == R"({"value":3,"probe":null})") names += "C";
    if (OnDisk(ProbeA::KEY()) == R"({"value":1,"probe":null})") names += "A";
    if (OnDisk(ProbeB::KEY()) == R"({"value":2,"probe":null})") names += "B";
    return names;
  };
  std::vector<std::string> seen;  // "record being written: already durable"
  WriteProbe::onWrite = [&](const char* record) { seen.push_back(std::string(record) + ":" + durable()); };
  std::vector<std::string> commits;  // what was durable at each side of each commit
  PlayerPrefs::SetCommitProbe([&](PlayerPrefs::CommitPoint point) {
    commits.push_back(std::string(point == PlayerPrefs::CommitPoint::Before ? "before:" : "after:") + durable());
  });

  mgr->Save();
  PlayerPrefs::SetCommitProbe(nullptr);

  EXPECT_EQ(seen, (std::vector<std::string>{"ProbeC:", "ProbeA:", "ProbeB:"}));
  EXPECT_EQ(commits, (std::vector<std::string>{"before:", "after:CAB"}));
  EXPECT_EQ(durable(), "CAB");
}

// Records saved together are one commit; one that cannot be written is
// logged, keeps its stored text and keeps the others back no more than the
// manager's save does.
TEST_F(SaveGameTest, RecordsSavedTogetherAreOneCommit) {
  ProbeA a;
  ProbeB b;
  a.value = 7;
  b.value = 8;
  int commits = 0;
  PlayerPrefs::SetCommitProbe([&](PlayerPrefs::CommitPoint point) {
    if (point == PlayerPrefs::CommitPoint::After) ++commits;
  });
  Tavel::SaveTogether(a, b);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(OnDisk(ProbeA::KEY()), std::string(R"({"value":7,"probe":null})"));
  EXPECT_EQ(OnDisk(ProbeB::KEY()), std::string(R"({"value":8,"probe":null})"));

  a.value = 9;
  b.value = 10;
  WriteProbe::onWrite = [](const char* record) {
    if (std::string(record) == "ProbeA") throw std::runtime_error("out of memory");
  };
  engine::Log::Capture(true);
  EXPECT_NO_THROW(Tavel::SaveTogether(a, b));
  PlayerPrefs::SetCommitProbe(nullptr);
  EXPECT_EQ(commits, 2);
  EXPECT_THAT(engine::Log::Captured(),
              ::testing::HasSubstr("PlayerPrefs_Persist_Data_ProbeA could not be saved (out of memory)"));
  EXPECT_EQ(OnDisk(ProbeA::KEY()), std::string(R"({"value":7,"probe":null})"));
  EXPECT_EQ(OnDisk(ProbeB::KEY()), std::string(R"({"value":10,"probe":null})"));
}

// Text that is not valid UTF-8 (records will hold what the player typed)
// is saved with U+FFFD in its place, the record is named in the log, and
// the records after it are saved as well.
TEST_F(SaveGameTest, TextThatIsNotUtf8IsSavedReplacedAndKeepsNoRecordBack) {
  struct Case {
    const char* why;
    std::string bad;
  } cases[] = {
      {"a stray continuation byte", "\x80"},
      {"a byte never used", "\xFF"},
      {"a cut-off sequence", "\xE2\x82"},
      {"an overlong form", "\xC0\xAF"},
      {"a surrogate", "\xED\xA0\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
  };
  const std::string fffd = "\xEF\xBF\xBD";
  auto* mgr = SaveGameManager::Instance();
  TestRecord* first = mgr->GetSaveGame<TestRecord>();  // loaded first, saved first
  OtherRecord* second = mgr->GetSaveGame<OtherRecord>();
  int n = 0;
  for (const auto& c : cases) {
    PlayerPrefs::DeleteAll();
    first->name = "Jos\xC3\xA9 " + c.bad + " end";
    first->datas = {{1, "ann" + c.bad + "@mail.com", 2}};
    first->gold = 55;
    second->count = ++n;
    engine::Log::Capture(true);

    mgr->Save();

    std::string logged = engine::Log::Captured();
    EXPECT_EQ(OnDisk(OtherRecord::KEY()), R"({"count":)" + std::to_string(n) + "}") << c.why;
    EXPECT_THAT(logged, ::testing::HasSubstr("PlayerPrefs_Persist_Data_TestRecord holds text that is not valid UTF-8"))
        << c.why;
    auto stored = OnDisk(TestRecord::KEY());
    ASSERT_TRUE(stored) << c.why;
    TestRecord back;
    Tavel::JsonError err;
    ASSERT_TRUE(Tavel::FromJsonText(*stored, back, err)) << c.why << ": " << err.what;
    EXPECT_EQ(back.gold, 55) << c.why;
    EXPECT_THAT(back.name, ::testing::StartsWith("Jos\xC3\xA9 " + fffd)) << c.why;  // good text kept as it was
    EXPECT_THAT(back.name, ::testing::EndsWith(fffd + " end")) << c.why;
    ASSERT_EQ(back.datas.size(), 1u) << c.why;
    EXPECT_THAT(back.datas[0].email, ::testing::StartsWith("ann" + fffd)) << c.why;
    EXPECT_THAT(back.datas[0].email, ::testing::EndsWith("@mail.com")) << c.why;
    engine::Log::Capture(false);
  }
}

TEST_F(SaveGameTest, ValidUtf8IsSavedUnchangedWithoutALogLine) {
  auto* mgr = SaveGameManager::Instance();
  const std::string name = "Jos\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x8E\xB2";  // é, a CJK sign, an emoji
  mgr->GetSaveGame<TestRecord>()->name = name;
  engine::Log::Capture(true);
  mgr->Save();
  EXPECT_EQ(engine::Log::Captured(), "");
  EXPECT_EQ(TestRecord::Load()->name, name);
}

// A record that cannot be written at all keeps its stored text, is named
// in the log, and the records after it are still saved.
TEST_F(SaveGameTest, ARecordThatFailsToWriteKeepsItsStoredTextAndNoOtherBack) {
  PlayerPrefs::SetString(ProbeA::KEY(), R"({"value":40})");
  auto* mgr = SaveGameManager::Instance();
  mgr->GetSaveGame<ProbeA>()->value = 41;
  mgr->GetSaveGame<ProbeB>()->value = 2;
  WriteProbe::onWrite = [](const char* record) {
    if (std::string(record) == "ProbeA") throw std::runtime_error("out of memory");
  };
  engine::Log::Capture(true);
  EXPECT_NO_THROW(mgr->Save());
  EXPECT_THAT(engine::Log::Captured(),
              ::testing::HasSubstr("PlayerPrefs_Persist_Data_ProbeA could not be saved (out of memory)"));
  EXPECT_EQ(OnDisk(ProbeA::KEY()), std::string(R"({"value":40})"));
  EXPECT_EQ(OnDisk(ProbeB::KEY()), std::string(R"({"value":2,"probe":null})"));
  // A record saved on its own does not throw at its caller either.
  EXPECT_NO_THROW(mgr->GetSaveGame<ProbeA>()->Save());
}

// What the writer writes the reader reads: the float members' extremes
// round-trip, and text just beyond the largest float still reads when it
// rounds to it.
TEST_F(SaveGameTest, FloatExtremesRoundTripAndReadBack) {
  for (float v : {FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), -0.0f, 1.0f / 3}) {
    TestRecord r;
    r.volume = v;
    r.Save();
    auto back = TestRecord::Load();
    EXPECT_EQ(back->volume, v) << r.ToJson();
    EXPECT_FALSE(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt")) << r.ToJson();
  }
  TestRecord largest;
  largest.volume = FLT_MAX;
  EXPECT_THAT(largest.ToJson(), ::testing::HasSubstr(R"("volume":3.4028235e+38)"));

  struct Case {
    const char* text;
    bool reads;
    float value;
  } cases[] = {
      {"3.4028235e+38", true, FLT_MAX},
      {"-3.4028235e+38", true, -FLT_MAX},
      {"3.40282356e+38", true, FLT_MAX},  // just below the halfway point to overflow
      {"3.4028236e+38", false, 0},        // rounds to infinity
      {"-3.4028236e+38", false, 0},
      {"1e39", false, 0},
      {"1e-50", true, 0.0f},              // underflows to zero, which is finite
  };
  for (const auto& c : cases) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(TestRecord::KEY(), std::string(R"({"level":2,"volume":)") + c.text + "}");
    engine::Log::Capture(true);
    auto r = TestRecord::Load();
    engine::Log::Capture(false);
    EXPECT_EQ(r->level, c.reads ? 2 : 1) << c.text;
    if (c.reads) {
      EXPECT_EQ(r->volume, c.value) << c.text;
    }
    EXPECT_EQ(PlayerPrefs::HasKey(TestRecord::KEY() + ".corrupt"), !c.reads) << c.text;
  }
}

}  // namespace
