#pragma once
// Finds game code that reaches SDL, SQLite or JNI headers. Only the platform
// modules (src/platform/) and the app (src/app/) may include them; every
// other file under the source root must not, directly or through one of our
// own headers.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct Include {
  int line = 0;         // 1-based
  std::string header;   // as written between the quotes or brackets
};

// The #include (and #include_next) lines of a file's text.
std::vector<Include> ParseIncludes(std::string_view text);

// The file under `root` (canonical) that an include in `from` names, from
// the root or beside the including file; empty when it is not one of ours.
std::filesystem::path ResolveInclude(const std::filesystem::path& root, const std::filesystem::path& from,
                                     const std::string& header);

// A file's whole text ("" when it cannot be read).
std::string ReadSource(const std::filesystem::path& file);

// Every C/C++ source and header under root, sorted.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& root);

// SDL (and its add-ons), SQLite and JNI/JVM headers.
bool IsPlatformOnlyHeader(std::string_view header);

struct Violation {
  std::string file;              // relative to the source root, '/'-separated
  int line = 0;                  // of the include in `file` that leads there
  std::string header;            // the SDL/SQLite/JNI header reached
  std::vector<std::string> via;  // our own headers in between, outermost first
};

struct ScanResult {
  int filesScanned = 0;
  std::vector<Violation> violations;      // outside platform/ and app/
  std::vector<Violation> allowedDirect;   // direct includes in platform/ and app/
};

// Scans every C/C++ source and header under srcRoot. An include that names
// a file under srcRoot (from srcRoot or beside the including file) is ours
// and is followed; any other is checked by its name.
ScanResult Scan(const std::filesystem::path& srcRoot);

// "game/x.cpp:3 includes <SDL.h>" (with " via a.h -> b.h" when indirect).
std::string Describe(const Violation& v);

}  // namespace layering
