// Zip archives as outside input: unsafe names, damage and limits.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bundles/archive.h"
#include "platform/bundles/asset_bundle.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using bundles::ArchiveEntry;

// Copies the characters of the string without a terminator: Bytes("hello") is five bytes and
// Bytes("") would be none.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Unformatted read of the whole file: stream-buffer iterators skip no whitespace, and binary mode
// keeps the bytes as stored. A file that cannot be opened gives an empty vector, not a failure.
std::vector<uint8_t> ReadBytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// An archive written by libzip itself, which stores any name it is given.
std::vector<uint8_t> RawArchive(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  // ZIP_TRUNCATE drops what an earlier call left in the file, so a loop can reuse one path without
  // collecting old entries.
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  EXPECT_NE(za, nullptr);
  for (const auto& [name, text] : entries) {
    // The last argument 0 leaves the text owned by the caller. libzip reads the buffer only in
    // zip_close, so the entries have to stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(za, text.data(), text.size(), 0);
    EXPECT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  // Closing is what writes the archive to disk; reading the file back before this would not see
  // the entries.
  EXPECT_EQ(zip_close(za), 0);
  return ReadBytes(file);
}

class ArchiveTest : public ::testing::Test {
 protected:
  testsupport::TempDataDir dir;
};

TEST_F(ArchiveTest, WrittenEntriesReadBackInNameOrderAndTheBytesAreStable) {
  // The entries are given out of name order on purpose, and one has no content. The reader must
  // return a.txt, empty.txt, ui/b.prefab.
  std::vector<ArchiveEntry> entries{{"ui/b.prefab", Bytes("{}")}, {"a.txt", Bytes("hello")},
                                    {"empty.txt", {}}};
  std::string error;
  ASSERT_TRUE(bundles::WriteArchive(dir / "one.ab", entries, &error)) << error;
  ASSERT_TRUE(bundles::WriteArchive(dir / "two.ab", entries, &error)) << error;
  // Equal entries must give equal files, so nothing that varies from one write to the next may
  // reach the bytes.
  EXPECT_EQ(ReadBytes(dir / "one.ab"), ReadBytes(dir / "two.ab"));
  auto read = bundles::ReadArchive(ReadBytes(dir / "one.ab"), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 3u);
  EXPECT_EQ((*read)[0].name, "a.txt");
  EXPECT_EQ((*read)[0].data, Bytes("hello"));
  EXPECT_EQ((*read)[1].name, "empty.txt");
  EXPECT_TRUE((*read)[1].data.empty());
  EXPECT_EQ((*read)[2].name, "ui/b.prefab");
}

TEST_F(ArchiveTest, UnsafeEntryNamesRefuseTheWholeArchive) {
  // Some of these leave the folder ("a/../../b.txt" goes down one step and up two), others such as
  // "a/./b" and "a//b" would stay inside it. Both kinds are refused, as are backslashes and drive
  // letters.
  const char* bad[] = {"/etc/passwd", "../up.txt", "a/../../b.txt", "a/./b", "a\\b.txt", "C:/x.txt", "a//b"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(bundles::IsSafeEntryName(name));
    // The harmless entry comes first, so a reader that handed back what it had read before the bad
    // name would fail here.
    auto bytes = RawArchive(dir / "bad.zip", {{"good.txt", "fine"}, {name, "evil"}});
    std::string error;
    EXPECT_FALSE(bundles::ReadArchive(bytes, &error));
    EXPECT_NE(error.find("unsafe entry name"), std::string::npos) << error;
    // The writer applies the same rule, which is why the bad archive above has to come from
    // RawArchive.
    EXPECT_FALSE(bundles::WriteArchive(dir / "w.zip", {{name, Bytes("x")}}, &error));
  }
  EXPECT_TRUE(bundles::IsSafeEntryName("ui/main.prefab"));
  EXPECT_TRUE(bundles::IsSafeEntryName("..hidden"));  // a name, not a step up
}

TEST_F(ArchiveTest, DuplicateNamesAreRefused) {
  // libzip refuses a duplicate name on writing; put one in by renaming.
  auto bytes = RawArchive(dir / "dup.zip", {{"a.txt", "1"}, {"b.txt", "2"}});
  std::string text(bytes.begin(), bytes.end());
  // A zip holds each name twice, in the entry's local header and in the central directory, so
  // every occurrence is changed. The new name has the same length, which keeps all stored offsets
  // right.
  for (size_t at = text.find("b.txt"); at != std::string::npos; at = text.find("b.txt", at + 1)) text[at] = 'a';
  std::string error;
  EXPECT_FALSE(bundles::ReadArchive(Bytes(text), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ArchiveTest, EveryTruncationAndEveryFlippedByteIsAnErrorOrTheSameContent) {
  std::string error;
  ASSERT_TRUE(bundles::WriteArchive(dir / "t.ab", {{"greeting.txt", Bytes("hello from a bundle, long enough")}},
                                    &error));
  const auto good = ReadBytes(dir / "t.ab");
  // Covers every proper prefix, from no bytes at all to one byte short. A zip's end record sits at
  // the tail, so each cut damages it.
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(bundles::ReadArchive(cut, &error)) << "cut at " << n;
  }
  // A flipped bit either fails or leaves the content intact (fields the
  // reader does not use, such as times), never a silent change.
  for (size_t i = 0; i < good.size(); ++i) {
    auto bad = good;
    // XOR with one bit always changes the byte, whatever its value was.
    bad[i] ^= 0x04;
    auto read = bundles::ReadArchive(bad, &error);
    if (read) {
      ASSERT_EQ(read->size(), 1u) << "byte " << i;
      EXPECT_EQ((*read)[0].data, Bytes("hello from a bundle, long enough")) << "byte " << i;
    }
  }
}

TEST_F(ArchiveTest, LimitsOnEntriesAndSize) {
  std::string error;
  ASSERT_TRUE(bundles::WriteArchive(dir / "l.ab", {{"a", Bytes("12345")}, {"b", Bytes("67890")}}, &error));
  const auto bytes = ReadBytes(dir / "l.ab");
  // The limits are entry count, then total unpacked bytes. This archive has 2 entries of 5 bytes:
  // {1, 1024} fails on the count, {16, 9} on the sum of 10, and {2, 10} passes because both limits
  // are inclusive.
  EXPECT_FALSE(bundles::ReadArchive(bytes, &error, {1, 1024}));
  EXPECT_NE(error.find("too many entries"), std::string::npos);
  EXPECT_FALSE(bundles::ReadArchive(bytes, &error, {16, 9}));
  EXPECT_NE(error.find("larger than the limit"), std::string::npos);
  EXPECT_TRUE(bundles::ReadArchive(bytes, &error, {2, 10}));
}

TEST_F(ArchiveTest, ABundleFindsAssetsByPathOrFileNameInAnyCase) {
  std::string error;
  ASSERT_TRUE(bundles::WriteArchive(dir / "b.ab",
                                    {{"UI/Main.prefab", Bytes(R"({"name": "Main"})")},
                                     {"Notes.txt", Bytes("notes")},
                                     {"Broken.prefab", Bytes("{")}},
                                    &error));
  // Opening succeeds although Broken.prefab holds invalid JSON. An asset is parsed when it is
  // asked for, so one bad asset does not take the others with it.
  auto bundle = bundles::AssetBundle::FromFile("b.ab", dir / "b.ab", &error);
  ASSERT_TRUE(bundle) << error;
  auto main = bundle->LoadAsset<bundles::TemplateAsset>("main.prefab");
  ASSERT_TRUE(main);
  EXPECT_EQ(main->root.name, "Main");
  EXPECT_EQ(bundle->LoadAsset("ui/main.PREFAB"), main);  // made once
  EXPECT_EQ(bundle->LoadAsset<bundles::TextAsset>("notes.txt")->text(), "notes");
  EXPECT_EQ(bundle->LoadAsset("broken.prefab", &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(bundle->LoadAsset("none.txt", &error), nullptr);
  bundle->Unload(true);
  EXPECT_EQ(bundle->LoadAsset("notes.txt"), nullptr);
  EXPECT_EQ(main->root.name, "Main");  // what was handed out stays whole

  EXPECT_FALSE(bundles::AssetBundle::FromFile("none.ab", dir / "none.ab", &error));
  EXPECT_EQ(error, "no such file");
}

}  // namespace
