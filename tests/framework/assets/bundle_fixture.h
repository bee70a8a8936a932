#pragma once
// A game folder in a temporary place: an empty asset folder and, beside it,
// "AssetBundles" holding a copy of the test bundles packed by the build.
// The framework's singletons start fresh; frames run on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/object_manager.h"
#include "framework/assets/resource_manager.h"
#include "framework/canvas/ui_manager.h"
#include "platform/bundles/archive.h"
#include "platform/bundles/manifest.h"
#include "platform/bundles/sha256.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"
#include "support/quiet_log.h"

namespace testsupport {

class BundleFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    tween::Install();
    Tavel::ObjectManager::ResetInstanceForTests();
    Tavel::UIManager::ResetInstanceForTests();
    game_ = dataDir / "game";
    std::filesystem::create_directories(game_ / "assets");
    engine::Paths::SetAssetsDir(game_ / "assets");
    std::filesystem::copy(BINGO_TEST_BUNDLES, bundleDir(), std::filesystem::copy_options::recursive);
    engine::Log::Capture(true);
  }
  void TearDown() override {
    engine::Log::Capture(false);
    Tavel::ObjectManager::ResetInstanceForTests();
    Tavel::UIManager::ResetInstanceForTests();
    EngineFixture::TearDown();
  }

  std::filesystem::path bundleDir() const { return game_ / "AssetBundles"; }
  static std::string Log() { return engine::Log::Captured(); }

  static Tavel::AssetBundleManager& Bundles() { return *Tavel::AssetBundleManager::Instance(); }
  static Tavel::ResourceManager& Resources() { return *Tavel::ResourceManager::Instance(); }

  static std::vector<uint8_t> ReadBytes(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteBytes(const std::filesystem::path& f, const std::vector<uint8_t>& bytes) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Rewrites the manifest bundle so that `bundle` is listed with the hash of
  // its file as it is now (to get damaged content past the hash check).
  void VouchFor(const std::string& bundle) {
    auto entries = bundles::ReadArchive(ReadBytes(bundleDir() / "Windows"), nullptr);
    ASSERT_TRUE(entries);
    const std::string text((*entries)[0].data.begin(), (*entries)[0].data.end());
    auto m = bundles::Manifest::Parse(text, nullptr);
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->Add(bundle, bundles::Sha256Hex(ReadBytes(bundleDir() / bundle)), m->GetDirectDependencies(bundle)));
    const std::string json = m->ToJson();
    ASSERT_TRUE(bundles::WriteArchive(bundleDir() / "Windows",
                                      {{"AssetBundleManifest", std::vector<uint8_t>(json.begin(), json.end())}},
                                      nullptr));
  }

  // Replaces the bundles with a set of its own: each bundle (named as in
  // `graph`, with its direct dependencies) holds "x.txt" with its own name;
  // then the manager is made anew, reading the new manifest.
  void UseBundles(const std::map<std::string, std::vector<std::string>>& graph) {
    bundles::Manifest m;
    for (const auto& [name, deps] : graph) {
      ASSERT_TRUE(bundles::WriteArchive(bundleDir() / name, {{"x.txt", std::vector<uint8_t>(name.begin(), name.end())}},
                                        nullptr));
      ASSERT_TRUE(m.Add(name, bundles::Sha256Hex(ReadBytes(bundleDir() / name)), deps));
    }
    const std::string json = m.ToJson();
    ASSERT_TRUE(bundles::WriteArchive(bundleDir() / "Windows",
                                      {{"AssetBundleManifest", std::vector<uint8_t>(json.begin(), json.end())}},
                                      nullptr));
    engine::Engine::Reset();
    tween::Install();
    engine::Log::Capture(true);
  }

  // Runs frames on the virtual clock until ready(), waiting a millisecond of
  // real time between frames for outside work (a download) and giving up
  // after `seconds` of real time.
  bool RunFramesUntil(const std::function<bool()>& ready, double seconds = 15) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      clock.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  std::filesystem::path game_;
};

}  // namespace testsupport
