/*
 * Compares three singleton bases that differ in which instance wins: one finds or creates an
 * instance on demand, one keeps the first and destroys later copies, and one follows the latest
 * created. The tests create components in the fixture's world, step frames so that destruction and
 * scene loads take effect, and then ask Instance() again.
 */
#include <gtest/gtest.h>
#include "app/foundation/singletons/PersistentSingleton.h"
#include "app/foundation/singletons/Singleton.h"
#include "app/foundation/singletons/SingletonComponent.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;

using namespace engine;

namespace singleton_test {
class Screen : public SingletonComponent<Screen> {};
class Keeper : public Quillon::Tools::PersistentSingleton<Keeper> {
public:
    // Exposes the base's flag, which is true for the instance that was kept and false for a copy.
    bool isTheInstance() const { return _enabled; }
};
class Latest : public LearnToDraw::Scripts::Singletons::Singleton<Latest> {};
}  // namespace singleton_test

using singleton_test::Keeper;
using singleton_test::Latest;
using singleton_test::Screen;

namespace {
class SingletonsTest : public engine::testing::AppFixture {
protected:
    // Destroy and LoadScene are followed by one such step before their results are checked.
    static void Frame() { World::Step(1 / 60.f); }
    // Dead entities may still be listed, so only live ones count; each match adds 1.
    static int CountEntities(const std::string& name) {
        int n = 0;
        for (Entity* e : World::AllEntities()) n += e->IsAlive() && e->name() == name;
        return n;
    }
};
}  // namespace

TEST_F(SingletonsTest, SingletonComponentCreatesOneEntityNamedAfterTheType) {
    Screen* first = Screen::Instance();
    ASSERT_NE(first, nullptr);
    // The created entity is named after the type with its namespace, joined by a dot instead of
    // "::".
    EXPECT_EQ(first->entity()->name(), "singleton_test.Screen");
    EXPECT_EQ(Screen::Instance(), first);
    EXPECT_EQ(CountEntities("singleton_test.Screen"), 1);
}

TEST_F(SingletonsTest, SingletonComponentFindsTheSceneOneFirst) {
    Screen* placed = Entity::Create("Placed")->AddComponent<Screen>();
    EXPECT_EQ(Screen::Instance(), placed);
    // No entity with the generated name may appear when a placed component was found.
    EXPECT_EQ(CountEntities("singleton_test.Screen"), 0);
}

TEST_F(SingletonsTest, SingletonComponentSearchesAgainAfterItsInstanceIsDestroyed) {
    Screen* a = Entity::Create("A")->AddComponent<Screen>();
    Screen* b = Entity::Create("B")->AddComponent<Screen>();
    ASSERT_EQ(Screen::Instance(), a);
    Destroy(a->entity());
    Frame();
    // B was there all along; the search runs again only because the remembered instance is gone.
    // Once B goes too, nothing is left to find and a new one is made.
    EXPECT_EQ(Screen::Instance(), b);  // found, not made
    Destroy(b->entity());
    Frame();
    Screen* made = Screen::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->entity()->name(), "singleton_test.Screen");
}

TEST_F(SingletonsTest, PersistentFirstInstanceWinsAndSurvivesSceneLoads) {
    SceneManager::Register("singleton_test_next", [] {});
    Entity* first = Entity::Create("First");
    Keeper* keeper = first->AddComponent<Keeper>();
    Entity* second = Entity::Create("Second");
    Keeper* copy = second->AddComponent<Keeper>();
    EXPECT_TRUE(keeper->isTheInstance());
    EXPECT_FALSE(copy->isTheInstance());
    // The reference is taken before the frame because the raw pointer must not be used once the
    // entity is destroyed; the reference then simply tests false.
    Ref<Entity> secondRef = second;
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Keeper::Instance(), keeper);

    Ref<Entity> firstRef = first;
    // The registered scene is empty, so whatever is alive after the load was carried over from
    // before.
    SceneManager::LoadScene("singleton_test_next");
    Frame();
    EXPECT_TRUE(firstRef);
    EXPECT_EQ(Keeper::Instance(), keeper);
}

TEST_F(SingletonsTest, PersistentInstanceMadeOnDemandIsKept) {
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    // An instance made by Instance() must pass through the same setup as a placed one, or the flag
    // would still be false.
    EXPECT_TRUE(made->isTheInstance());
    EXPECT_EQ(Keeper::Instance(), made);
}

TEST_F(SingletonsTest, PlainSingletonLatestCreatedWins) {
    Latest* a = Entity::Create("A")->AddComponent<Latest>();
    EXPECT_EQ(Latest::Instance(), a);
    Latest* b = Entity::Create("B")->AddComponent<Latest>();
    EXPECT_EQ(Latest::Instance(), b);
    Destroy(b->entity());
    Frame();
    // An older instance takes over again when the latest is destroyed.
    EXPECT_EQ(Latest::Instance(), a);  // the cache reads empty once b is gone
}
