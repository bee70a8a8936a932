// Singletons, the persistent root object and the object pools.
#include <gtest/gtest.h>

#include "framework/object_pool.h"
#include "framework/scene_object_pool.h"
#include "framework/singleton.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using Tavel::BehaviourSingletonAutoInstance;
using Tavel::Singleton;

class CoreTest : public testsupport::EngineFixture {};

// The static count outlives the instances and is shared by the tests here, so a test that reads it
// must set it to 0 first.
struct Counter {
  static inline int made = 0;
  Counter() { ++made; }
  int value = 0;
};

struct Keeper : BehaviourSingletonAutoInstance<Keeper> {
  int value = 0;
};

TEST_F(CoreTest, SingletonIsMadeOnceOnFirstRead) {
  // Drops an instance that an earlier test may have left; otherwise the first read would construct
  // nothing and made would stay 0.
  Singleton<Counter>::ResetInstanceForTests();
  Counter::made = 0;
  Counter& a = Singleton<Counter>::Instance();
  a.value = 7;
  Counter& b = Singleton<Counter>::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(b.value, 7);
  EXPECT_EQ(Counter::made, 1);
}

TEST_F(CoreTest, BehaviourSingletonLivesOnTheRootAndSurvivesSceneChange) {
  engine::SceneManager::Register("A", [] { GameObject::Create("a"); });
  engine::SceneManager::Register("B", [] { GameObject::Create("b"); });
  engine::SceneManager::LoadScene("A");
  clock.Step();
  Keeper* k = Keeper::Instance();
  k->value = 3;
  ASSERT_NE(k->gameObject(), nullptr);
  EXPECT_EQ(k->gameObject()->name(), "TavelFramework");
  EXPECT_TRUE(k->gameObject()->survivesSceneChange());

  engine::SceneManager::LoadScene("B");
  // Two frames pass before the checks; by then the object of scene A is gone and that of B exists.
  clock.StepFrames(2);
  EXPECT_NE(GameObject::Find("b"), nullptr);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_EQ(Keeper::Instance(), k);
  EXPECT_EQ(Keeper::Instance()->value, 3);
  EXPECT_EQ(GameObject::Find("TavelFramework"), k->gameObject());
}

TEST_F(CoreTest, BehaviourSingletonIsMadeAgainAfterItWasDestroyed) {
  Keeper* first = Keeper::Instance();
  // Destroys the Keeper component only, not the root object it sits on; the step afterwards lets
  // the destruction take effect before the next read.
  GameObject::Destroy(first);
  clock.Step();
  Keeper* second = Keeper::Instance();
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(second->value, 0);
  // The root object is made again too once it is gone.
  GameObject::Destroy(Tavel::TavelFramework::Root());
  clock.Step();
  Keeper* third = Keeper::Instance();
  ASSERT_NE(third->gameObject(), nullptr);
  EXPECT_FALSE(third->gameObject()->IsDestroyed());
  EXPECT_EQ(third->gameObject()->name(), "TavelFramework");
}

// The virtual destructor lets A and B be deleted through a Base pointer and makes the dynamic_cast
// below possible.
struct Base {
  virtual ~Base() = default;
};
struct A : Base {};
struct B : Base {};

TEST_F(CoreTest, ObjectPoolKeepsAtMostMaxPerTypeAndNeverMixesTypes) {
  Tavel::ObjectPool<Base> pool(10);
  // Eleven A go in against a limit of ten, yet the B added next is still accepted: the limit
  // counts per type, not over the whole pool.
  for (int i = 0; i < 11; ++i) pool.Add(std::make_unique<A>());
  pool.Add(std::make_unique<B>());
  EXPECT_EQ(pool.CountOf<A>(), 10);  // the eleventh was dropped
  EXPECT_EQ(pool.CountOf<B>(), 1);

  auto b = pool.Get<B>();
  EXPECT_NE(dynamic_cast<B*>(b.get()), nullptr);
  EXPECT_EQ(pool.CountOf<B>(), 0);
  EXPECT_NE(pool.Get<B>(), nullptr);  // empty stack: a new one
  EXPECT_EQ(pool.CountOf<A>(), 10);

  // The one added last comes back first.
  Tavel::ObjectPool<Base> lifo(5);
  auto one = std::make_unique<A>();
  auto two = std::make_unique<A>();
  // The address is noted before the move, since two is null afterwards.
  Base* twoRaw = two.get();
  lifo.Add(std::move(one));
  lifo.Add(std::move(two));
  EXPECT_EQ(lifo.Get<A>().get(), twoRaw);
  pool.Dispose();
  EXPECT_EQ(pool.CountOf<A>(), 0);
}

TEST_F(CoreTest, ClassObjectPoolMakesInAdvanceAndCaps) {
  // Traced: 3 made at once, three Gets bring it to 0, the fourth makes a new one, and of the four
  // given back one is dropped, which leaves 3.
  Tavel::ClassObjectPool<Counter> pool(3);
  EXPECT_EQ(pool.Count(), 3);
  auto a = pool.Get();
  auto b = pool.Get();
  auto c = pool.Get();
  auto d = pool.Get();  // empty: made
  EXPECT_NE(d, nullptr);
  pool.Add(std::move(a));
  pool.Add(std::move(b));
  pool.Add(std::move(c));
  pool.Add(std::move(d));
  EXPECT_EQ(pool.Count(), 3);
}

TEST_F(CoreTest, PoolManagerHandsOutOnePoolPerTypeOfOneKind) {
  auto& pm = Tavel::PoolManager::Instance();
  // The manager is shared between tests; a Counter pool left in it would be returned as it is, and
  // the size 2 asked for below would have no effect.
  pm.Dispose();
  auto* p1 = pm.GetClassObjectPool<Counter>(2);
  auto* p2 = pm.GetClassObjectPool<Counter>(50);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(p1->Count(), 2);  // the later maxCount is ignored
  EXPECT_EQ(pm.GetObjectPool<Counter>(2), nullptr);  // registered as the other kind
  EXPECT_NE(pm.GetObjectPool<Base>(2), nullptr);
  pm.Dispose();
}

TEST_F(CoreTest, SceneObjectPoolDeactivatesAndReturnsByName) {
  auto& pool = Tavel::SceneObjectPool::Instance();
  GameObject* parent = GameObject::Create("parent");
  GameObject* fx1 = GameObject::Create("fx", parent);
  GameObject* fx2 = GameObject::Create("fx", parent);
  pool.Add(fx1);
  pool.Add(fx2);
  EXPECT_FALSE(fx1->activeSelf());
  // Adding moves the object from its old parent to the pool's own root.
  EXPECT_EQ(fx1->parent(), pool.root());
  EXPECT_EQ(pool.root()->name(), "SceneObjectPool");
  EXPECT_TRUE(pool.root()->survivesSceneChange());
  EXPECT_EQ(pool.Count("fx"), 2);
  EXPECT_EQ(pool.Get("fx"), fx2);
  EXPECT_EQ(pool.Get("fx"), fx1);
  // Unlike the pools above, this one returns null when it has nothing under the name, so callers
  // must create the object themselves.
  EXPECT_EQ(pool.Get("fx"), nullptr);
  EXPECT_EQ(pool.Get("none"), nullptr);
}

}  // namespace
