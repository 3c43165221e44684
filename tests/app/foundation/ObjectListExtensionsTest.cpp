/*
 * Checks the collider, animator, name and object list helpers on live engine objects, with a world
 * supplied by the fixture. Two sets of list helpers are in play: those under ext, and a class at
 * global scope that is reached with a leading "::" so that it cannot be mixed up with the other.
 * References to destroyed entities stay in the lists on purpose, to show that the helpers carry on
 * past them. Where a helper reports a problem, a log capture opened before the call counts the
 * lines.
 */
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "app/foundation/CustomExtensions.h"
#include "app/foundation/extensions/AnimatorExtensions.h"
#include "app/foundation/extensions/Collider2DExtension.h"
#include "app/foundation/extensions/CollectionsExtension.h"
#include "app/foundation/extensions/ObjectExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;

using engine::Entity;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
namespace ext = Library::Extensions;

namespace {

// Empty component, there only to be found by its type.
struct Tag : engine::Component {};

class ExtensionWorld : public engine::testing::AppFixture {
};

// Gives an entity at the given position one box collider of the given size. The collider is
// returned, and its entity can be reached from it.
engine::BoxCollider2D* Box(const char* name, Vector3 at, Vector2 size) {
    Entity* e = Entity::Create(name);
    e->transform()->SetPosition(at);
    auto* box = e->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

}  // namespace

// Only x and y count. Boxes 2 wide reach 1 to each side, so centres 2 apart share an edge and
// still overlap, while 2.5 leaves a gap of 0.5. A depth of 500 makes no difference.
TEST_F(ExtensionWorld, CollidersOverlapWhateverTheirDepth) {
    struct Case { const char* name; Vector3 other; bool overlaps; };
    for (const Case& c : std::vector<Case>{{"same place", {0, 0, 0}, true},
                                           {"far apart in depth", {0.5f, 0.5f, 500}, true},
                                           {"just touching", {2, 0, -40}, true},
                                           {"apart in x", {2.5f, 0, 0}, false},
                                           {"apart in y", {0, -3, 10}, false}}) {
        SCOPED_TRACE(c.name);
        // Clears the boxes of the previous case, so each pair is alone in its world.
        engine::World::Reset();
        auto* a = Box("A", {0, 0, 0}, {2, 2});
        auto* b = Box("B", c.other, {2, 2});
        // Asked both ways round, since the answer must not depend on which collider comes first.
        EXPECT_EQ(ext::Collider2DExtension::IsOverlapping(a, b), c.overlaps);
        EXPECT_EQ(ext::Collider2DExtension::IsOverlapping(b, a), c.overlaps);
    }
}

TEST_F(ExtensionWorld, CopyFromTakesTheShapeOfItsOwnKindAndTheOffset) {
    auto* box = Box("Box", {}, {3, 4});
    box->SetOffset({1, 2});
    auto* boxCopy = Box("BoxCopy", {}, {1, 1});
    // The target comes first and the source second; size and offset both move across.
    ext::Collider2DExtension::CopyFrom(boxCopy, box);
    EXPECT_EQ(boxCopy->size(), Vector2(3, 4));
    EXPECT_EQ(boxCopy->offset(), Vector2(1, 2));

    auto* circle = Entity::Create("Circle")->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(2.5f);
    auto* circleCopy = Entity::Create("CircleCopy")->AddComponent<engine::CircleCollider2D>();
    ext::Collider2DExtension::CopyFrom(circleCopy, circle);
    EXPECT_FLOAT_EQ(circleCopy->radius(), 2.5f);

    auto* poly = Entity::Create("Poly")->AddComponent<engine::PolygonCollider2D>();
    const std::vector<Vector2> tri{{0, 0}, {2, 0}, {0, 2}};
    poly->SetPoints(tri);
    auto* polyCopy = Entity::Create("PolyCopy")->AddComponent<engine::PolygonCollider2D>();
    ext::Collider2DExtension::CopyFrom(polyCopy, poly);
    // The points are compared in order, as the same corners in another order would be a different
    // list.
    EXPECT_EQ(polyCopy->points(), tri);

    // A different kind only takes the offset, and says so.
    engine::LogCapture log;
    // The circle keeps its radius of 2.5 because a box has none to give, but it takes the offset
    // (1, 2) that was set on the box above.
    ext::Collider2DExtension::CopyFrom(circleCopy, box);
    EXPECT_FLOAT_EQ(circleCopy->radius(), 2.5f);
    EXPECT_EQ(circleCopy->offset(), Vector2(1, 2));
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(ExtensionWorld, ColliderSwitchesGoOnPastEntitiesWithoutOne) {
    auto* a = Box("A", {}, {1, 1});
    Entity* bare = Entity::Create("Bare");
    auto* b = Box("B", {}, {1, 1});
    Entity* gone = Entity::Create("Gone");
    gone->AddComponent<engine::BoxCollider2D>();
    // Covers three kinds of entry: entities with a collider, a live one without, and one that is
    // destroyed before the helpers run. The last good box stands at the end, so a helper that
    // stopped early would leave it unchanged.
    std::vector<Ref<Entity>> list{a->entity(), bare, gone, b->entity()};
    engine::DestroyImmediate(gone);

    engine::LogCapture log;
    ext::CollectionsExtension::DisableAllColliders(list);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    // The missing collider is reported by entity name, once per call.
    EXPECT_EQ(log.Count("CustomExtensions: GameObject = Bare\n"), 1);
    ::CustomExtensions::EnableAllColliders(list);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
    // The capture spans both calls, so the count grows from 1 to 2; both helpers write the same
    // text. The total of two errors below shows that the destroyed entry is passed over silently.
    EXPECT_EQ(log.Count("CustomExtensions: GameObject = Bare\n"), 2);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
}

TEST_F(ExtensionWorld, NamesOnlyComeFromEntitiesAndSprites) {
    Entity* a = Entity::Create("A");
    Entity* b = Entity::Create("B");
    EXPECT_EQ(ext::CollectionsExtension::AggregateAllNames(std::vector<Ref<Entity>>{a, b}, ", "), "A, B");
    EXPECT_EQ(ext::CollectionsExtension::AggregateAllNames(std::vector<Entity*>{a}, ", "), "A");
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Star";
    // A null sprite adds an empty name but keeps its place, which is why the separator remains at
    // the end.
    EXPECT_EQ(ext::CollectionsExtension::AggregateAllNames(std::vector<engine::SpritePtr>{sprite, nullptr}, "|"), "Star|");
    // Element types without a name give an empty result instead of their values, and even strings
    // are not taken as names.
    EXPECT_EQ(ext::CollectionsExtension::AggregateAllNames(std::vector<int>{1, 2}, "|"), "");
    EXPECT_EQ(ext::CollectionsExtension::AggregateAllNames(std::vector<std::string>{"x", "y"}, "|"), "");
}

TEST_F(ExtensionWorld, AppWideObjectListHelpers) {
    Entity* root = Entity::Create("Root");
    Entity* first = Entity::Create("First", root->transform());
    Entity* second = Entity::Create("Second", root->transform());
    Entity* third = Entity::Create("Third", root->transform());
    first->AddComponent<Tag>();
    third->AddComponent<Tag>();

    // The list starts with one entry to show that the helper appends and does not clear what is
    // there.
    std::vector<Tag*> tags{nullptr};
    ::CustomExtensions::AddAllChildComponents(tags, root);
    // One entry is added per direct child, null where the component is missing, so Second holds
    // its place between First and Third.
    EXPECT_EQ(tags, (std::vector<Tag*>{nullptr, first->GetComponent<Tag>(), nullptr, third->GetComponent<Tag>()}));
    // The cast is needed because a bare nullptr does not say which parameter type is meant, entity
    // or transform. A null parent leaves the four entries alone and logs one error.
    engine::LogCapture log;
    ::CustomExtensions::AddAllChildComponents(tags, static_cast<const engine::Transform*>(nullptr));
    EXPECT_EQ(tags.size(), 4u);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);

    std::vector<Ref<Entity>> list{first, second, third};
    ::CustomExtensions::DisableAll(list);
    EXPECT_FALSE(first->activeSelf() || second->activeSelf() || third->activeSelf());
    // The reference to Second is now empty but still in the list: EnableAll must step over it, and
    // RemoveAllNullObjects then shortens the list to two.
    engine::DestroyImmediate(second);
    ::CustomExtensions::EnableAll(list);
    EXPECT_TRUE(first->activeSelf() && third->activeSelf());
    ::CustomExtensions::RemoveAllNullObjects(list);
    EXPECT_EQ(list.size(), 2u);

    // Only the contents are checked here; the order after shuffling is random and may even be
    // unchanged.
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    ::CustomExtensions::Shuffle(numbers);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    // A map keeps its keys sorted and cannot be reordered, so the shuffled pairs come back in a
    // separate sequence.
    auto shuffled = ::CustomExtensions::Shuffle(map);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(ExtensionWorld, AnimatorIsPlayingByNameOrHash) {
    auto* animator = Entity::Create("Mascot")->AddComponent<engine::Animator>();
    animator->AddState("Idle", engine::AnimationClip());
    animator->AddState("Wave", engine::AnimationClip());
    // Adding states does not start one: until Play is called, even the first state added does not
    // count as playing.
    EXPECT_FALSE(ext::AnimatorExtensions::IsPlaying(animator, "Idle", 0));  // nothing entered yet
    animator->Play("Wave");
    EXPECT_TRUE(ext::AnimatorExtensions::IsPlaying(animator, "Wave", 0));
    EXPECT_TRUE(ext::AnimatorExtensions::IsPlaying(animator, ext::AnimatorExtensions::StateNameHash("Wave"), 0));
    EXPECT_FALSE(ext::AnimatorExtensions::IsPlaying(animator, "Idle", 0));
    // A layer that does not exist answers false, even for the state that is playing on layer 0.
    EXPECT_FALSE(ext::AnimatorExtensions::IsPlaying(animator, "Wave", 1));  // one layer only
    EXPECT_NE(ext::AnimatorExtensions::StateNameHash("Wave"), ext::AnimatorExtensions::StateNameHash("Idle"));

    engine::LogCapture log;
    // In the build that runs these tests the call must write nothing at all, even at warning
    // level.
    ext::ObjectExtensions::LogInEditor(animator, "only while developing", engine::LogLevel::Warning);
    EXPECT_TRUE(log.Lines().empty());
}
