// Asynchronous loads: downloads from a file address and from a local HTTP
// server, checked against the manifest's hashes, with the engine's frames
// running meanwhile.
#include <gtest/gtest.h>

#include "framework/assets/bundle_fixture.h"
#include "framework/assets/utility.h"
#include "platform/engine/application.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "support/http_server.h"

namespace {

using bundles::TextAsset;
using testsupport::BundleFixture;

// Starts asynchronous loads, runs frames until they end, and checks both the result and the
// reference counts. Two layers count separately: Resources() counts the users of an asset,
// Bundles() the users of an archive, including other bundles that depend on it. Tests that use a
// LocalHttpServer must set its address before their first request; the others read bundleDir()
// through a file address. Failures are made by changing files in bundleDir(), and they show up as
// an ended request without an asset plus a log entry. The scene and path tests further down share
// the same fixture.
class BundleDownloadTest : public BundleFixture {
 protected:
  // The called flag tells a request that ended without an asset from one still running; the
  // pointer is null in both cases.
  struct Result {
    bool called = false;
    std::shared_ptr<TextAsset> asset;
  };
  // The callback holds its own share of the result, so a late answer still has somewhere to write
  // if the test has already returned on a failed ASSERT.
  std::shared_ptr<Result> LoadGreetingAsync() {
    auto r = std::make_shared<Result>();
    Resources().LoadAssetAsync<TextAsset>("greeting.txt", [r](std::shared_ptr<TextAsset> t) {
      r->called = true;
      r->asset = std::move(t);
    });
    return r;
  }
};

TEST_F(BundleDownloadTest, FromTheBundleFolderAsAFileAddress) {
  EXPECT_EQ(Bundles().BaseDownloadingURL(), "file://" + bundleDir().string());
  auto r = LoadGreetingAsync();
  // The request returns before any answer, which comes only while frames run.
  EXPECT_FALSE(r->called);
  EXPECT_TRUE(Bundles().IsDownloading("greeting.txt.ab"));
  EXPECT_NE(Log().find("Loading greeting.txt from greeting.txt.ab bundle"), std::string::npos);
  ASSERT_TRUE(RunFramesUntil([&] { return r->called; }));
  ASSERT_TRUE(r->asset);
  EXPECT_EQ(r->asset->text(), "hello from a bundle");
  // One request holds the asset once, and the asset in turn holds its bundle once.
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 1);
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 1);
  EXPECT_EQ(Bundles().InProgressCount(), 0u);

  // Cached now: the next request is answered at once.
  auto again = LoadGreetingAsync();
  // No frame is run in between, so the callback must have been called inside the request itself.
  EXPECT_TRUE(again->called);
  EXPECT_EQ(again->asset, r->asset);
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 2);
}

TEST_F(BundleDownloadTest, FromALocalServerWithAMatchingHash) {
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  const int64_t before = engine::Time::frameCount();
  auto r = LoadGreetingAsync();
  ASSERT_TRUE(RunFramesUntil([&] { return r->called; }));
  ASSERT_TRUE(r->asset);
  EXPECT_EQ(r->asset->text(), "hello from a bundle");
  EXPECT_GT(engine::Time::frameCount(), before);  // the frames went on meanwhile
  // Releasing the only user of the asset also releases the bundle, which the next check sees as no
  // longer downloaded.
  Resources().UnloadAsset("greeting.txt", true);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(BundleDownloadTest, AWrongHashIsRefusedThroughTheFailureLog) {
  testsupport::QuietLog quiet;
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  // The server now serves other bytes than the manifest vouches for.
  auto bytes = ReadBytes(bundleDir() / "greeting.txt.ab");
  // Flips a single bit in the middle. The length stays the same, so it takes the hash to notice
  // the change.
  bytes[bytes.size() / 2] ^= 0x01;
  WriteBytes(bundleDir() / "greeting.txt.ab", bytes);
  auto r = LoadGreetingAsync();
  ASSERT_TRUE(RunFramesUntil([&] { return r->called; }));
  // The callback still comes, with a null asset, so a caller isn't left waiting after a failure.
  EXPECT_EQ(r->asset, nullptr);
  // The message quotes the hash of the altered bytes, the ones received, and not the hash in the
  // manifest.
  EXPECT_NE(Log().find("Failed downloading bundle greeting.txt.ab from " + server.url() +
                       "greeting.txt.ab: SHA-256 " + bundles::Sha256Hex(bytes) + " does not match the manifest's"),
            std::string::npos);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
  // A count of -1 marks an asset that isn't held at all; the failed load leaves no entry behind.
  EXPECT_EQ(Resources().RefCount("greeting.txt"), -1);
}

TEST_F(BundleDownloadTest, AFailedDownloadIsLoggedWithItsAddressAndError) {
  testsupport::QuietLog quiet;
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  // The address stays valid but its file is gone, which makes the server answer 404.
  std::filesystem::remove(bundleDir() / "greeting.txt.ab");
  auto r = LoadGreetingAsync();
  ASSERT_TRUE(RunFramesUntil([&] { return r->called; }));
  EXPECT_EQ(r->asset, nullptr);
  EXPECT_NE(Log().find("Failed downloading bundle greeting.txt.ab from " + server.url() + "greeting.txt.ab: "),
            std::string::npos);
  EXPECT_NE(Log().find("404"), std::string::npos);

  // A later request tries again, and succeeds once the file is back.
  std::filesystem::copy_file(std::filesystem::path(BINGO_TEST_BUNDLES) / "greeting.txt.ab",
                             bundleDir() / "greeting.txt.ab");
  auto again = LoadGreetingAsync();
  ASSERT_TRUE(RunFramesUntil([&] { return again->called; }));
  ASSERT_TRUE(again->asset);
}

TEST_F(BundleDownloadTest, ATruncatedArchiveIsAnErrorEvenWithAMatchingHash) {
  testsupport::QuietLog quiet;
  auto bytes = ReadBytes(bundleDir() / "greeting.txt.ab");
  // Cuts off the last 30 bytes. VouchFor() then brings the manifest in line with the shortened
  // file, so the hash check passes and the refusal has to come from reading the archive.
  bytes.resize(bytes.size() - 30);
  WriteBytes(bundleDir() / "greeting.txt.ab", bytes);
  VouchFor("greeting.txt.ab");
  engine::Engine::Reset();  // a new manager reads the new manifest
  tween::Install();
  // Capturing is switched on again after the reset, because the checks below search the log.
  engine::Log::Capture(true);
  auto r = LoadGreetingAsync();
  ASSERT_TRUE(RunFramesUntil([&] { return r->called; }));
  EXPECT_EQ(r->asset, nullptr);
  EXPECT_NE(Log().find("Failed downloading bundle greeting.txt.ab from file://"), std::string::npos);
  EXPECT_NE(Log().find("not a readable archive"), std::string::npos);
}

TEST_F(BundleDownloadTest, TwoRequestsDuringOneDownloadShareOneBundleReference) {
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  auto a = LoadGreetingAsync();
  // Made before any frame has run, so it joins the download already under way instead of starting
  // another.
  auto b = LoadGreetingAsync();
  ASSERT_TRUE(RunFramesUntil([&] { return a->called && b->called; }));
  ASSERT_TRUE(a->asset);
  EXPECT_EQ(a->asset, b->asset);
  // Two requests count twice on the asset but once on the bundle. The first release below
  // therefore leaves the bundle in place, and only the second drops it.
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 2);
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 1);
  Resources().UnloadAsset("greeting.txt", true);
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
  Resources().UnloadAsset("greeting.txt", true);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(BundleDownloadTest, ADependencyDownloadedForTwoBundlesStaysUntilBothRelease) {
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  auto panel = Bundles().LoadAssetAsync("panel.prefab.ab", "panel.prefab");
  // Both requests are made before a frame runs, so the two bundles need shared.ab during the same
  // stretch of loading.
  auto level = Bundles().LoadSceneAsync("level1.unity.ab", "Level1", true);
  ASSERT_TRUE(RunFramesUntil([&] { return panel->IsDone() && level->IsDone(); }));
  ASSERT_TRUE(panel->GetAsset<bundles::TemplateAsset>());
  // One reference for each bundle that depends on it, though it was fetched for both together.
  // Unloading a bundle gives back its share.
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 2);
  Bundles().UnloadAssetBundle("panel.prefab.ab");
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("shared.ab"));
  Bundles().UnloadAssetBundle("level1.unity.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
}

TEST_F(BundleDownloadTest, AFailedDependencyEndsTheAssetOperationWithItsError) {
  testsupport::QuietLog quiet;
  // Only the dependency is removed; the panel's own archive is still there.
  std::filesystem::remove(bundleDir() / "shared.ab");
  auto panel = Bundles().LoadAssetAsync("panel.prefab.ab", "panel.prefab");
  ASSERT_TRUE(RunFramesUntil([&] { return panel->IsDone(); }));
  EXPECT_EQ(panel->GetAsset(), nullptr);
  // The panel's archive did arrive, yet it can't be used: GetLoadedAssetBundle() below returns
  // null and fills in the error, which lets the operation end instead of waiting for ever.
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  std::string error;
  EXPECT_EQ(Bundles().GetLoadedAssetBundle("panel.prefab.ab", &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_NE(Log().find("Failed downloading bundle shared.ab from file://"), std::string::npos);
}

TEST_F(BundleDownloadTest, ABundleTheManifestDoesNotListIsNeverFetched) {
  testsupport::QuietLog quiet;
  auto op = Bundles().LoadAssetAsync("unknown.ab", "x");
  // An unlisted name is turned away before a download starts, but the operation still ends over
  // the following frames and logs like any failed download.
  EXPECT_FALSE(Bundles().IsDownloading("unknown.ab"));
  ASSERT_TRUE(RunFramesUntil([&] { return op->IsDone(); }));
  EXPECT_EQ(op->GetAsset(), nullptr);
  EXPECT_NE(Log().find("Failed downloading bundle unknown.ab from file://"), std::string::npos);
  EXPECT_NE(Log().find("unknown.ab is not listed in the manifest"), std::string::npos);
}

class BundleSceneTest : public BundleFixture {};

TEST_F(BundleSceneTest, ASceneLoadedFromABundleReplacesTheActiveScene) {
  // Stands for the content of the old scene; its absence afterwards proves that the scene was
  // replaced and not merely added to.
  engine::GameObject::Create("OldSceneObject");
  auto op = Resources().LoadSceneAsync("Level1", false);
  ASSERT_TRUE(op);
  ASSERT_TRUE(RunFramesUntil([&] { return op->IsDone(); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level1");
  EXPECT_EQ(engine::GameObject::Find("OldSceneObject"), nullptr);
  engine::GameObject* spawn = engine::GameObject::Find("Spawn");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->parent()->name(), "LevelRoot");
  ASSERT_NE(spawn->GetComponent<engine::RectTransform>(), nullptr);
  EXPECT_EQ(spawn->GetComponent<engine::RectTransform>()->localPosition.x, 3);
  engine::GameObject* camera = engine::GameObject::Find("LevelCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetComponent<engine::Camera>()->orthographicSize, 8);
  // The level's dependency has to be loaded along with it.
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("shared.ab"));
}

TEST_F(BundleSceneTest, AnAdditiveSceneKeepsWhatIsThere) {
  engine::SceneManager::Register("Base", [] { engine::GameObject::Create("BaseObject"); });
  engine::SceneManager::LoadScene("Base");
  // The scene's object is looked up only after a frame has been stepped.
  clock.Step();
  ASSERT_NE(engine::GameObject::Find("BaseObject"), nullptr);
  auto op = Resources().LoadSceneAsync("Level1", true);
  ASSERT_TRUE(RunFramesUntil([&] { return op->IsDone(); }));
  EXPECT_NE(engine::GameObject::Find("BaseObject"), nullptr);
  EXPECT_NE(engine::GameObject::Find("LevelRoot"), nullptr);
  // An additive load brings in the new objects but leaves the active scene as it was.
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Base");
}

TEST_F(BundleSceneTest, AMissingSceneEndsTheOperation) {
  testsupport::QuietLog quiet;
  // The bundle itself is fine and loads; it just holds no scene of that name. The operation must
  // still finish, with the reason in the log.
  auto op = Bundles().LoadSceneAsync("greeting.txt.ab", "Nowhere", false);
  ASSERT_TRUE(RunFramesUntil([&] { return op->IsDone(); }));
  EXPECT_NE(Log().find("no scene Nowhere in greeting.txt.ab"), std::string::npos);
}

class UtilityTest : public BundleFixture {};

TEST_F(UtilityTest, PathsAndNamesOnTheDesktopAndThePhone) {
  EXPECT_STREQ(Tavel::Utility::ResourcePath, "Assets/BuildResources/");
  EXPECT_STREQ(Tavel::Utility::AssetBundleEx, ".ab");
  EXPECT_STREQ(Tavel::Utility::AssetBundleDir, "AssetBundles");
  EXPECT_EQ(Tavel::Utility::AssetBundleOutPutPath(), bundleDir().string());
  EXPECT_EQ(Tavel::Utility::BuildPlatformName(), "Windows");
  EXPECT_EQ(Tavel::Utility::GetFileProtocol(), "file://");
  // The platform is a global setting that changes the results of the calls below, so it is set
  // back to Desktop at the end, before other tests run.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  EXPECT_EQ(Tavel::Utility::BuildPlatformName(), "Android");
  // On the phone the path points into the application package: the parent of AssetsDir() is taken
  // as the package file, and !/assets names the folder inside it.
  EXPECT_EQ(Tavel::Utility::AssetBundleOutPutPath(),
            "jar:file://" + engine::Paths::AssetsDir().parent_path().string() + "!/assets");
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
}

}  // namespace
