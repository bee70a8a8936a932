// Bundle reference counts against a model of the rules, over seeded random
// sequences of synchronous and asynchronous loads, unloads, downloads that
// fail and bundle files that go missing, come back or are damaged.
//
// The model: every load of a bundle takes at most one reference on the
// bundle and on each of its dependencies (the manifest's, direct and
// indirect): one that is loaded, one read from its file (synchronous load),
// or one awaited from a download (asynchronous load). A download's waiting
// loads all get their reference when it succeeds and none when it fails. A
// synchronous load whose own bundle cannot be read takes nothing at all.
// An unload ends one load: on each bundle the loads of that owner then hold
// at most as many references as loads remain, an awaited one going first.
// A bundle is loaded while it has references; it is returned as loaded
// when, besides, the dependencies of its loads (if it has any) are loaded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "framework/assets/bundle_fixture.h"

namespace {

using testsupport::BundleFixture;

const std::map<std::string, std::vector<std::string>> kGraph = {
    {"a.ab", {"b.ab", "c.ab"}}, {"b.ab", {"c.ab"}}, {"c.ab", {}},
    {"d.ab", {"c.ab", "e.ab"}}, {"e.ab", {}},       {"f.ab", {"a.ab"}},
};

enum class File { Ok, Missing, Damaged };

struct Model {
  std::map<std::string, std::vector<std::string>> deps;  // direct and indirect
  std::map<std::string, File> file;
  std::map<std::string, int> loads;
  std::map<std::string, std::map<std::string, int>> held, waiting;  // owner -> bundle -> count
  std::map<std::string, bool> downloading;                           // bundle -> will succeed

  Model() {
    for (const auto& [name, direct] : kGraph) {
      deps[name];
      std::set<std::string> seen{name};
      std::function<void(const std::string&)> walk = [&](const std::string& n) {
        for (const std::string& d : kGraph.at(n))
          if (seen.insert(d).second) {
            deps[name].push_back(d);
            walk(d);
          }
      };
      walk(name);
      file[name] = File::Ok;
    }
  }
  std::vector<std::string> Touched(const std::string& owner) const {
    std::vector<std::string> out{owner};
    out.insert(out.end(), deps.at(owner).begin(), deps.at(owner).end());
    return out;
  }
  int Count(const std::string& bundle) const {
    int n = 0;
    for (const auto& [owner, m] : held)
      if (auto it = m.find(bundle); it != m.end()) n += it->second;
    return n;
  }
  bool Loaded(const std::string& b) const { return Count(b) > 0; }
  bool Ready(const std::string& b) const {
    if (!Loaded(b)) return false;
    if (loads.count(b) && loads.at(b) > 0)
      for (const std::string& d : deps.at(b))
        if (!Loaded(d)) return false;
    return true;
  }

  bool SyncLoad(const std::string& owner) {
    if (!Loaded(owner) && file[owner] != File::Ok) return false;
    std::vector<bool> takes;
    for (const std::string& b : Touched(owner)) takes.push_back(Loaded(b) || file[b] == File::Ok);
    ++loads[owner];
    std::vector<std::string> touched = Touched(owner);
    for (size_t i = 0; i < touched.size(); ++i)
      if (takes[i]) ++held[owner][touched[i]];
    return true;
  }
  void AsyncLoad(const std::string& owner) {
    ++loads[owner];
    for (const std::string& b : Touched(owner)) {
      if (Loaded(b)) {
        ++held[owner][b];
        continue;
      }
      if (!downloading.count(b)) downloading[b] = file[b] == File::Ok;
      ++waiting[owner][b];
    }
  }
  void Unload(const std::string& owner) {
    if (loads[owner] == 0) return;
    const int left = --loads[owner];
    for (const std::string& b : Touched(owner)) {
      int& h = held[owner][b];
      int& w = waiting[owner][b];
      if (h + w <= left) continue;
      if (w > 0)
        --w;
      else
        --h;
    }
  }
  void DownloadsEnd() {
    for (const auto& [b, ok] : downloading)
      for (auto& [owner, m] : waiting) {
        if (ok) held[owner][b] += m[b];
        m[b] = 0;
      }
    downloading.clear();
  }
};

class BundleRefCountModelTest : public BundleFixture {
 protected:
  void SetUp() override {
    BundleFixture::SetUp();
    UseBundles(kGraph);
    for (const auto& [name, deps] : kGraph) good_[name] = ReadBytes(bundleDir() / name);
  }

  void SetFile(const std::string& b, File f) {
    const auto path = bundleDir() / b;
    std::filesystem::remove(path);
    if (f == File::Missing) return;
    std::vector<uint8_t> bytes = good_[b];
    if (f == File::Damaged) bytes[bytes.size() / 2] ^= 0x10;
    WriteBytes(path, bytes);
  }

  // Frames until no download is in flight; then one more, so that every
  // operation sees how its downloads ended.
  void Settle() {
    ASSERT_TRUE(RunFramesUntil([&] {
      for (const auto& [b, deps] : kGraph)
        if (Bundles().IsDownloading(b)) return false;
      return true;
    }));
    clock.Step();
  }

  // Empty when the manager agrees with the model.
  std::string Compare(const Model& m) {
    std::ostringstream out;
    for (const auto& [b, deps] : kGraph) {
      if (Bundles().RefCount(b) != m.Count(b))
        out << b << ": " << Bundles().RefCount(b) << " references, the model " << m.Count(b) << "; ";
      if (Bundles().IsAssetBundleDownloaded(b) != m.Loaded(b)) out << b << ": loaded differs; ";
      if (Bundles().IsDownloading(b) != (m.downloading.count(b) != 0)) out << b << ": downloading differs; ";
      if ((Bundles().GetLoadedAssetBundle(b) != nullptr) != m.Ready(b)) out << b << ": ready differs; ";
    }
    return out.str();
  }

  std::map<std::string, std::vector<uint8_t>> good_;
};

TEST_F(BundleRefCountModelTest, RandomSequencesKeepTheModelsCountsAndEndEmpty) {
  testsupport::QuietLog quiet;
  std::vector<std::string> names;
  for (const auto& [b, deps] : kGraph) names.push_back(b);
  constexpr int kSequences = 300;
  constexpr int kSteps = 30;
  for (int seq = 0; seq < kSequences; ++seq) {
    const unsigned seed = 2700 + static_cast<unsigned>(seq);
    std::mt19937 random(seed);
    engine::Engine::Reset();
    tween::Install();
    for (const std::string& b : names) SetFile(b, File::Ok);
    Model model;
    std::vector<std::shared_ptr<Tavel::AssetBundleLoadOperation>> ops;
    std::string trace = "seed " + std::to_string(seed) + ":";
    auto check = [&](const std::string& what) {
      trace += " " + what;
      const std::string diff = Compare(model);
      if (!diff.empty()) ADD_FAILURE() << trace << "\n  " << diff;
      return diff.empty();
    };
    bool agree = true;
    for (int step = 0; step < kSteps && agree; ++step) {
      const std::string& b = names[random() % names.size()];
      switch (random() % 10) {
        case 0:
        case 1: {
          const bool ok = Bundles().LoadAssetBundle(b) != nullptr;
          if (ok != model.SyncLoad(b)) ADD_FAILURE() << trace << " sync " << b << ": loaded " << ok;
          agree = check("sync " + b);
          break;
        }
        case 2:
        case 3:
        case 4:
          ops.push_back(Bundles().LoadAssetAsync(b, "x.txt"));
          model.AsyncLoad(b);
          agree = check("async " + b);
          break;
        case 5:
        case 6:
          if (model.loads[b] == 0) break;  // an unload of nothing is tested elsewhere
          Bundles().UnloadAssetBundle(b);
          model.Unload(b);
          agree = check("unload " + b);
          break;
        case 7:
        case 8:
          Settle();
          model.DownloadsEnd();
          agree = check("frames");
          break;
        case 9: {
          if (!model.downloading.empty()) break;  // files change only between downloads
          const File f = static_cast<File>(random() % 3);
          SetFile(b, f);
          model.file[b] = f;
          trace += " file " + b + "=" + std::to_string(static_cast<int>(f));
          break;
        }
      }
    }
    if (!agree) continue;
    // Balanced: every load ends, and nothing may be left.
    Settle();
    model.DownloadsEnd();
    for (const std::string& b : names)
      while (model.loads[b] > 0) {
        Bundles().UnloadAssetBundle(b);
        model.Unload(b);
      }
    if (!check("all unloaded")) continue;
    for (const std::string& b : names) {
      EXPECT_EQ(Bundles().RefCount(b), 0) << trace << " " << b;
      EXPECT_EQ(Bundles().Records().Loads(b), 0) << trace << " " << b;
    }
    for (const auto& op : ops) EXPECT_TRUE(op->IsDone()) << trace;
    EXPECT_EQ(Bundles().InProgressCount(), 0u) << trace;
  }
}

}  // namespace
