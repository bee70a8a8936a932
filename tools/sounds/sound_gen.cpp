// Writes the game's sound clips as Ogg Vorbis files into the Audio folder
// given on the command line, each clip once, and the list of game names
// that reuse a clip. Everything is synthesised; output is deterministic, so
// rebuilds give the same bytes.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

#include "catalog.h"
#include "ogg_writer.h"

namespace {

namespace fs = std::filesystem;

// Near-transparent for these clean synthetic tones, about 70 kbit/s mono.
constexpr float kQuality = 0.5f;

// A stable serial per clip (FNV-1a of its name), so the bytes never change
// from one build to the next.
uint32_t SerialOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

bool WriteAliases(const fs::path& dir, const sounds::Catalog& catalog) {
  const fs::path file = dir / sounds::kAliasFile;
  fs::path tmp = file;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const auto& a : catalog.aliases) out << a.name << '\t' << a.clip << '\n';
    out.close();
    if (out.fail()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  return !ec;
}

// Clips of an earlier build that this one no longer makes (the old WAV
// files among them) would still be found by name: take them away.
void RemoveStale(const fs::path& dir, const std::set<fs::path>& written) {
  std::error_code ec;
  std::set<fs::path> stale;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    const auto ext = p.extension();
    if (it->is_regular_file(ec) && (ext == ".wav" || ext == ".ogg" || ext == ".part") && !written.count(p))
      stale.insert(p);
  }
  for (const auto& p : stale) fs::remove(p, ec);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s AUDIO_DIR\n", argv[0]);
    return 2;
  }
  const fs::path dir = argv[1];
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return 1;
  }
  const sounds::Catalog& catalog = sounds::TheCatalog();
  std::set<fs::path> written;
  for (const auto& clip : catalog.clips) {
    const fs::path file = dir / (clip.name + ".ogg");
    fs::create_directories(file.parent_path(), ec);
    if (ec || !synth::WriteOgg(file, clip.make(), {.quality = kQuality, .serial = SerialOf(clip.name)})) return 1;
    written.insert(file);
  }
  RemoveStale(dir, written);
  // Last, so that a finished index means a finished run.
  if (!WriteAliases(dir, catalog)) {
    std::fprintf(stderr, "cannot write %s\n", (dir / sounds::kAliasFile).string().c_str());
    return 1;
  }
  return 0;
}
