// Bundle costs on the main thread: the frames while a 50 MB bundle
// downloads (from a file address and from a local HTTP server) and while
// an endless body runs into the size limit, against the old way of hashing
// and reading the whole bundle in the frame that finished the download;
// and the dependency walk of a dense manifest, against a walk over a set of
// names. Figures only: the longest frame and the frame count are counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "framework/assets/asset_bundle_manager.h"
#include "platform/bundles/archive.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/manifest.h"
#include "platform/bundles/sha256.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "support/http_server.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<uint8_t> ReadBytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A game folder with "big.ab": 50 MB in 25 entries, half of them noise
// (stored: it does not deflate), half text (deflated about 5 to 1).
class BigBundle {
 public:
  BigBundle() {
    engine::Log::SetStderrEnabled(false);
    fs::create_directories(dir_ / "game" / "assets");
    folder_ = dir_ / "game" / "AssetBundles";
    fs::create_directories(folder_);
    std::mt19937 random(27);
    std::vector<bundles::ArchiveEntry> entries;
    const char* words[] = {"bingo ", "ball ", "card ", "daub ", "prize ", "coin ", "lucky ", "row "};
    for (int i = 0; i < 25; ++i) {
      std::vector<uint8_t> data;
      data.reserve(2u << 20);
      while (data.size() < (2u << 20)) {
        if (i % 2 == 0) {
          data.push_back(static_cast<uint8_t>(random()));
        } else {
          const char* w = words[random() % 8];
          data.insert(data.end(), w, w + std::char_traits<char>::length(w));
        }
      }
      data.resize(2u << 20);
      entries.push_back({"e" + std::to_string(i) + ".txt", std::move(data)});
    }
    bundles::WriteArchive(folder_ / "big.ab", entries, nullptr);
    bytes_ = ReadBytes(folder_ / "big.ab");
    bundles::Manifest m;
    m.Add("big.ab", bundles::Sha256Hex(bytes_), {});
    const std::string json = m.ToJson();
    bundles::WriteArchive(folder_ / "Windows",
                          {{"AssetBundleManifest", std::vector<uint8_t>(json.begin(), json.end())}}, nullptr);
  }
  void Install() const { engine::Paths::SetAssetsDir(dir_ / "game" / "assets"); }
  const fs::path& folder() const { return folder_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  testsupport::TempDataDir dir_;
  fs::path folder_;
  std::vector<uint8_t> bytes_;
};

const BigBundle& Big() {
  static BigBundle big;
  return big;
}

struct Frames {
  double longestMs = 0;
  int count = 0;
};

// Frames of 1/60 s until done(), each timed; between frames the thread
// sleeps a millisecond as it would waiting for the display.
Frames RunFrames(const std::function<bool()>& done) {
  Frames f;
  while (!done() && f.count < 100000) {
    const auto start = Clock::now();
    engine::Engine::Step(1.0 / 60);
    f.longestMs = std::max(f.longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ++f.count;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return f;
}

void Report(benchmark::State& state, const Frames& worst, int frames) {
  state.counters["longest_frame_ms"] = worst.longestMs;
  state.counters["frames"] = frames;
}

void DownloadBig(benchmark::State& state, const std::string& base) {
  Frames worst;
  int frames = 0;
  Big();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    Big().Install();
    state.ResumeTiming();
    auto* abm = Tavel::AssetBundleManager::Instance();
    if (!base.empty()) abm->SetBaseDownloadingURL(base);
    auto op = abm->LoadAssetAsync("big.ab", "e1.txt");
    Frames f = RunFrames([&] { return op->IsDone(); });
    if (!op->GetAsset()) state.SkipWithError("the bundle did not load");
    abm->UnloadAssetBundle("big.ab");
    worst.longestMs = std::max(worst.longestMs, f.longestMs);
    frames = f.count;
  }
  Report(state, worst, frames);
  engine::Engine::Reset();
}

void BM_FramesWhileA50MBBundleDownloadsFromAFileAddress(benchmark::State& state) { DownloadBig(state, ""); }
BENCHMARK(BM_FramesWhileA50MBBundleDownloadsFromAFileAddress)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FramesWhileA50MBBundleDownloadsFromALocalServer(benchmark::State& state) {
  testsupport::LocalHttpServer server(Big().folder());
  if (!server.running()) {
    state.SkipWithError("no local server (python3)");
    return;
  }
  DownloadBig(state, server.url());
}
BENCHMARK(BM_FramesWhileA50MBBundleDownloadsFromALocalServer)->Iterations(3)->Unit(benchmark::kMillisecond);

// The work the frame that finished a download used to do with it.
void BM_OldWayHashAndReadA50MBBundleInOneFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    const std::string hash = bundles::Sha256Hex(Big().bytes());
    auto bundle = bundles::AssetBundle::FromBytes("big.ab", Big().bytes(), &error);
    benchmark::DoNotOptimize(hash);
    benchmark::DoNotOptimize(bundle);
  }
}
BENCHMARK(BM_OldWayHashAndReadA50MBBundleInOneFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FramesWhileAnEndlessBodyRunsIntoTheSizeLimit(benchmark::State& state) {
  testsupport::TempDataDir empty;
  testsupport::LocalHttpServer server(empty.path());
  if (!server.running()) {
    state.SkipWithError("no local server (python3)");
    return;
  }
  Frames worst;
  int frames = 0;
  for (auto _ : state) {
    engine::Engine::Reset();
    auto d = bundles::Download::Start(server.endlessUrl());  // the default 256 MiB limit
    Frames f = RunFrames([&] { return d->Poll(); });
    if (d->error().find("larger than") == std::string::npos) state.SkipWithError("the body was not cut");
    worst.longestMs = std::max(worst.longestMs, f.longestMs);
    frames = f.count;
  }
  Report(state, worst, frames);
  engine::Engine::Reset();
}
BENCHMARK(BM_FramesWhileAnEndlessBodyRunsIntoTheSizeLimit)->Iterations(2)->Unit(benchmark::kMillisecond);

// 3,000 bundles, each depending on every later one: 4.5 million edges.
const bundles::Manifest& Dense() {
  static const bundles::Manifest m = [] {
    bundles::Manifest out;
    constexpr int kCount = 3000;
    auto name = [](int i) { return "bundle" + std::to_string(i) + ".ab"; };
    for (int i = 0; i < kCount; ++i) {
      std::vector<std::string> deps;
      for (int j = i + 1; j < kCount; ++j) deps.push_back(name(j));
      out.Add(name(i), std::string(64, 'a'), std::move(deps));
    }
    return out;
  }();
  return m;
}

// The first walk of a manifest numbers its bundles and edges, once for all.
void BM_DenseManifestFirstWalk(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    bundles::Manifest fresh = Dense();  // a copy keeps no walks
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.GetAllDependencies("bundle0.ab"));
  }
}
BENCHMARK(BM_DenseManifestFirstWalk)->Iterations(5)->Unit(benchmark::kMillisecond);

// Each other bundle's first walk then follows numbers only.
void BM_DenseManifestFirstWalkOfAnotherBundle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    bundles::Manifest fresh = Dense();
    fresh.GetAllDependencies("bundle2999.ab");  // numbers the manifest
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.GetAllDependencies("bundle0.ab"));
  }
}
BENCHMARK(BM_DenseManifestFirstWalkOfAnotherBundle)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DenseManifestKeptWalk(benchmark::State& state) {
  const bundles::Manifest& m = Dense();
  m.GetAllDependencies("bundle0.ab");
  for (auto _ : state) benchmark::DoNotOptimize(m.GetAllDependencies("bundle0.ab"));
}
BENCHMARK(BM_DenseManifestKeptWalk)->Unit(benchmark::kMillisecond);

// The walk as it was: every edge looked up in a set of names.
void BM_DenseManifestWalkOverASetOfNames(benchmark::State& state) {
  const bundles::Manifest& m = Dense();
  std::map<std::string, std::vector<std::string>> direct;
  for (const std::string& n : m.GetAllAssetBundles()) direct[n] = m.GetDirectDependencies(n);
  for (auto _ : state) {
    std::vector<std::string> out;
    std::set<std::string> seen{"bundle0.ab"};
    std::vector<std::pair<std::string, size_t>> stack{{"bundle0.ab", 0}};
    while (!stack.empty()) {
      auto& [current, next] = stack.back();
      const auto& deps = direct[current];
      if (next >= deps.size()) {
        stack.pop_back();
        continue;
      }
      const std::string dep = deps[next++];
      if (!seen.insert(dep).second) continue;
      out.push_back(dep);
      stack.emplace_back(dep, 0);
    }
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_DenseManifestWalkOverASetOfNames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
