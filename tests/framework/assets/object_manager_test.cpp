// Reuse of template instances made from a real bundle.
#include <gtest/gtest.h>

#include "framework/assets/bundle_fixture.h"
#include "platform/engine/canvas.h"

namespace {

using Tavel::ObjectManager;
using testsupport::BundleFixture;

// Follows template instances of "panel" as GetInstantiateObject hands them out and ReleaseObject
// either parks them for reuse or destroys them. Two counts tell what happened: WaitingCount gives
// the parked instances, and the RefCount of "panel.prefab" gives one reference for each instance
// the manager still accounts for, parked ones included. The panel bundle and the shared bundle it
// depends on stay loaded until the last of those references is returned.
class ObjectManagerTest : public BundleFixture {
 protected:
  ObjectManager& Objects() { return ObjectManager::Instance(); }
};

TEST_F(ObjectManagerTest, AReleasedInstanceIsReusedAsItWasReleased) {
  engine::GameObject* panel = Objects().GetInstantiateObject("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "Panel");
  ASSERT_EQ(panel->children().size(), 2u);
  EXPECT_FALSE(panel->children()[1]->activeSelf());
  EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->localScale.x, 2);
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 1);

  engine::GameObject* holder = engine::GameObject::Create("Holder");
  panel->SetParent(holder);
  // With the default arguments a release does three things: it deactivates the object, moves it
  // from its holder to PoolRoot and counts it as waiting. PoolRoot survives a scene change, so
  // parked instances do too.
  Objects().ReleaseObject(panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->parent(), Objects().PoolRoot());
  EXPECT_TRUE(Objects().PoolRoot()->survivesSceneChange());
  EXPECT_EQ(Objects().WaitingCount("panel"), 1);

  engine::GameObject* again = Objects().GetInstantiateObject("panel");
  EXPECT_EQ(again, panel);
  EXPECT_EQ(again->GetInstanceID(), panel->GetInstanceID());
  EXPECT_FALSE(again->activeSelf());  // the caller reactivates it
  EXPECT_EQ(Objects().WaitingCount("panel"), 0);
  // Parking and reusing leave the count at 1, because the instance keeps its template reference
  // while it waits.
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 1);

  // Released without moving: it stays where it is.
  again->SetParent(holder);
  // The second argument asks for destruction instead of parking, and the third for the move to
  // PoolRoot.
  Objects().ReleaseObject(again, false, false);
  EXPECT_EQ(again->parent(), holder);
}

TEST_F(ObjectManagerTest, ReleasingTwiceLogsTheSecondTimeAndChangesNothing) {
  testsupport::QuietLog quiet;
  engine::GameObject* panel = Objects().GetInstantiateObject("panel");
  ASSERT_NE(panel, nullptr);
  Objects().ReleaseObject(panel);
  EXPECT_EQ(Log().find("was released already"), std::string::npos);
  Objects().ReleaseObject(panel);
  EXPECT_NE(Log().find("ObjectManager: Panel was released already"), std::string::npos);
  // Still 1, not 2. If the same instance waited twice, two later requests would be given one
  // object.
  EXPECT_EQ(Objects().WaitingCount("panel"), 1);
  EXPECT_FALSE(panel->IsDestroyed());
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 1);

  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  // An object the manager did not make holds no template reference, so it is only logged and left
  // alive.
  Objects().ReleaseObject(stranger);
  EXPECT_NE(Log().find("ObjectManager: Stranger was not made by GetInstantiateObject"), std::string::npos);
  EXPECT_FALSE(stranger->IsDestroyed());
}

TEST_F(ObjectManagerTest, OverTheLimitOrDestroyedTheInstanceGoesWithItsTemplateReference) {
  engine::GameObject* a = Objects().GetInstantiateObject("panel");
  engine::GameObject* b = Objects().GetInstantiateObject("panel");
  engine::GameObject* c = Objects().GetInstantiateObject("panel");
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 3);

  // The last argument limits how many instances may wait. With a limit of 1, a finds none waiting
  // and is parked; b finds one and is destroyed, which takes the references from 3 to 2.
  Objects().ReleaseObject(a, false, true, 1);
  EXPECT_EQ(Objects().WaitingCount("panel"), 1);
  Objects().ReleaseObject(b, false, true, 1);  // one waits already
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 2);

  Objects().ReleaseObject(c, true);
  EXPECT_TRUE(c->IsDestroyed());
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 1);
  // The reference of the parked a is the one left, and it alone keeps the bundle loaded.
  EXPECT_TRUE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));

  // The waiting one, destroyed by someone else, is not handed out again.
  engine::GameObject::Destroy(a);
  clock.Step();
  engine::GameObject* fresh = Objects().GetInstantiateObject("panel");
  ASSERT_NE(fresh, nullptr);
  // A reused instance comes back inactive, as it was released, so being active shows that this one
  // was newly made.
  EXPECT_TRUE(fresh->activeSelf());
  // The reference of a was given back and fresh took its own: 1 - 1 + 1 = 1.
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 1);
  Objects().ReleaseObject(fresh, true);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
}

TEST_F(ObjectManagerTest, AMissingTemplateGivesNull) {
  testsupport::QuietLog quiet;
  EXPECT_EQ(Objects().GetInstantiateObject("nothing"), nullptr);
  EXPECT_NE(Log().find("ObjectManager: no template nothing"), std::string::npos);
}

TEST_F(ObjectManagerTest, TheLastReleasedInstanceIsTheFirstReused) {
  engine::GameObject* a = Objects().GetInstantiateObject("panel");
  engine::GameObject* b = Objects().GetInstantiateObject("panel");
  engine::GameObject* c = Objects().GetInstantiateObject("panel");
  ASSERT_TRUE(a && b && c);
  // The release order a, c, b differs from the creation order, so the requests below can only give
  // b, c, a if the latest release comes first.
  Objects().ReleaseObject(a);
  Objects().ReleaseObject(c);
  Objects().ReleaseObject(b);
  EXPECT_EQ(Objects().GetInstantiateObject("panel"), b);
  EXPECT_EQ(Objects().GetInstantiateObject("panel"), c);
  EXPECT_EQ(Objects().GetInstantiateObject("panel"), a);
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 3);
}

TEST_F(ObjectManagerTest, ALiveInstanceDestroyedElsewhereGivesBackItsTemplate) {
  engine::GameObject* a = Objects().GetInstantiateObject("panel");
  engine::GameObject* b = Objects().GetInstantiateObject("panel");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 2);
  engine::GameObject::Destroy(a);  // never released: a scene change, or its owner
  clock.Step();
  // The next request forgets it and gives its reference back.
  engine::GameObject* c = Objects().GetInstantiateObject("panel");
  ASSERT_NE(c, nullptr);
  // Two live at first; a gives one back and c takes one, so 2 - 1 + 1 = 2.
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 2);
  // So does a release; releasing one destroyed this frame is no error.
  testsupport::QuietLog quiet;
  engine::GameObject::Destroy(b);
  // Here b is marked destroyed but the frame has not ended. Its reference is still returned, from
  // 2 to 1, and no message is logged.
  Objects().ReleaseObject(b);
  EXPECT_EQ(Log().find("ObjectManager:"), std::string::npos) << Log();
  EXPECT_EQ(Resources().RefCount("panel.prefab"), 1);
  clock.Step();
  Objects().ReleaseObject(c, true);
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("panel.prefab.ab"));
  EXPECT_FALSE(Bundles().IsAssetBundleDownloaded("shared.ab"));
}

}  // namespace
