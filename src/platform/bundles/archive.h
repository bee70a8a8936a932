#pragma once
// Zip archives held in memory: reading every entry of one, checked, and
// writing one. An archive is outside input: a name that is absolute,
// climbs out ("..") or is otherwise unsafe (checked on the name's stored
// bytes), a name that differs from another only in case, an entry stored
// other than plain or deflated, an entry claiming more bytes than its
// compressed data can hold, a corrupt or truncated archive, a failed
// checksum or an archive past the limits is refused whole with an error
// text, never half read. Nothing is allocated for an entry before its
// declared size has passed these checks.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bundles {

struct ArchiveEntry {
  std::string name;  // relative path inside the archive, '/' separated
  std::vector<uint8_t> data;
};

struct ArchiveLimits {
  size_t maxEntries = 4096;
  uint64_t maxTotalBytes = 256ull << 20;  // uncompressed, all entries together
};

// A relative path of plain names: not empty, no leading '/', no '\\', no
// drive letter, no "." or ".." step, no empty step, no control character.
bool IsSafeEntryName(std::string_view name);

// Every file entry in archive order (folder entries are skipped); nullopt
// with *error set when the archive is refused. Safe on any thread; when
// `stop` turns true meanwhile the read ends early, refused ("stopped").
std::optional<std::vector<ArchiveEntry>> ReadArchive(std::span<const uint8_t> bytes, std::string* error,
                                                     const ArchiveLimits& limits = {},
                                                     const std::atomic<bool>* stop = nullptr);

// Writes the entries, sorted by name and with a fixed time stamp, so the
// same content always gives the same bytes (and the same hash).
bool WriteArchive(const std::filesystem::path& file, std::vector<ArchiveEntry> entries, std::string* error);

}  // namespace bundles
