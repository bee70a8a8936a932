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

}  // namespace

bool IsSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." on Windows
  return detail::AllStepsPlain(name, [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && c != '\\';
  });
}

std::optional<std::vector<ArchiveEntry>> ReadArchive(std::span<const uint8_t> bytes, std::string* error,
                                                     const ArchiveLimits& limits) {
  if (bytes.empty()) {
    SetError(error, "empty archive");
    return std::nullopt;
  }
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
  if (!src) {
    SetError(error, ZipErrorText(&err));
    zip_error_fini(&err);
    return std::nullopt;
  }
  std::unique_ptr<zip_t, ZipCloser> za(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err));
  if (!za) {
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
  std::set<std::string> names;
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE) || !st.name) {
      SetError(error, "unreadable archive entry");
      return std::nullopt;
    }
    std::string name = st.name;
    const bool folder = !name.empty() && name.back() == '/';
    std::string checked = folder ? name.substr(0, name.size() - 1) : name;
    if (!IsSafeEntryName(checked)) {
      SetError(error, "unsafe entry name \"" + name + "\"");
      return std::nullopt;
    }
    if (folder) continue;
    if (!names.insert(name).second) {
      SetError(error, "duplicate entry \"" + name + "\"");
      return std::nullopt;
    }
    if (st.size > limits.maxTotalBytes - total) {
      SetError(error, "archive content larger than the limit");
      return std::nullopt;
    }
    total += st.size;
    std::unique_ptr<zip_file_t, FileCloser> f(zip_fopen_index(za.get(), static_cast<zip_uint64_t>(i), 0));
    if (!f) {
      SetError(error, "cannot open entry \"" + name + "\": " + std::string(zip_strerror(za.get())));
      return std::nullopt;
    }
    ArchiveEntry entry{name, std::vector<uint8_t>(static_cast<size_t>(st.size))};
    uint64_t got = 0;
    while (got < st.size) {
      zip_int64_t n = zip_fread(f.get(), entry.data.data() + got, st.size - got);
      if (n <= 0) break;
      got += static_cast<uint64_t>(n);
    }
    // One more read must find the end: an entry longer than it claims, or a
    // failed checksum (reported at the end), is refused.
    uint8_t extra = 0;
    const zip_int64_t tail = got == st.size ? zip_fread(f.get(), &extra, 1) : -1;
    if (got != st.size || tail != 0) {
      SetError(error, "corrupt entry \"" + name + "\": " + std::string(zip_file_strerror(f.get())));
      return std::nullopt;
    }
    out.push_back(std::move(entry));
  }
  return out;
}

bool WriteArchive(const std::filesystem::path& file, std::vector<ArchiveEntry> entries, std::string* error) {
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!IsSafeEntryName(entries[i].name) || (i > 0 && entries[i].name == entries[i - 1].name)) {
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
      if (src) zip_source_free(src);
      SetError(error, "cannot add \"" + e.name + "\": " + std::string(zip_strerror(za)));
      zip_discard(za);
      return false;
    }
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  if (zip_close(za) != 0) {
    SetError(error, "cannot write " + file.string() + ": " + std::string(zip_strerror(za)));
    zip_discard(za);
    return false;
  }
  return true;
}

}  // namespace bundles
