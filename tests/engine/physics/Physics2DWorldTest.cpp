/*
 * Tests the 2D physics world directly, without entities: shapes are added with a matrix, an owner
 * pointer, a layer and a trigger flag, and are then known by the id that Add returns. Ray and
 * point queries answer from the current shapes at once, while contacts are found by StepTriggers,
 * which compares with the step before and returns only the changes unless stays are asked for. The
 * order of moves and steps therefore matters in the trigger tests, as each step uses up the
 * changes made since the last.
 */
#include <gtest/gtest.h>
#include "engine/physics/Physics2DWorld.h"

using namespace engine;

namespace {
Matrix4x4 At(float x, float y, float z = 0) { return Matrix4x4::Translate({x, y, z}); }
using Phase = TriggerEvent2D::Phase;
}  // namespace

TEST(Physics2DWorld, RaycastOrderMasksAndDisabledShapes) {
    Physics2DWorld world;
    // Only the addresses are used: the world hands the pointer back in a hit, and the values are
    // not read.
    int owners[3];
    // Registered far to near, so the order comes from distance, not registration.
    int far = world.Add(Shape2D::Box({0, 0}, {1, 1}), At(8, 0), &owners[2], 2);
    int mid = world.Add(Shape2D::Circle({0, 0}, 0.5f), At(5, 0), &owners[1], 1);
    int nearId = world.Add(Shape2D::Box({0, 0}, {1, 1}), At(2, 0), &owners[0], 0);

    auto hits = world.RaycastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].id, nearId);
    EXPECT_EQ(hits[1].id, mid);
    EXPECT_EQ(hits[2].id, far);
    EXPECT_EQ(hits[0].owner, &owners[0]);
    // The circle at x = 5 with radius 0.5 is met at 4.5.
    EXPECT_FLOAT_EQ(hits[1].distance, 4.5f);

    struct Case { int32_t mask; std::vector<int> ids; };
    // Filtering by layer keeps the order by distance: the box at 2 still comes before the one at
    // 8.
    for (const Case& c : std::vector<Case>{{1 << 1, {mid}}, {(1 << 0) | (1 << 2), {nearId, far}}, {0, {}}}) {
        std::vector<int> got;
        for (auto& h : world.RaycastAll({0, 0}, {1, 0}, 20, c.mask)) got.push_back(h.id);
        EXPECT_EQ(got, c.ids) << c.mask;
    }
    RaycastHit2D hit;
    // Every layer but 0 is let through, so the nearest box is passed over and the circle is hit.
    ASSERT_TRUE(world.Raycast({0, 0}, {1, 0}, 20, hit, ~(1 << 0)));
    EXPECT_EQ(hit.id, mid);
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 1, hit));   // nothing within 1

    world.SetEnabled(nearId, false);
    ASSERT_TRUE(world.Raycast({0, 0}, {1, 0}, 20, hit));
    EXPECT_EQ(hit.id, mid);
    world.Remove(mid);
    ASSERT_TRUE(world.Raycast({0, 0}, {1, 0}, 20, hit));
    EXPECT_EQ(hit.id, far);
    // Moving a shape moves what rays find.
    world.SetTransform(far, At(8, 5));
    // At y = 5 the box spans 4.5 to 5.5, off the ray along y = 0.
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 20, hit));
}

TEST(Physics2DWorld, TriggersAndStartInsideAreSettings) {
    Physics2DWorld world;
    int trigger = world.Add(Shape2D::Circle({0, 0}, 1), At(3, 0), nullptr, 0, true);
    int solid = world.Add(Shape2D::Circle({0, 0}, 1), At(6, 0), nullptr);
    RaycastHit2D hit;
    ASSERT_TRUE(world.Raycast({0, 0}, {1, 0}, 20, hit));
    EXPECT_EQ(hit.id, trigger);
    world.queriesHitTriggers = false;
    ASSERT_TRUE(world.Raycast({0, 0}, {1, 0}, 20, hit));
    EXPECT_EQ(hit.id, solid);
    // 0 means that no shape was found. The trigger setting applies to point queries as well as
    // rays.
    EXPECT_EQ(world.OverlapPoint({3, 0}), 0);
    // The ray starts at the solid circle's centre and so reports distance 0. With the setting
    // below off, it first meets the boundary on its way out, one radius away.
    ASSERT_TRUE(world.Raycast({6, 0}, {1, 0}, 20, hit));
    EXPECT_EQ(hit.distance, 0.0f);
    world.queriesStartInColliders = false;
    ASSERT_TRUE(world.Raycast({6, 0}, {1, 0}, 20, hit));
    EXPECT_FLOAT_EQ(hit.distance, 1);
}

TEST(Physics2DWorld, OverlapPointPrefersTheLowestZ) {
    Physics2DWorld world;
    int back = world.Add(Shape2D::Box({0, 0}, {2, 2}), At(0, 0, 5), nullptr);
    int front = world.Add(Shape2D::Circle({0, 0}, 1), At(0, 0, -1), nullptr);
    int also = world.Add(Shape2D::Box({0, 0}, {4, 4}), At(0, 0, 5), nullptr, 3);
    EXPECT_EQ(world.OverlapPoint({0.2f, 0.2f}), front);
    // The list goes from the lowest z up; the two boxes share z = 5 and come in the order they
    // were added.
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0.2f}), (std::vector<int>{front, back, also}));
    // At (1.5, 1.5) only the 4 x 4 box reaches, with its half size of 2; the other box ends at 1.
    // It is on layer 3, so a mask for layer 0 finds nothing there.
    EXPECT_EQ(world.OverlapPoint({1.5f, 1.5f}), also);
    EXPECT_EQ(world.OverlapPoint({1.5f, 1.5f}, 1 << 0), 0);
    EXPECT_EQ(world.OverlapPoint({9, 9}), 0);
    // The probe's centre is about 0.07 from the 2 x 2 box's corner at (1, 1), within its radius of
    // 0.1. It is about 0.48 from the circle's rim, so front is not in the list.
    EXPECT_EQ(world.OverlapShapeAll(Shape2D::Circle({1.05f, 1.05f}, 0.1f)), (std::vector<int>{back, also}));
    EXPECT_TRUE(world.Overlaps(front, back));
}

TEST(Physics2DWorld, TriggerEnterAndExitOnceEach) {
    Physics2DWorld world;
    int zoneOwner = 0, ballOwner = 0;
    int zone = world.Add(Shape2D::Box({0, 0}, {2, 2}), At(0, 0), &zoneOwner, 0, true);
    int ball = world.Add(Shape2D::Circle({0, 0}, 0.5f), At(5, 0), &ballOwner);
    EXPECT_TRUE(world.StepTriggers().empty());

    // The ball reaches back to 1.2 - 0.5 = 0.7, past the zone's edge at 1.
    world.SetTransform(ball, At(1.2f, 0));
    auto events = world.StepTriggers();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, Phase::Enter);
    EXPECT_EQ(events[0].trigger, zone);
    EXPECT_EQ(events[0].other, ball);
    EXPECT_EQ(events[0].triggerOwner, &zoneOwner);
    EXPECT_EQ(events[0].otherOwner, &ballOwner);
    EXPECT_TRUE(world.StepTriggers().empty());
    world.SetTransform(ball, At(0, 0));
    // Passing true asks for Stay events too; without it a lasting contact gives an empty list, as
    // just above.
    auto stay = world.StepTriggers(true);
    ASSERT_EQ(stay.size(), 1u);
    EXPECT_EQ(stay[0].phase, Phase::Stay);

    world.SetTransform(ball, At(5, 0));
    events = world.StepTriggers();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, Phase::Exit);
    EXPECT_TRUE(world.StepTriggers().empty());

    // Disabling or removing a shape in contact ends the contact, once.
    world.SetTransform(ball, At(0, 0));
    // Takes the Enter out of the way, so the step after disabling returns the Exit alone.
    world.StepTriggers();
    world.SetEnabled(ball, false);
    events = world.StepTriggers();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, Phase::Exit);
    world.SetEnabled(ball, true);
    ASSERT_EQ(world.StepTriggers().size(), 1u);
    world.Remove(ball);
    events = world.StepTriggers();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, Phase::Exit);
    // The Exit carries the owner pointer of a shape that is already removed, so an owner must
    // outlive this step if the pointer is going to be used.
    EXPECT_EQ(events[0].otherOwner, &ballOwner);
    EXPECT_TRUE(world.StepTriggers().empty());
}

TEST(Physics2DWorld, TriggerPairsAndIgnoredLayers) {
    Physics2DWorld world;
    int a = world.Add(Shape2D::Circle({0, 0}, 1), At(0, 0), nullptr, 0, true);
    int b = world.Add(Shape2D::Circle({0, 0}, 1), At(1, 0), nullptr, 4, true);
    int solid = world.Add(Shape2D::Box({0, 0}, {1, 1}), At(0.5f, 0), nullptr, 4);
    world.Add(Shape2D::Box({0, 0}, {1, 1}), At(0.5f, 0), nullptr, 4, false);   // two solids never pair
    auto events = world.StepTriggers();
    int pairsAB = 0, withSolid = 0;
    for (auto& e : events) {
        EXPECT_EQ(e.phase, Phase::Enter);
        // Either of two triggers may be named as the trigger of their pair, so both orders are
        // accepted.
        pairsAB += (e.trigger == a && e.other == b) || (e.trigger == b && e.other == a);
        withSolid += e.other == solid;
    }
    EXPECT_EQ(pairsAB, 1);   // two triggers make one pair
    EXPECT_EQ(withSolid, 2);
    // The pairs are a with b, and each of these two with each of the two solids: 1 + 2 * 2 = 5.
    EXPECT_EQ(events.size(), 5u);

    Physics2DWorld quiet;
    quiet.IgnoreLayerCollision(0, 4);
    // Set as (0, 4) and read as (4, 0): the ignore works in both directions.
    EXPECT_TRUE(quiet.GetIgnoreLayerCollision(4, 0));
    quiet.Add(Shape2D::Circle({0, 0}, 1), At(0, 0), nullptr, 0, true);
    quiet.Add(Shape2D::Circle({0, 0}, 1), At(0, 0), nullptr, 4);
    EXPECT_TRUE(quiet.StepTriggers().empty());
}

TEST(Physics2DWorld, BadLayerAndUnknownIds) {
    Physics2DWorld world;
    // A mask has 32 bits, so no query could ever select layer 40.
    int id = world.Add(Shape2D::Circle({0, 0}, 1), At(0, 0), nullptr, 40);
    EXPECT_EQ(world.OverlapPoint({0, 0}, 1 << 0), id);   // fell back to layer 0
    // Unknown ids are ignored by the setters and answered with null or false by the lookups, so a
    // stale id does no harm here.
    world.SetEnabled(999, false);
    world.Remove(999);
    EXPECT_EQ(world.WorldShape(999), nullptr);
    EXPECT_FALSE(world.Overlaps(id, 999));
}
