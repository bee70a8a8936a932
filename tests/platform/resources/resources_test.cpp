/*
 * Checks how a resource name turns into a file and how that file is read. The fixture points the
 * process-wide asset folder at a temporary one; the tests write small files there, then ask Find,
 * LoadText or LoadBytes for them, with log capture telling one kind of failure from another. Sound
 * names get a second chance through the alias table of the Audio folder. The ParseTsv cases at the
 * end need no files and compare text with the rows it should give.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

// Folders are made first because ofstream does not create them. The stream is a temporary, so it
// is closed, and the data flushed, by the end of the statement. Binary mode keeps line breaks and
// BOM bytes as given.
void WriteFile(const fs::path& file, const std::string& data) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << data;
}

// Assets in <tmp>/assets, an extra root in <tmp>/extra, and a secret file
// beside them that no resource path may reach.
class ResourcesTest : public ::testing::Test {
 protected:
  // The old folder has to be read before it is replaced, or TearDown could not put it back. Both
  // secrets really exist one step outside assets(), so a path that got out would find a file and
  // fail the test rather than look like a missing resource.
  void SetUp() override {
    saved_ = engine::Paths::AssetsDir();
    engine::Paths::SetAssetsDir(assets());
    resources::ClearRoots();
    WriteFile(tmp / "secret.txt", "secret");
    WriteFile(tmp / "outside" / "secret.txt", "secret");
  }
  // Roots, asset folder and log capture outlive a test, so they are put back here. Tests leave
  // capture on and rely on this; gtest calls TearDown after a failed ASSERT as well.
  void TearDown() override {
    resources::ClearRoots();
    engine::Paths::SetAssetsDir(saved_);
    engine::Log::Capture(false);
  }
  // These two only build paths. A folder comes into being when a test writes a file below it.
  fs::path assets() const { return tmp / "assets"; }
  fs::path extra() const { return tmp / "extra"; }

  testsupport::TempDataDir tmp;

 private:
  fs::path saved_;
};

TEST_F(ResourcesTest, FindsWithAndWithoutExtension) {
  WriteFile(assets() / "Setting" / "Table.bytes", "t");
  WriteFile(assets() / "Audio" / "bgm.ogg", "o");
  WriteFile(assets() / "Audio" / "bgm.wav", "w");  // .wav comes before .ogg
  WriteFile(assets() / "README", "r");
  WriteFile(assets() / "Font.txt", "f");
  fs::create_directories(assets() / "Font");  // a folder is not a resource

  // One file, three spellings: without extension, with it, and with a "." segment that drops out.
  EXPECT_EQ(resources::Find("Setting/Table"), assets() / "Setting" / "Table.bytes");
  EXPECT_EQ(resources::Find("Setting/Table.bytes"), assets() / "Setting" / "Table.bytes");
  EXPECT_EQ(resources::Find("Setting/./Table"), assets() / "Setting" / "Table.bytes");
  EXPECT_EQ(resources::Find("Audio/bgm"), assets() / "Audio" / "bgm.wav");
  EXPECT_EQ(resources::Find("Audio/bgm.ogg"), assets() / "Audio" / "bgm.ogg");
  EXPECT_EQ(resources::Find("README"), assets() / "README");
  EXPECT_EQ(resources::Find("Font"), assets() / "Font.txt");
}

TEST_F(ResourcesTest, AssetFolderComesBeforeAddedRoots) {
  WriteFile(assets() / "both.txt", "assets");
  WriteFile(extra() / "both.txt", "extra");
  WriteFile(extra() / "Audio" / "only_extra.wav", "extra");
  resources::AddRoot(extra());
  EXPECT_EQ(resources::LoadText("both"), "assets");
  EXPECT_EQ(resources::Find("Audio/only_extra"), extra() / "Audio" / "only_extra.wav");
  // The name was found a moment ago, so clearing the roots must also affect names already looked
  // up.
  resources::ClearRoots();
  EXPECT_FALSE(resources::Find("Audio/only_extra"));
}

TEST_F(ResourcesTest, TextLosesItsBomBytesDoNot) {
  WriteFile(assets() / "bom.txt", "\xEF\xBB\xBFid\tname\n");
  WriteFile(assets() / "only_bom.txt", "\xEF\xBB\xBF");
  WriteFile(assets() / "inner.txt", "a\xEF\xBB\xBF");
  WriteFile(assets() / "short.txt", "\xEF\xBB");
  EXPECT_EQ(resources::LoadText("bom"), "id\tname\n");
  // The file is there but holds only the mark: the result is an empty string, which is not the
  // same as the false result of a missing resource.
  EXPECT_EQ(resources::LoadText("only_bom"), "");
  EXPECT_EQ(resources::LoadText("inner"), "a\xEF\xBB\xBF");
  // Two of the mark's three bytes are not a mark, so they stay.
  EXPECT_EQ(resources::LoadText("short"), "\xEF\xBB");
  auto bytes = resources::LoadBytes("bom");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "\xEF\xBB\xBFid\tname\n");
}

TEST_F(ResourcesTest, MissingResourceIsLoggedAndGivesNothing) {
  engine::Log::Capture(true);
  EXPECT_FALSE(resources::LoadText("Setting/Nope"));
  EXPECT_FALSE(resources::LoadBytes("Audio/nope"));
  std::string log = engine::Log::Captured();
  EXPECT_NE(log.find("[warning] Resources: no resource \"Setting/Nope\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"Audio/nope\""), std::string::npos) << log;

  // A name from outside cannot forge a second log line.
  engine::Log::Capture(true);
  EXPECT_FALSE(resources::Find("a\nb"));
  log = engine::Log::Captured();
  // The line break in the name, byte 0x0A, is written out as the four characters \x0a.
  EXPECT_NE(log.find("\"a\\x0ab\""), std::string::npos) << log;
  // The one line break allowed is the end of the entry itself. The count also relies on
  // Capture(true) starting an empty record, as the two warnings above would be counted otherwise.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  WriteFile(assets() / "Setting" / "Table.bytes", "t");
  // The NUL case needs its length, 13 + 1 + 12 = 26; without it the string would end at
  // "Setting/Table", which exists and would be found. "Setting/.." only leads back to the root and
  // is refused all the same.
  const std::string cases[] = {
      "../secret",
      "../secret.txt",
      "Setting/../../secret",
      "Setting/../../outside/secret",
      "..",
      "Setting/..",
      (tmp / "secret.txt").string(),
      (tmp / "secret").string(),
      "Setting\\..\\..\\secret",
      std::string("Setting/Table\0../../secret", 26),
      "",
      "/",
  };
  for (const auto& path : cases) {
    SCOPED_TRACE(path);
    // Capture starts again for each path, so a message about an earlier one cannot satisfy the
    // check.
    engine::Log::Capture(true);
    EXPECT_FALSE(resources::Find(path));
    EXPECT_FALSE(resources::LoadText(path));
    EXPECT_NE(engine::Log::Captured().find("refused resource path"), std::string::npos);
  }
}

TEST_F(ResourcesTest, SharedSoundNamesResolveToTheirClip) {
  WriteFile(assets() / "Audio" / "window.ogg", "window");
  WriteFile(assets() / "Audio" / "Common" / "Toast.ogg", "own");
  // Each line is a name and its clip, split by a tab, both counted from the Audio folder and
  // without extension.
  WriteFile(assets() / "Audio" / "aliases.tsv",
            "Game/Slot/SlotShow\twindow\nCommon/WindowShow\twindow\nCommon/Toast\twindow\n");
  EXPECT_EQ(resources::Find("Audio/Game/Slot/SlotShow"), assets() / "Audio" / "window.ogg");
  // The doubled slash and the "." are gone before the name is compared with the table.
  EXPECT_EQ(resources::Find("Audio//Common/./WindowShow"), assets() / "Audio" / "window.ogg");
  auto bytes = resources::LoadBytes("Audio/Common/WindowShow");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "window");
  // A clip of the name itself comes first.
  EXPECT_EQ(resources::Find("Audio/Common/Toast"), assets() / "Audio" / "Common" / "Toast.ogg");
  // Only whole names: no prefix, no other folder.
  EXPECT_FALSE(resources::Find("Audio/Game/Slot"));
  EXPECT_FALSE(resources::Find("Game/Slot/SlotShow"));
}

TEST_F(ResourcesTest, AnAliasPointsIntoItsOwnRoot) {
  WriteFile(extra() / "Audio" / "coin.ogg", "extra coin");
  WriteFile(extra() / "Audio" / "aliases.tsv", "Game/Coin\tcoin\n");
  // Both roots have a coin clip, so the result shows in which root the alias target was looked up.
  WriteFile(assets() / "Audio" / "coin.ogg", "asset coin");
  resources::AddRoot(extra());
  EXPECT_EQ(resources::Find("Audio/Game/Coin"), extra() / "Audio" / "coin.ogg");
  // An asset of the name itself still comes first.
  WriteFile(assets() / "Audio" / "Game" / "Coin.wav", "asset");
  // The alias answered this same name just above; a file added since must still win.
  EXPECT_EQ(resources::Find("Audio/Game/Coin"), assets() / "Audio" / "Game" / "Coin.wav");
}

TEST_F(ResourcesTest, AnAliasCannotLeaveTheAudioFolder) {
  WriteFile(assets() / "Setting" / "Table.bytes", "t");
  WriteFile(assets() / "Setting" / "aliases.tsv", "Other\tTable\n");
  // "../../secret" and the absolute path both lead to a secret that exists, so only a refusal
  // makes them fail. "self" names itself and has no clip, so following it again and again would
  // not end.
  WriteFile(assets() / "Audio" / "aliases.tsv",
            "up\t../secret\n"
            "upper\t../../secret\n"
            "abs\t" + (tmp / "secret").string() + "\n"
            "missing\tno_such_clip\n"
            "three\tcolumns\there\n"
            "self\tself\n");
  // Taking the last of the three columns as the target would find this clip.
  WriteFile(assets() / "Audio" / "here.ogg", "h");
  for (const char* name : {"Audio/up", "Audio/upper", "Audio/abs", "Audio/missing", "Audio/self"}) {
    SCOPED_TRACE(name);
    engine::Log::Capture(true);
    EXPECT_FALSE(resources::Find(name));
    EXPECT_NE(engine::Log::Captured().find("which is not there"), std::string::npos) << engine::Log::Captured();
  }
  EXPECT_FALSE(resources::Find("Audio/three"));   // not an alias line
  EXPECT_FALSE(resources::Find("Setting/Other"));  // aliases are for sounds only
}

struct TsvCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string text;
  std::vector<std::vector<std::string>> rows;
};

class ParseTsvTest : public ::testing::TestWithParam<TsvCase> {};

TEST_P(ParseTsvTest, Rows) { EXPECT_EQ(resources::ParseTsv(GetParam().text), GetParam().rows); }

// LF, CR LF and a lone CR each end a row, and CR LF counts once: in "a\r\r\nb" the first CR ends
// "a", the pair ends an empty row, then comes "b". A break at the very end opens no further row.
// Cells are tabs plus one, so four tabs give five cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTsvTest,
    ::testing::Values(
        TsvCase{"Empty", "", {}},
        TsvCase{"OneCell", "a", {{"a"}}},
        TsvCase{"EmptyLastLineIsNoRow", "a\tb\n", {{"a", "b"}}},
        TsvCase{"Lf", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        TsvCase{"CrLf", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        TsvCase{"LoneCr", "a\tb\rc\td\r", {{"a", "b"}, {"c", "d"}}},
        TsvCase{"MixedEnds", "1\n2\r\n3\r4", {{"1"}, {"2"}, {"3"}, {"4"}}},
        TsvCase{"CrThenCrLf", "a\r\r\nb", {{"a"}, {""}, {"b"}}},
        TsvCase{"LfThenCr", "a\n\r", {{"a"}, {""}}},
        TsvCase{"BlankLineInsideIsOneEmptyCell", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        TsvCase{"OnlyALineBreak", "\n", {{""}}},
        TsvCase{"EmptyCellsKept", "\ta\t\tb\t", {{"", "a", "", "b", ""}}},
        TsvCase{"OnlyTabs", "\t\t\n", {{"", "", ""}}},
        TsvCase{"SpacesAndQuotesAreText", " x \t\"y\"\t'z'", {{" x ", "\"y\"", "'z'"}}},
        TsvCase{"Utf8", "ключ\t🎲\n", {{"ключ", "🎲"}}},
        TsvCase{"HeaderMetaRows", "id\tname\nint\tstring\n1\tA\n2\t\n",
                {{"id", "name"}, {"int", "string"}, {"1", "A"}, {"2", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
