// Bundle loads on their failure paths: downloads and files that fail, and
// the references each load holds and gives back afterwards.
#include <gtest/gtest.h>

#include "framework/assets/bundle_fixture.h"
#include "support/http_server.h"

namespace {

using bundles::TemplateAsset;
using bundles::TextAsset;
using testsupport::BundleFixture;

// Makes loads fail in one of two ways, by renaming a bundle away in the test folder or by pointing
// the manager at a local HTTP server, then compares reference counts and loaded state with what
// the surviving loads should hold. Requests go through the resource manager (LoadAsync here) or
// straight to the bundle manager, and progress only as frames are run. Each test therefore waits
// for the callback or for IsDone before it checks anything. The waits are bounded in real time, so
// a load that never ends fails the test instead of hanging it.
class BundleFailureTest : public BundleFixture {
 protected:
  // Moves a bundle file out of the folder and back.
  void Hide(const std::string& bundle) {
    // A rename leaves the bytes untouched, so the restored file still matches its hash in the
    // manifest. This overload of rename throws when the source is missing, so Restore needs an
    // earlier Hide of the same name.
    std::filesystem::rename(bundleDir() / bundle, bundleDir() / (bundle + ".away"));
  }
  void Restore(const std::string& bundle) {
    std::filesystem::rename(bundleDir() / (bundle + ".away"), bundleDir() / bundle);
  }
  template <typename T>
  struct Result {
    // Tells a load that has not answered yet from one that answered with null; asset is null in
    // both cases.
    bool called = false;
    std::shared_ptr<T> asset;
  };
  template <typename T>
  std::shared_ptr<Result<T>> LoadAsync(const std::string& name) {
    // The callback shares ownership of the result, so it can still write to it after a failed
    // ASSERT has left the test body early.
    auto r = std::make_shared<Result<T>>();
    Resources().LoadAssetAsync<T>(name, [r](std::shared_ptr<T> a) {
      r->called = true;
      r->asset = std::move(a);
    });
    return r;
  }
  bool Done(const std::shared_ptr<Tavel::AssetBundleLoadOperation>& op) {
    return RunFramesUntil([&] { return op->IsDone(); });
  }
};

TEST_F(BundleFailureTest, AFailedDownloadDoesNotHideTheBundleOnceItIsLoadedAnotherWay) {
  testsupport::QuietLog quiet;
  Hide("greeting.txt.ab");
  auto failed = LoadAsync<TextAsset>("greeting.txt");
  ASSERT_TRUE(RunFramesUntil([&] { return failed->called; }));
  EXPECT_EQ(failed->asset, nullptr);

  Restore("greeting.txt.ab");
  // Read from the folder at once, without frames; the earlier failure must not stick to the name.
  ASSERT_TRUE(Bundles().LoadAssetBundle("greeting.txt.ab"));
  EXPECT_NE(Bundles().GetLoadedAssetBundle("greeting.txt.ab"), nullptr);
  // A later asynchronous load finds it loaded.
  auto op = Bundles().LoadAssetAsync("greeting.txt.ab", "greeting.txt");
  ASSERT_TRUE(Done(op));
  ASSERT_TRUE(op->GetAsset<TextAsset>());
  EXPECT_EQ(op->GetAsset<TextAsset>()->text(), "hello from a bundle");
  // One reference from the synchronous load and one from the asynchronous; the failed first
  // request adds none. Hence exactly two unloads follow.
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 2);
  Bundles().UnloadAssetBundle("greeting.txt.ab");
  Bundles().UnloadAssetBundle("greeting.txt.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(BundleFailureTest, AFailedDependencyDownloadDoesNotHideItsDependentOnceItLoads) {
  testsupport::QuietLog quiet;
  // Only the dependency is missing; panel's own file can still be read, yet the asset must come
  // back null.
  Hide("shared.ab");
  auto failed = LoadAsync<TemplateAsset>("panel.prefab");
  ASSERT_TRUE(RunFramesUntil([&] { return failed->called; }));
  EXPECT_EQ(failed->asset, nullptr);
  EXPECT_EQ(Bundles().RefCount("panel.prefab.ab"), 0);  // the failed load gave its reference back

  Restore("shared.ab");
  ASSERT_TRUE(Bundles().LoadAssetBundle("shared.ab"));
  auto panel = LoadAsync<TemplateAsset>("panel.prefab");
  ASSERT_TRUE(RunFramesUntil([&] { return panel->called; }));
  ASSERT_NE(panel->asset, nullptr);
  EXPECT_NE(Bundles().GetLoadedAssetBundle("panel.prefab.ab"), nullptr);
  // One from the direct load above, one as panel's dependency.
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 2);
}

TEST_F(BundleFailureTest, TwoRequestsWhoseBundleFailsGiveBackTheDependencyTheyTook) {
  testsupport::QuietLog quiet;
  Hide("panel.prefab.ab");
  // Both requests are made before any frame runs, so neither has failed when the second joins.
  // shared.ab is available, so there is a dependency reference to give back for each.
  auto a = LoadAsync<TemplateAsset>("panel.prefab");
  auto b = LoadAsync<TemplateAsset>("panel.prefab");
  ASSERT_TRUE(RunFramesUntil([&] { return a->called && b->called; }));
  EXPECT_EQ(a->asset, nullptr);
  EXPECT_EQ(b->asset, nullptr);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 0);
  EXPECT_EQ(Bundles().Records().Loads("panel.prefab.ab"), 0);
}

TEST_F(BundleFailureTest, ASynchronousLoadHoldsNoDependencyThatFailedToLoad) {
  testsupport::QuietLog quiet;
  Hide("shared.ab");
  // The synchronous load succeeds without its dependency and holds a reference on panel.prefab.ab
  // alone.
  ASSERT_TRUE(Bundles().LoadAssetBundle("panel.prefab.ab"));
  Restore("shared.ab");
  ASSERT_TRUE(Bundles().LoadAssetBundle("shared.ab"));  // another holder
  // 1, not 2: panel gains no reference on shared.ab when the file reappears and someone else loads
  // it.
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 1);
  Bundles().UnloadAssetBundle("panel.prefab.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 1);  // still the other holder's
  Bundles().UnloadAssetBundle("shared.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
}

TEST_F(BundleFailureTest, AFailedRequestGivesBackNothingItDidNotTake) {
  testsupport::QuietLog quiet;
  // Declared before the server so that it is destroyed after it; the folder exists for as long as
  // it is served.
  const testsupport::TempDataDir empty;  // a server with no bundles: 404
  testsupport::LocalHttpServer server(empty.path());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  auto op = Bundles().LoadAssetAsync("greeting.txt.ab", "greeting.txt");
  ASSERT_TRUE(Done(op));
  EXPECT_EQ(op->GetAsset(), nullptr);
  ASSERT_TRUE(Bundles().LoadAssetBundle("greeting.txt.ab"));  // another holder, from the folder
  // Two loads are open but only one reference is held. Ending one leaves one load and one
  // reference, so the count stays at 1; the next unload takes it to 0.
  Bundles().UnloadAssetBundle("greeting.txt.ab");  // the failed request ends
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 1);
  Bundles().UnloadAssetBundle("greeting.txt.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(BundleFailureTest, ABundleLoadedMeanwhileIsKeptWhenItsDownloadFails) {
  testsupport::QuietLog quiet;
  const testsupport::TempDataDir empty;
  testsupport::LocalHttpServer server(empty.path());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  auto op = Bundles().LoadAssetAsync("greeting.txt.ab", "greeting.txt");
  // No frame has run since the request, so its download is still pending here.
  ASSERT_TRUE(Bundles().LoadAssetBundle("greeting.txt.ab"));  // while it downloads
  ASSERT_TRUE(Done(op));
  // Loaded, so the operation has its asset whatever becomes of its download.
  EXPECT_NE(op->GetAsset(), nullptr);
  // The operation can be done before the download ends, so the download needs its own wait before
  // the log and the count are checked.
  ASSERT_TRUE(RunFramesUntil([&] { return !Bundles().IsDownloading("greeting.txt.ab"); }));
  EXPECT_NE(Log().find("Failed downloading bundle greeting.txt.ab from " + server.url()), std::string::npos);
  // Only the synchronous load's reference: the one awaited from the download was never granted.
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 1);
  Bundles().UnloadAssetBundle("greeting.txt.ab");
  EXPECT_EQ(Bundles().RefCount("greeting.txt.ab"), 1);
  Bundles().UnloadAssetBundle("greeting.txt.ab");
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("greeting.txt.ab"));
}

TEST_F(BundleFailureTest, AnUnloadWithoutALoadIsLoggedAndTakesNothing) {
  testsupport::QuietLog quiet;
  ASSERT_TRUE(Bundles().LoadAssetBundle("panel.prefab.ab"));
  // shared.ab is loaded only as panel's dependency: no load of its own.
  Bundles().UnloadAssetBundle("shared.ab");
  EXPECT_NE(Log().find("AssetBundleManager: shared.ab has no load to unload"), std::string::npos);
  // Still panel's reference; had the stray unload taken it, panel would no longer be returned as
  // loaded below.
  EXPECT_EQ(Bundles().RefCount("shared.ab"), 1);
  EXPECT_NE(Bundles().GetLoadedAssetBundle("panel.prefab.ab"), nullptr);
}

TEST_F(BundleFailureTest, ARequestUnloadedBeforeItsDownloadEndsLeavesNothingBehind) {
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  auto op = Bundles().LoadAssetAsync("panel.prefab.ab", "panel.prefab");
  EXPECT_TRUE(Bundles().IsDownloading("panel.prefab.ab"));
  // Ends the only load while both bundles are awaited. The downloads are then waited for, and
  // their arrival must not load a bundle nobody holds.
  Bundles().UnloadAssetBundle("panel.prefab.ab");
  ASSERT_TRUE(RunFramesUntil([&] { return !Bundles().IsDownloading("panel.prefab.ab") &&
                                          !Bundles().IsDownloading("shared.ab"); }));
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
  // Its operation ends rather than wait for ever.
  ASSERT_TRUE(Done(op));
  EXPECT_EQ(op->GetAsset(), nullptr);
  // One more frame after the operation is done, before the in-progress count is read.
  clock.Step();
  EXPECT_EQ(Bundles().InProgressCount(), 0u);
}

TEST_F(BundleFailureTest, AServerThatSendsNothingFailsTheDownloadAtTheLowSpeedLimit) {
  testsupport::QuietLog quiet;
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  bundles::Download::Options quick;
  // Must stay well below the 15 s of real time that RunFramesUntil allows; the default would
  // outlast it.
  quick.lowSpeedSeconds = 1;  // the default is 30 s
  Bundles().SetDownloadOptions(quick);
  Bundles().SetBaseDownloadingURL(server.url() + "stall/");
  auto r = LoadAsync<TextAsset>("greeting.txt");
  ASSERT_TRUE(RunFramesUntil([&] { return r->called; }));
  EXPECT_EQ(r->asset, nullptr);
  // Checks the reason as well as the failure, so that a refused connection or a missing file
  // cannot pass for the timeout.
  EXPECT_NE(Log().find("Failed downloading bundle greeting.txt.ab from " + server.url() +
                       "stall/greeting.txt.ab: Timeout was reached"),
            std::string::npos)
      << Log();
  EXPECT_FALSE(Bundles().IsDownloading("greeting.txt.ab"));
}

TEST_F(BundleFailureTest, TheOperationIsNotDoneBeforeItsBundleIsLoaded) {
  testsupport::LocalHttpServer server(bundleDir());
  ASSERT_TRUE(server.running());
  Bundles().SetBaseDownloadingURL(server.url());
  auto op = Bundles().LoadAssetAsync("panel.prefab.ab", "panel.prefab");
  int frames = 0;
  while (!op->IsDone()) {
    // Checked between frames, hence a loop of its own. The count starts with the wait, not with
    // the loading: the checks at 0, 1 and 2 frames are lenient, and from 3 on an operation still
    // waiting with both bundles loaded fails.
    ASSERT_FALSE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab") &&
                 Bundles().IsAssetBundleDownloaded("shared.ab") && frames > 2)
        << "loaded, yet the operation waits";
    // Bounds the loop; with a millisecond's sleep per frame it gives up after ten seconds or more.
    ASSERT_LT(++frames, 10000);
    clock.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The other direction: once done, the bundle and its dependency must both be loaded.
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("shared.ab"));
  EXPECT_NE(op->GetAsset<TemplateAsset>(), nullptr);
}

}  // namespace
