// Assets out of real bundle files: reference counts, bundle release,
// dependencies and the logged faults.
#include <gtest/gtest.h>

#include "framework/assets/bundle_fixture.h"

namespace {

using bundles::TextAsset;
using bundles::TemplateAsset;
using testsupport::BundleFixture;

// Loads assets by name and follows two layers of counting: Resources() counts the loads of each
// asset, while Bundles() counts the holders of each bundle, dependencies included. A count of 0
// means the item is cached with no holder, and -1 means the name is not held at all. The flag
// given to an unload decides whether an item that reaches 0 is dropped together with its bundle.
// Failed loads return null, log their reason and must leave no count behind.
class ResourceManagerTest : public BundleFixture {};

TEST_F(ResourceManagerTest, LoadedTwiceUnloadedOnceStaysThenIsDestroyedWithItsBundle) {
  auto first = Resources().LoadAsset<TextAsset>("Greeting.txt");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text(), "hello from a bundle");
  // The case of the name differs from the first load, yet both reach the same item, so the count
  // below is 2 and not 1 for each spelling.
  auto second = Resources().LoadAsset<TextAsset>("greeting.txt");
  EXPECT_EQ(second.get(), first.get());  // the cached item, one bundle reference
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 2);
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 1);

  // The destroy flag has no effect while a holder remains: the count goes from 2 to 1 and the
  // bundle stays.
  Resources().UnloadAsset("greeting.txt", true);
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 1);
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));

  Resources().UnloadAsset("greeting.txt", true);
  EXPECT_EQ(Resources().RefCount("greeting.txt"), -1);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
  EXPECT_NE(Log().find("greeting.txt.ab has been unloaded successfully"), std::string::npos);
}

TEST_F(ResourceManagerTest, UnloadWithoutDestroyKeepsTheItemAndACountBelowZeroIsLogged) {
  testsupport::QuietLog quiet;
  ASSERT_TRUE(Resources().LoadAsset<TextAsset>("greeting.txt"));
  Resources().UnloadAsset("greeting.txt", false);
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 0);
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
  EXPECT_EQ(Log().find("refCount < 0"), std::string::npos);

  Resources().UnloadAsset("greeting.txt", false);
  // The message shows the count the release would have led to, 0 - 1 = -1, while the stored count
  // stays 0.
  EXPECT_NE(Log().find("refCount < 0  refCount:-1 , greeting.txt"), std::string::npos);
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 0);  // a release too many changes no count
  // The next load is the only holder again: one unload with isDestroy frees it.
  ASSERT_TRUE(Resources().LoadAsset<TextAsset>("greeting.txt"));
  // Had -1 been stored, the load above would only have come back to 0, and this unload would not
  // be the one from 1 to 0 that frees the bundle.
  Resources().UnloadAsset("greeting.txt", true);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(ResourceManagerTest, UnloadingAnObjectTwiceLogsTheSecondTime) {
  testsupport::QuietLog quiet;
  auto text = Resources().LoadAsset<TextAsset>("greeting.txt");
  ASSERT_TRUE(text);
  // This unload goes by object instead of by name. The local shared pointer keeps the asset alive,
  // so the same address can be passed again after the manager has let go of it.
  Resources().UnloadAsset(text.get(), true);
  EXPECT_EQ(Log().find("可能释放了多次"), std::string::npos);
  Resources().UnloadAsset(text.get(), true);
  EXPECT_NE(Log().find("m_UsingResourceItems：greeting.txt  可能释放了多次"), std::string::npos);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(ResourceManagerTest, AnAssetWithADependencyLoadsAndReleasesTheDependencyToo) {
  auto panel = Resources().LoadTemplate("Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->root.name, "Panel");
  ASSERT_EQ(panel->root.children.size(), 2u);
  EXPECT_FALSE(panel->root.children[1].active);
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 1);
  EXPECT_NE(Bundles().GetLoadedAssetBundle("panel.prefab.ab"), nullptr);

  // A second asset of another bundle on the same dependency.
  auto scene = Bundles().LoadAssetBundle("level1.unity.ab");
  ASSERT_TRUE(scene);
  // One reference for each dependent bundle: panel and level1 make 2. Unloading the panel leaves
  // 1, and unloading level1 frees the shared bundle.
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 2);

  Resources().UnloadTemplate("Panel", true);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 1);
  Bundles().UnloadAssetBundle("level1.unity.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
}

TEST_F(ResourceManagerTest, ABundleIsReturnedOnlyOnceItsDependencyIsLoaded) {
  testsupport::QuietLog quiet;
  // With the dependency file out of the way the panel bundle itself still loads.
  // IsAssetBundleDownloaded reports just that, while GetLoadedAssetBundle holds the bundle back
  // until its dependency is there.
  std::filesystem::rename(bundleDir() / "shared.ab", bundleDir() / "shared.ab.away");
  ASSERT_TRUE(Bundles().LoadAssetBundle("panel.prefab.ab"));
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_EQ(Bundles().GetLoadedAssetBundle("panel.prefab.ab"), nullptr);

  std::filesystem::rename(bundleDir() / "shared.ab.away", bundleDir() / "shared.ab");
  // Loading the dependency by itself is enough; the panel bundle is not loaded a second time.
  ASSERT_TRUE(Bundles().LoadAssetBundle("shared.ab"));
  EXPECT_NE(Bundles().GetLoadedAssetBundle("panel.prefab.ab"), nullptr);
}

TEST_F(ResourceManagerTest, AMissingOrAlteredBundleFileIsRefusedWithItsPath) {
  testsupport::QuietLog quiet;
  const std::string path = (bundleDir() / "greeting.txt.ab").string();
  auto bytes = ReadBytes(bundleDir() / "greeting.txt.ab");
  // One flipped bit in the middle leaves the file size unchanged, so the refusal has to come from
  // the content.
  bytes[bytes.size() / 2] ^= 0x20;
  WriteBytes(bundleDir() / "greeting.txt.ab", bytes);
  EXPECT_EQ(Resources().LoadAsset<TextAsset>("greeting.txt"), nullptr);
  EXPECT_NE(Log().find("assetbundle加载失败， 加载路径：" + path), std::string::npos);
  EXPECT_NE(Log().find("does not match the manifest"), std::string::npos);
  EXPECT_EQ(Resources().RefCount("greeting.txt"), -1);

  // The line searched for below is the same one the altered file has already logged, so capturing
  // is started again before the file is removed.
  engine::Log::Capture(true);
  std::filesystem::remove(bundleDir() / "greeting.txt.ab");
  EXPECT_EQ(Resources().LoadAsset<TextAsset>("greeting.txt"), nullptr);
  EXPECT_NE(Log().find("assetbundle加载失败， 加载路径：" + path), std::string::npos);
}

TEST_F(ResourceManagerTest, AnAssetOfAnotherKindIsNullAndHoldsNothing) {
  testsupport::QuietLog quiet;
  EXPECT_EQ(Resources().LoadAsset<TemplateAsset>("greeting.txt"), nullptr);
  // The bundle had to be loaded to find out the kind of the asset, and it is let go again after
  // the mismatch.
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
  ASSERT_TRUE(Resources().LoadAsset<TextAsset>("greeting.txt"));
  EXPECT_EQ(Resources().LoadAsset<TemplateAsset>("greeting.txt"), nullptr);
  // Also when the item is already cached, the request of the wrong kind adds nothing: the count
  // stays 1 for the one good load.
  EXPECT_EQ(Resources().RefCount("greeting.txt"), 1);
}

TEST_F(ResourceManagerTest, WithoutAManifestEveryLoadSaysHowToInitialise) {
  testsupport::QuietLog quiet;
  std::filesystem::remove(bundleDir() / "Windows");
  EXPECT_EQ(Bundles().AssetBundleManifestObject(), nullptr);
  EXPECT_NE(Log().find("assetbundle加载失败， 加载路径：" + (bundleDir() / "Windows").string()), std::string::npos);
  EXPECT_EQ(Resources().LoadAsset<TextAsset>("greeting.txt"), nullptr);
  EXPECT_NE(Log().find("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"),
            std::string::npos);
  bool called = false;
  std::shared_ptr<TextAsset> got;
  Resources().LoadAssetAsync<TextAsset>("greeting.txt", [&](std::shared_ptr<TextAsset> t) {
    called = true;
    got = t;
  });
  // The asynchronous load names Init() where the direct one names Initialize(), so the message
  // found earlier cannot satisfy this search.
  EXPECT_NE(Log().find("Please initialize AssetBundleManifest by calling AssetBundleManager.Init()"),
            std::string::npos);
  // The callback may come in a later frame, so frames are run until it does. The flag is needed
  // because got is null both before the call and after a failed load.
  ASSERT_TRUE(RunFramesUntil([&] { return called; }));
  EXPECT_EQ(got, nullptr);
}

}  // namespace
