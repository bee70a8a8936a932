// Archives that lie about themselves: names whose stored bytes are unsafe,
// names that differ only in case, entries claiming more than their data can
// hold, other compression methods and entries that end early.
#include <gtest/gtest.h>

#include <zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bundles/archive.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct RawEntry {
  std::string name;
  std::string text;
  zip_flags_t nameFlags = ZIP_FL_ENC_UTF_8;
  zip_int32_t method = ZIP_CM_DEFAULT;
};

// An archive written by libzip itself, which stores any name it is given.
std::vector<uint8_t> RawArchive(const fs::path& file, const std::vector<RawEntry>& entries) {
  int code = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  EXPECT_NE(za, nullptr);
  for (const RawEntry& e : entries) {
    zip_source_t* src = zip_source_buffer(za, e.text.data(), e.text.size(), 0);
    const zip_int64_t index = zip_file_add(za, e.name.c_str(), src, e.nameFlags);
    EXPECT_GE(index, 0) << e.name;
    if (e.method != ZIP_CM_DEFAULT) {
      EXPECT_EQ(zip_set_file_compression(za, static_cast<zip_uint64_t>(index), e.method, 0), 0);
    }
  }
  EXPECT_EQ(zip_close(za), 0);
  return ReadBytes(file);
}

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Sets the one entry's uncompressed size in its local header and in the
// central directory, so the archive stays consistent but lies.
void SetDeclaredSize(std::vector<uint8_t>& bytes, uint32_t size) {
  ASSERT_EQ(Get32(bytes, 0), 0x04034b50u);
  Put32(bytes, 22, size);
  for (size_t at = 0; at + 46 <= bytes.size(); ++at) {
    if (Get32(bytes, at) == 0x02014b50u) {
      Put32(bytes, at + 24, size);
      return;
    }
  }
  FAIL() << "no central directory";
}

class ArchiveLimitsTest : public ::testing::Test {
 protected:
  testsupport::TempDataDir dir;
};

TEST_F(ArchiveLimitsTest, NamesAreCheckedOnTheirStoredBytesNotOnTheirDecodedText) {
  // Without the UTF-8 flag these bytes would be decoded from CP437 into
  // printable characters ("\x01" into a smiling face).
  for (const std::string name : {"a\x01.txt", "a\x1b[2J.txt", "a\x7f.txt", "dir/\x08x.txt"}) {
    SCOPED_TRACE(testing::PrintToString(name));
    auto bytes = RawArchive(dir / "cp.zip", {{"good.txt", "fine"}, {name, "evil", ZIP_FL_ENC_CP437}});
    std::string error;
    EXPECT_FALSE(bundles::ReadArchive(bytes, &error));
    EXPECT_NE(error.find("unsafe entry name"), std::string::npos) << error;
  }
  // Plain high bytes without the flag are still a name.
  auto bytes = RawArchive(dir / "cp.zip", {{"caf\x82.txt", "ok", ZIP_FL_ENC_CP437}});
  std::string error;
  auto read = bundles::ReadArchive(bytes, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ((*read)[0].name, "caf\xc3\xa9.txt");  // CP437 0x82 is e acute
}

TEST_F(ArchiveLimitsTest, NamesThatDifferOnlyInCaseAreDuplicates) {
  auto bytes = RawArchive(dir / "case.zip", {{"ui/Main.prefab", "{}"}, {"UI/main.PREFAB", "{}"}});
  std::string error;
  EXPECT_FALSE(bundles::ReadArchive(bytes, &error));
  EXPECT_EQ(error, "duplicate entry \"UI/main.PREFAB\"");
  // The writer makes no archive the reader would refuse.
  EXPECT_FALSE(bundles::WriteArchive(dir / "w.zip", {{"A.txt", {}}, {"B.txt", {}}, {"a.txt", {}}}, &error));
  EXPECT_NE(error.find("bad entry name"), std::string::npos);
}

TEST_F(ArchiveLimitsTest, AnEntryClaimingMoreThanItsDataCanHoldIsRefusedBeforeAnythingIsMade) {
  const std::string text(4000, 'a');
  const struct {
    zip_int32_t method;
    uint32_t claimed;
    const char* why;
  } cases[] = {
      // 111 bytes of archive claiming 250 MiB.
      {ZIP_CM_DEFLATE, 250u << 20, "claims 262144000 bytes from "},
      {ZIP_CM_STORE, 4001, "is stored with a size that differs from its data"},
      {ZIP_CM_STORE, 3999, "is stored with a size that differs from its data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.claimed);
    auto bytes = RawArchive(dir / "big.zip", {{"big.txt", text, ZIP_FL_ENC_UTF_8, c.method}});
    SetDeclaredSize(bytes, c.claimed);
    std::string error;
    EXPECT_FALSE(bundles::ReadArchive(bytes, &error));
    EXPECT_NE(error.find("entry \"big.txt\" " + std::string(c.why)), std::string::npos) << error;
  }
}

TEST_F(ArchiveLimitsTest, OnlyStoredAndDeflatedEntriesAreRead) {
  if (!zip_compression_method_supported(ZIP_CM_BZIP2, 1)) GTEST_SKIP() << "libzip without bzip2";
  auto bytes = RawArchive(dir / "bz.zip", {{"a.txt", std::string(5000, 'z'), ZIP_FL_ENC_UTF_8, ZIP_CM_BZIP2}});
  std::string error;
  EXPECT_FALSE(bundles::ReadArchive(bytes, &error));
  EXPECT_NE(error.find("uses compression method 12"), std::string::npos) << error;
  auto plain = RawArchive(dir / "st.zip", {{"a.txt", "stored", ZIP_FL_ENC_UTF_8, ZIP_CM_STORE},
                                            {"b.txt", std::string(5000, 'd'), ZIP_FL_ENC_UTF_8, ZIP_CM_DEFLATE}});
  auto read = bundles::ReadArchive(plain, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ((*read)[1].data.size(), 5000u);
}

TEST_F(ArchiveLimitsTest, AnEntryThatEndsEarlySaysHowEarly) {
  // The deflated data ends after 4000 bytes; the headers claim 4100.
  auto bytes = RawArchive(dir / "short.zip", {{"short.txt", std::string(4000, 'a'), ZIP_FL_ENC_UTF_8, ZIP_CM_DEFLATE}});
  SetDeclaredSize(bytes, 4100);
  std::string error;
  EXPECT_FALSE(bundles::ReadArchive(bytes, &error));
  EXPECT_EQ(error.find("No error"), std::string::npos) << error;
  EXPECT_NE(error.find("corrupt entry \"short.txt\": "), std::string::npos) << error;
  EXPECT_NE(error.find("4000 of its 4100 bytes"), std::string::npos) << error;
}

TEST_F(ArchiveLimitsTest, AReadAskedToStopEndsRefused) {
  auto bytes = RawArchive(dir / "s.zip", {{"a.txt", "text"}});
  std::atomic<bool> stop{true};
  std::string error;
  EXPECT_FALSE(bundles::ReadArchive(bytes, &error, {}, &stop));
  EXPECT_EQ(error, "stopped");
  stop = false;
  EXPECT_TRUE(bundles::ReadArchive(bytes, &error, {}, &stop));
}

}  // namespace
