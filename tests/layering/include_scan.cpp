/*
 * Scans a source tree for includes of library headers that are reserved for platform/ and app/.
 * Scan walks the files in path order: in those two folders it lists the direct uses, and from any
 * other file it follows our own headers until a reserved one turns up. ParseIncludes works on
 * plain text, without a preprocessor, and ResolveInclude decides whether a name is a file of ours
 * to follow or a library header to judge by name. Parsed files are kept for the length of one
 * scan, since many files reach the same headers.
 */
#include "layering/include_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace layering {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsSourceFile(const fs::path& p) {
  static const std::set<std::string> kExts = {".h",   ".hh",  ".hpp", ".hxx", ".inl", ".ipp",
                                              ".tpp", ".c",   ".cc",  ".cpp", ".cxx"};
  return kExts.count(Lower(p.extension().string())) > 0;
}

// platform/ and app/ are the floors allowed to hold these includes.
bool IsAllowedFile(const std::string& rel) {
  // The slash is part of the match, so a folder that merely begins with "app" is not let through.
  return rel.rfind("platform/", 0) == 0 || rel.rfind("app/", 0) == 0;
}

class Scanner {
 public:
  // Made canonical to match the paths ResolveInclude returns, so that one file has one spelling as
  // a key in edges_ and in `seen`.
  explicit Scanner(fs::path root) : root_(fs::weakly_canonical(std::move(root))) {}

  ScanResult Run() {
    ScanResult result;
    for (const fs::path& f : SourceFiles(root_)) {
      ++result.filesScanned;
      const std::string rel = Rel(f);
      // Allowed files are not followed further for their own sake, though a walk from another
      // floor does pass through them.
      if (IsAllowedFile(rel)) {
        for (const Edge& e : Edges(f))
          if (!e.ours && IsPlatformOnlyHeader(e.inc.header))
            result.allowedDirect.push_back({rel, e.inc.line, e.inc.header, {}});
        continue;
      }
      // At most one violation per file: the first that the walk meets.
      if (auto v = Reach(f)) result.violations.push_back(*v);
    }
    return result;
  }

 private:
  std::string Rel(const fs::path& p) const { return fs::relative(p, root_).generic_string(); }

  // The file under the root that an include names, if it is one of ours.
  std::optional<fs::path> Resolve(const fs::path& from, const std::string& header) const {
    fs::path p = ResolveInclude(root_, from, header);
    if (p.empty()) return std::nullopt;
    return p;
  }

  // One file's includes, each with the file of ours it names (if any).
  struct Edge {
    Include inc;
    std::optional<fs::path> ours;
  };
  // The reference stays good while Reach recurses and adds more files, because a std::map does not
  // move its elements. A container that relocates them would break the loop in Reach.
  const std::vector<Edge>& Edges(const fs::path& file) {
    auto [it, fresh] = edges_.try_emplace(file.string());
    if (fresh)
      for (Include& inc : ParseIncludes(ReadSource(file))) {
        // Resolved before `inc` is moved from, as it needs the header name.
        auto ours = Resolve(file, inc.header);
        it->second.push_back({std::move(inc), std::move(ours)});
      }
    return it->second;
  }

  // The first forbidden header a file reaches, depth first in include
  // order, with the line of the include that leads there.
  std::optional<Violation> Reach(const fs::path& file) {
    // A new set for each starting file. Sharing one between files would hide a violation from
    // every file after the first to reach the same header.
    std::set<std::string> seen;
    return Reach(file, seen);
  }
  std::optional<Violation> Reach(const fs::path& file, std::set<std::string>& seen) {
    // Skipping a file seen before loses nothing: it is either still being walked or has already
    // come up empty, as a hit would have ended the walk.
    if (!seen.insert(file.string()).second) return std::nullopt;  // a cycle, or reached before
    for (const Edge& e : Edges(file)) {
      if (!e.ours) {
        if (IsPlatformOnlyHeader(e.inc.header)) return Violation{Rel(file), e.inc.line, e.inc.header, {}};
        continue;
      }
      if (auto deeper = Reach(*e.ours, seen)) {
        // Built from the inside out: the file and line are those of this step, the header is the
        // one found at the far end, and via puts this step's header before the deeper ones. For
        // a.h -> b.h -> <jni.h>, a file that includes a.h gets via {a.h, b.h}.
        Violation v{Rel(file), e.inc.line, deeper->header, {Rel(*e.ours)}};
        v.via.insert(v.via.end(), deeper->via.begin(), deeper->via.end());
        return v;
      }
    }
    return std::nullopt;
  }

  fs::path root_;
  std::map<std::string, std::vector<Edge>> edges_;
};

}  // namespace

fs::path ResolveInclude(const fs::path& root, const fs::path& from, const std::string& header) {
  // The root is tried first, then the includer's folder, so a name found in both means the one
  // under the root. Quotes and angle brackets are treated alike.
  for (const fs::path& base : {root, from.parent_path()}) {
    std::error_code ec;
    fs::path candidate = fs::weakly_canonical(base / header, ec);
    if (ec || !fs::is_regular_file(candidate, ec)) continue;
    std::string rel = fs::relative(candidate, root, ec).generic_string();
    // A relative path that starts with ".." has left the root, so the file is not ours.
    if (!ec && !rel.empty() && rel.rfind("..", 0) != 0) return candidate;
  }
  return {};
}

std::string ReadSource(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  // A file that cannot be opened yields empty text, and so no includes.
  ss << in.rdbuf();
  return ss.str();
}

std::vector<fs::path> SourceFiles(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code ec;
  // An error ends the walk without throwing; a root that does not exist gives an empty list.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && IsSourceFile(it->path())) files.push_back(it->path());
  // Directory order is unspecified, so sorting is what makes reports come out the same on each
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Include> ParseIncludes(std::string_view text) {
  std::vector<Include> out;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++lineNo;
    pos = end + 1;
    size_t i = line.find_first_not_of(" \t");
    // The text is not preprocessed: an include counts in whichever #if branch it stands. One
    // behind // is skipped, as its line does not start with #.
    if (i == std::string_view::npos || line[i] != '#') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos) continue;
    std::string_view rest = line.substr(i);
    size_t word = 0;
    // The longer word must be tried first, since "include" is a prefix of it too. Otherwise
    // "_next" would be left in front of the name and the line dropped.
    if (rest.rfind("include_next", 0) == 0)
      word = 12;
    else if (rest.rfind("include", 0) == 0)
      word = 7;
    else
      continue;
    rest = rest.substr(word);
    size_t open = rest.find_first_not_of(" \t");
    if (open == std::string_view::npos) continue;
    char close = rest[open] == '<' ? '>' : rest[open] == '"' ? '"' : 0;
    if (!close) continue;  // a macro; nothing to check
    // Starts after the opening mark, because a quote would otherwise match itself.
    size_t shut = rest.find(close, open + 1);
    if (shut == std::string_view::npos) continue;
    out.push_back({lineNo, std::string(rest.substr(open + 1, shut - open - 1))});
  }
  return out;
}

bool IsPlatformOnlyHeader(std::string_view header) {
  const std::string h = Lower(header);
  const size_t slash = h.find_last_of('/');
  const std::string name = slash == std::string::npos ? h : h.substr(slash + 1);
  const std::string dir = slash == std::string::npos ? "" : h.substr(0, slash);
  auto startsWith = [](const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; };
  // SDL and its add-ons: SDL.h, SDL_mixer.h, SDL2/SDL_ttf.h, ...
  if (startsWith(dir, "sdl2") || startsWith(name, "sdl.") || startsWith(name, "sdl_")) return true;
  if (startsWith(name, "sqlite3")) return true;
  // The bundle module's archive, download and hash libraries.
  if (name == "zip.h" || name == "zipconf.h" || dir == "curl" || dir == "openssl") return true;
  // The JVM's native interface and its companions.
  if (startsWith(name, "jni.") || startsWith(name, "jni_md.") || startsWith(name, "jvmti") ||
      startsWith(name, "jawt"))
    return true;
  return false;
}

ScanResult Scan(const std::filesystem::path& srcRoot) { return Scanner(srcRoot).Run(); }

// Angle brackets are printed even where the source used quotes, as Violation carries just the
// name.
std::string Describe(const Violation& v) {
  std::string s = v.file + ":" + std::to_string(v.line) + " includes <" + v.header + ">";
  if (!v.via.empty()) {
    s += " via ";
    for (size_t i = 0; i < v.via.size(); ++i) s += (i ? " -> " : "") + v.via[i];
  }
  return s;
}

}  // namespace layering
