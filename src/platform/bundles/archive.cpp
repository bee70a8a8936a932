// Zip archives through libzip.
#include "platform/bundles/archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>

#include "platform/bundles/path_steps.h"

namespace bundles {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Discarding closes without writing, which suits an archive opened only to be read.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string ZipErrorText(zip_error_t* err) {
  const char* s = zip_error_strerror(err);
  return s ? s : "unknown archive error";
}

// Changes ASCII letters only; the bytes of other UTF-8 characters stay as they are, so names
// differing in the case of an accented letter count as different.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Entries are read 1 MiB at a time, which is also how often the stop flag is looked at.
constexpr uint64_t kReadChunk = 1u << 20;
// Deflate cannot do better than about 1032 to 1.
constexpr uint64_t kMaxDeflateRatio = 1032;
// Room for very small entries: 10 compressed bytes may claim up to 10 * 1032 + 1024 = 11344.
constexpr uint64_t kDeflateSlack = 1024;

// Whether the entry's declared size fits its compressed data, checked
// before anything is allocated for it.
bool PlausibleSize(const zip_stat_t& st, size_t archiveBytes, std::string* why) {
  // Comes first because the ratio test below multiplies comp_size: bounded by the size of a buffer
  // in memory, the product stays within 64 bits.
  if (st.comp_size > archiveBytes) {
    *why = "claims more compressed bytes than the archive holds";
    return false;
  }
  if (st.comp_method == ZIP_CM_STORE) {
    if (st.size == st.comp_size) return true;
    *why = "is stored with a size that differs from its data";
    return false;
  }
  if (st.comp_method != ZIP_CM_DEFLATE) {
    *why = "uses compression method " + std::to_string(st.comp_method) + " (only stored and deflated are read)";
    return false;
  }
  if (st.size <= st.comp_size * kMaxDeflateRatio + kDeflateSlack) return true;
  *why = "claims " + std::to_string(st.size) + " bytes from " + std::to_string(st.comp_size) + " compressed bytes";
  return false;
}

}  // namespace

// Beyond the plain steps, this refuses absolute paths, a colon as second character, control
// characters and backslashes. Bytes are compared as unsigned, so those of UTF-8 characters, 0x80
// and up, pass the character test.
bool IsSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." on Windows
  return detail::AllStepsPlain(name, [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && c != '\\';
  });
}

// All or nothing: the first entry refused, or a stop, returns nullopt and drops the entries
// already read. Each entry goes through its name, duplicate, size and total checks before its data
// is allocated.
std::optional<std::vector<ArchiveEntry>> ReadArchive(std::span<const uint8_t> bytes, std::string* error,
                                                     const ArchiveLimits& limits, const std::atomic<bool>* stop) {
  if (bytes.empty()) {
    SetError(error, "empty archive");
    return std::nullopt;
  }
  zip_error_t err;
  zip_error_init(&err);
  // The 0 means libzip neither copies nor frees the buffer, so bytes must stay valid until za is
  // gone at the end of this function.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
  if (!src) {
    SetError(error, ZipErrorText(&err));
    zip_error_fini(&err);
    return std::nullopt;
  }
  std::unique_ptr<zip_t, ZipCloser> za(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err));
  if (!za) {
    // Opening takes over the source only when it succeeds; after a failure it is still ours to
    // free.
    zip_source_free(src);
    SetError(error, "not a readable archive: " + ZipErrorText(&err));
    zip_error_fini(&err);
    return std::nullopt;
  }
  zip_error_fini(&err);

  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
    SetError(error, "too many entries in the archive");
    return std::nullopt;
  }
  std::vector<ArchiveEntry> out;
  std::set<std::string> names;  // lower case: lookups ignore case
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t st;
    zip_stat_init(&st);
    // The stored bytes of the name: decoding (from CP437 when the entry is
    // not marked UTF-8) could turn a control byte into a printable one.
    if (zip_stat_index(za.get(), index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD) ||
        !st.name) {
      SetError(error, "unreadable archive entry");
      return std::nullopt;
    }
    const std::string raw = st.name;
    const char* decoded = zip_get_name(za.get(), index, ZIP_FL_ENC_GUESS);
    std::string name = decoded ? decoded : "";
    const bool folder = !raw.empty() && raw.back() == '/';
    auto withoutSlash = [folder](const std::string& s) {
      return folder && !s.empty() && s.back() == '/' ? s.substr(0, s.size() - 1) : s;
    };
    // Both forms must pass, the raw bytes and the decoded name that callers get. A folder's
    // closing slash is left out, so "Audio/" is checked as "Audio".
    if (!IsSafeEntryName(withoutSlash(raw)) || !IsSafeEntryName(withoutSlash(name))) {
      SetError(error, "unsafe entry name \"" + raw + "\"");
      return std::nullopt;
    }
    // Folders give no entry and do not count as duplicates, but a bad folder name has already
    // refused the archive.
    if (folder) continue;
    if (!names.insert(Lower(name)).second) {
      SetError(error, "duplicate entry \"" + name + "\"");
      return std::nullopt;
    }
    std::string why;
    if (!PlausibleSize(st, bytes.size(), &why)) {
      SetError(error, "entry \"" + name + "\" " + why);
      return std::nullopt;
    }
    // Subtracting keeps a huge declared size from wrapping the sum. total never passes the limit,
    // so the difference cannot go below zero: with a limit of 100 and 90 used, a size of 11 is
    // refused.
    if (st.size > limits.maxTotalBytes - total) {
      SetError(error, "archive content larger than the limit");
      return std::nullopt;
    }
    total += st.size;
    std::unique_ptr<zip_file_t, FileCloser> f(zip_fopen_index(za.get(), index, 0));
    if (!f) {
      SetError(error, "cannot open entry \"" + name + "\": " + std::string(zip_strerror(za.get())));
      return std::nullopt;
    }
    ArchiveEntry entry{name, {}};
    entry.data.reserve(static_cast<size_t>(st.size));
    uint64_t got = 0;
    zip_int64_t n = 0;
    // An entry of 2.5 MiB takes at least three rounds. An empty one takes none and goes straight
    // to the end check.
    while (got < st.size) {
      if (stop && stop->load(std::memory_order_relaxed)) {
        SetError(error, "stopped");
        return std::nullopt;
      }
      const uint64_t want = std::min<uint64_t>(kReadChunk, st.size - got);
      entry.data.resize(static_cast<size_t>(got + want));
      n = zip_fread(f.get(), entry.data.data() + got, want);
      if (n <= 0) break;
      got += static_cast<uint64_t>(n);
      // A read may return less than asked; cutting back to got keeps unread filler bytes out of
      // the data.
      entry.data.resize(static_cast<size_t>(got));
    }
    // One more read must find the end: an entry longer than it claims, or a
    // failed checksum (reported at the end), is refused.
    uint8_t extra = 0;
    const zip_int64_t tail = got == st.size ? zip_fread(f.get(), &extra, 1) : 0;
    if (got != st.size || tail != 0) {
      std::string what;
      // A negative n is a failure while reading the data, a negative tail one found at its end,
      // such as a wrong checksum. In both cases libzip has the text.
      if (n < 0 || tail < 0)
        what = zip_file_strerror(f.get());
      else if (got != st.size)
        what = "it ends after " + std::to_string(got) + " of its " + std::to_string(st.size) + " bytes";
      else
        what = "it holds more than its " + std::to_string(st.size) + " bytes";
      SetError(error, "corrupt entry \"" + name + "\": " + what);
      return std::nullopt;
    }
    out.push_back(std::move(entry));
  }
  return out;
}

// Sorting by name makes the order in the file independent of the order given. entries is taken by
// value and must live until zip_close, since the sources added below only point into its data.
bool WriteArchive(const std::filesystem::path& file, std::vector<ArchiveEntry> entries, std::string* error) {
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  std::set<std::string> names;  // what the reader would take for one name
  for (size_t i = 0; i < entries.size(); ++i) {
    // All names are checked before the file is opened, so a bad one leaves an existing file
    // untouched.
    if (!IsSafeEntryName(entries[i].name) || !names.insert(Lower(entries[i].name)).second) {
      SetError(error, "bad entry name \"" + entries[i].name + "\"");
      return false;
    }
  }
  int code = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    SetError(error, "cannot create " + file.string() + ": " + ZipErrorText(&err));
    zip_error_fini(&err);
    return false;
  }
  constexpr time_t kFixedTime = 1704067200;  // 2024-01-01: stable bytes
  for (const ArchiveEntry& e : entries) {
    zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    zip_int64_t index = src ? zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful zip_file_add takes over the source; after a failure it must be freed here.
      if (src) zip_source_free(src);
      SetError(error, "cannot add \"" + e.name + "\": " + std::string(zip_strerror(za)));
      zip_discard(za);
      return false;
    }
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  // The file is written here, not in the loop above, so a full disk shows up at this point. A
  // failed close leaves za open, hence the discard.
  if (zip_close(za) != 0) {
    SetError(error, "cannot write " + file.string() + ": " + std::string(zip_strerror(za)));
    zip_discard(za);
    return false;
  }
  return true;
}

}  // namespace bundles
