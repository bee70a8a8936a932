// The build's bundle packer, run as a program on a folder made here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/manifest.h"
#include "platform/bundles/sha256.h"
#include "support/temp_data_dir.h"
#include "support/wav_file.h"

namespace {

namespace fs = std::filesystem;

// The extra text goes onto the command line unquoted, right after the quoted output path. It has
// to begin with a space, as in " Android", or the shell would join it to that path.
int RunPacker(const fs::path& src, const fs::path& out, const std::string& extra = "") {
  const std::string cmd = std::string("'") + BINGO_BUNDLE_PACK + "' '" + src.string() + "' '" + out.string() +
                          "'" + extra + " 2>/dev/null";
  // This is the raw status from std::system, not a plain exit code, so callers only compare it
  // with 0.
  return std::system(cmd.c_str());
}

std::vector<uint8_t> ReadBytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class PackToolTest : public ::testing::Test {
 protected:
  testsupport::TempDataDir dir;
};

TEST_F(PackToolTest, PacksEachFolderAndTheManifestWithHashesAndDependencies) {
  const fs::path src = dir / "src";
  fs::create_directories(src / "sounds.ab" / "Audio");
  fs::create_directories(src / "ui.ab");
  testsupport::WriteWav(src / "sounds.ab" / "Audio" / "click.wav", 0.1, 440);
  std::ofstream(src / "ui.ab" / "Main.prefab") << R"({"name": "Main"})";
  // This file lies beside the bundle folders and must not become a bundle itself; the manifest is
  // expected to list exactly the two folders.
  std::ofstream(src / "dependencies.json") << R"({"ui.ab": ["sounds.ab"]})";
  ASSERT_EQ(RunPacker(src, dir / "out", " Android"), 0);

  std::string error;
  // The extra argument of the run names the file that holds the manifest, and that file is itself
  // a bundle. Without an argument the name is "Windows", as the next test shows.
  auto manifestBundle = bundles::AssetBundle::FromFile("Android", dir / "out" / "Android", &error);
  ASSERT_TRUE(manifestBundle) << error;
  auto manifest = manifestBundle->LoadAsset<bundles::ManifestAsset>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->manifest.GetAllAssetBundles(), (std::vector<std::string>{"sounds.ab", "ui.ab"}));
  EXPECT_EQ(manifest->manifest.GetAllDependencies("ui.ab"), std::vector<std::string>{"sounds.ab"});
  // The hash covers the finished bundle file as it lies in the output folder, not the source files
  // that went into it.
  for (const char* name : {"sounds.ab", "ui.ab"})
    EXPECT_EQ(manifest->manifest.GetAssetBundleHash(name), bundles::Sha256Hex(ReadBytes(dir / "out" / name)));

  auto sounds = bundles::AssetBundle::FromFile("sounds.ab", dir / "out" / "sounds.ab", &error);
  ASSERT_TRUE(sounds);
  // Asset names are relative to the bundle's folder and keep their case, although the bundle's own
  // name must be lowercase.
  EXPECT_EQ(sounds->GetAllAssetNames(), std::vector<std::string>{"Audio/click.wav"});
  auto click = sounds->LoadAsset<bundles::SoundAsset>("click.wav");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->bytes, ReadBytes(src / "sounds.ab" / "Audio" / "click.wav"));
}

TEST_F(PackToolTest, RefusesBadFolderNamesUnknownDependenciesAndEmptyBundles) {
  const fs::path src = dir / "src";
  fs::create_directories(src / "UI.ab");
  std::ofstream(src / "UI.ab" / "a.txt") << "a";
  // Each run gets its own output folder, so nothing left by an earlier run can influence the
  // result.
  EXPECT_NE(RunPacker(src, dir / "out1"), 0);

  // The badly named folder has to go first, or the next refusal could still be due to it.
  fs::remove_all(src);
  fs::create_directories(src / "ui.ab");
  std::ofstream(src / "ui.ab" / "a.txt") << "a";
  std::ofstream(src / "dependencies.json") << R"({"ui.ab": ["missing.ab"]})";
  EXPECT_NE(RunPacker(src, dir / "out2"), 0);

  fs::remove(src / "dependencies.json");
  fs::create_directories(src / "empty.ab");
  EXPECT_NE(RunPacker(src, dir / "out3"), 0);

  // remove deletes a directory only when it is empty, as this one is. The same source then packs,
  // so each refusal above came from the one thing added for it.
  fs::remove(src / "empty.ab");
  EXPECT_EQ(RunPacker(src, dir / "out4"), 0);
  EXPECT_TRUE(fs::exists(dir / "out4" / "Windows"));
  // The name of the manifest file is checked too: one with a step up is refused.
  EXPECT_NE(RunPacker(src, dir / "out5", " ../x"), 0);
}

}  // namespace
