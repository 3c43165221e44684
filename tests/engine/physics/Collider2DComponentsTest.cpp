/*
 * Exercises the 2D colliders as components on entities, through the static Physics2D queries and
 * the trigger callbacks. Each test builds named entities, changes their transform, layer, size or
 * enabled state, and then asks Physics2D again, so what is checked is that such changes reach the
 * queries. Trigger tests also run frames, since enter and exit are delivered while frames pass,
 * and read the order of calls back from a log component. Results are mostly compared by entity
 * name, which keeps the expected lists readable.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using physics_test::ComponentTest;

namespace {

// Layer and position are set before AddComponent, so the collider is attached to an entity that is
// already in place.
template <class C>
C* Make(const char* name, Vector3 position, int layer = 0) {
    Entity* e = Entity::Create(name);
    e->layer = layer;
    e->transform()->SetPosition(position);
    return e->AddComponent<C>();
}

// A hit without a collider becomes "?", so the comparison fails with a readable list instead of
// dereferencing null.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider ? h.collider->name() : "?");
    return out;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->name());
    return out;
}

struct TriggerLog : Behaviour, ITriggerHandler2D {
    std::vector<std::string> events;
    bool throwOnEnter = false;
    void OnTriggerEnter2D(Collider2D* other) override {
        events.push_back("enter " + other->name());
        // The event is recorded before the throw, so a throwing handler still shows that it was
        // called.
        if (throwOnEnter) throw std::runtime_error("boom");
    }
    void OnTriggerExit2D(Collider2D* other) override { events.push_back("exit " + other->name()); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(ComponentTest, RaycastOrderLayerMasksAndHitFields) {
    Make<BoxCollider2D>("Near", {2, 0, 0});
    Make<CircleCollider2D>("Mid", {5, 0, 0}, 3);
    Make<BoxCollider2D>("Far", {8, 0, 0}, 2);   // "Ignore Raycast"
    struct Case { int32_t mask; Events want; };
    const Case cases[] = {
        {Physics2D::DefaultRaycastLayers, {"Near", "Mid"}},
        {Physics2D::AllLayers, {"Near", "Mid", "Far"}},
        {1 << 3, {"Mid"}},
        {1 << 2, {"Far"}},
        {0, {}},
    };
    // A mask has one bit per layer: 1 << 3 keeps only Mid on layer 3, and 0 keeps nothing. Far is
    // on layer 2, which the default mask leaves out.
    for (const Case& c : cases) EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 20, c.mask)), c.want) << c.mask;

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    // Near is a unit box centred at x = 2, so its face is at 2 - 0.5 = 1.5. The fraction is that
    // distance over the ray length of 20.
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 1.5f / 20, 1e-5f);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    // A ray of length 1 ends before the face at 1.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(ComponentTest, QueriesFollowTransformLayerAndFields) {
    auto* box = Make<BoxCollider2D>("Box", {2, 0, 0});
    Make<CircleCollider2D>("Circle", {5, 0, 0});
    box->transform()->SetPosition({2, 10, 0});   // out of the ray's way
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "Circle");
    box->SetOffset({0, -10});                    // and back onto it through the offset
    // The transform is at y = 10 and the offset is -10, which puts the shape's centre back at y =
    // 0.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, box);
    box->entity()->layer = 2;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "Circle");
    box->entity()->layer = 0;
    box->SetSize({4, 1});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 0.0f, 1e-4f);   // now starts inside it
    // Width 4 scaled by 0.5 is 2, so around x = 2 the bounds run from 1 to 3.
    box->transform()->SetLocalScale({0.5f, 1, 1});
    EXPECT_NEAR(box->bounds().xMin(), 1.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().xMax(), 3.0f, 1e-4f);
}

TEST_F(ComponentTest, DisabledInactiveAndDestroyedCollidersAreIgnored) {
    auto* box = Make<BoxCollider2D>("Box", {0, 0, 0});
    EXPECT_EQ(Physics2D::colliderCount(), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    // A disabled collider gives empty bounds, so a width of 0 here does not mean the size was
    // lost: enabling it brings the same shape back.
    EXPECT_EQ(box->bounds().width, 0.0f);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    box->entity()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->entity()->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    // A copy registers a shape of its own.
    box->SetSize({2, 2});
    Entity* copy = Instantiate(box->entity());
    copy->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::colliderCount(), 2);
    // The copy is 2 wide and centred at 10, so it reaches 11. With the default width of 1 it would
    // end at 10.5 and miss this point, which shows that the size was copied too.
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), copy->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), box);

    Destroy(box->entity());
    // A frame runs between Destroy and the checks; after it only the copy is still registered.
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::colliderCount(), 1);
}

TEST_F(ComponentTest, OverlapPointByShapeAndDepth) {
    auto* poly = Make<PolygonCollider2D>("Ring", {10, 0, 0});
    poly->SetPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    poly->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});   // a hole
    auto* circle = Make<CircleCollider2D>("Circle", {0, 0, 5});
    circle->transform()->SetLocalScale({3, 1, 1});               // radius 0.5 * 3
    auto* front = Make<BoxCollider2D>("Front", {0, 0, -1});
    auto* edge = Make<EdgeCollider2D>("Edge", {0, 20, 0});
    edge->SetPoints({{-1, 0}, {1, 0}});
    (void)front;

    struct Case { Vector2 p; Events want; };
    // The probes at 1.4 and 1.6 lie on either side of the scaled radius 1.5, and both are outside
    // Front, which ends at 0.5. The point 11.5 is 1.5 from the ring's centre, between the hole's
    // edge at 1 and the outline at 2.
    const Case cases[] = {
        {{0, 0}, {"Front", "Circle"}},   // lowest z first
        {{1.4f, 0}, {"Circle"}},
        {{1.6f, 0}, {}},
        {{11.5f, 0}, {"Ring"}},
        {{10, 0}, {}},                   // in the hole
        {{0, 20}, {}},                   // edges have no inside
    };
    for (const Case& c : cases) EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.p)), c.want) << c.p.x << "," << c.p.y;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "Front");
    EXPECT_TRUE(circle->OverlapPoint({-1.4f, 0}));
    // No point query finds the edge, but a ray straight down from y = 25 meets it at y = 20.
    EXPECT_EQ(Physics2D::Raycast({0, 25}, {0, -1}).collider, edge);
}

TEST_F(ComponentTest, TouchingAndDistance) {
    auto* a = Make<CircleCollider2D>("A", {0, 0, 0});
    auto* b = Make<CircleCollider2D>("B", {5, 0, 0});
    auto* box = Make<BoxCollider2D>("Box", {0, 4, 0});
    a->SetRadius(1);
    b->SetRadius(1);

    // The centres are 5 apart and both radii are 1, so the gap is 5 - 1 - 1 = 3, with the closest
    // points at x = 1 and x = 4.
    ColliderDistance2D d = Physics2D::Distance(a, b);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    EXPECT_NEAR(d.distance, 3, 1e-4f);
    EXPECT_NEAR(d.pointA.x, 1, 1e-4f);
    EXPECT_NEAR(d.pointB.x, 4, 1e-4f);
    d = Physics2D::Distance(a, box);   // circle top at y 1, box bottom at y 3.5
    EXPECT_NEAR(d.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(d.pointB.y, 3.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::IsTouching(a, b));

    // At 1.5 the centres are nearer than the radii's sum of 2, so the circles overlap.
    b->transform()->SetPosition({1.5f, 0, 0});
    EXPECT_TRUE(Physics2D::IsTouching(a, b));
    EXPECT_TRUE(Physics2D::Distance(a, b).isOverlapped);
    b->SetEnabled(false);
    EXPECT_FALSE(Physics2D::IsTouching(a, b));
    // With one collider disabled there is no distance to give, so callers have to test isValid
    // before reading the other fields.
    EXPECT_FALSE(Physics2D::Distance(a, b).isValid);
}

TEST_F(ComponentTest, TriggerEnterAndExitOnceEachOnBothEntities) {
    auto* zone = Make<BoxCollider2D>("Zone", {0, 0, 0});
    zone->SetSize({4, 4});
    zone->SetTrigger(true);
    auto* zoneLog = zone->entity()->AddComponent<TriggerLog>();
    auto* ball = Make<CircleCollider2D>("Ball", {10, 0, 0});
    auto* ballLog = ball->entity()->AddComponent<TriggerLog>();
    // A second log on the same entity shows that every handler there is told, not just the first
    // one found.
    auto* ballLog2 = ball->entity()->AddComponent<TriggerLog>();

    Frames();
    EXPECT_TRUE(zoneLog->events.empty());
    ball->transform()->SetPosition({1, 0, 0});
    // Ten frames inside the zone, yet one enter is expected: staying in contact must not repeat
    // the event.
    Frames(10);
    EXPECT_EQ(zoneLog->events, (Events{"enter Ball"}));
    EXPECT_EQ(ballLog->events, (Events{"enter Zone"}));
    EXPECT_EQ(ballLog2->events, (Events{"enter Zone"}));
    ball->transform()->SetPosition({10, 0, 0});
    Frames(10);
    EXPECT_EQ(zoneLog->events, (Events{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog->events, (Events{"enter Zone", "exit Zone"}));

    // Disabling a collider inside the zone parts them; enabling it again meets again.
    ball->transform()->SetPosition({0, 0, 0});
    // Frames run after each change so that the contact is seen to end and to begin again as
    // separate events.
    Frames();
    ball->SetEnabled(false);
    Frames();
    ball->SetEnabled(true);
    Frames();
    EXPECT_EQ(zoneLog->events, (Events{"enter Ball", "exit Ball", "enter Ball", "exit Ball", "enter Ball"}));

    // A destroyed collider is not reported, and nothing breaks.
    LogCapture log;
    Destroy(ball->entity());
    Frames();
    // The count is still the five events from above, so destroying the ball while it was inside
    // added no exit.
    EXPECT_EQ(zoneLog->events.size(), 5u);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_F(ComponentTest, TriggersSkipOwnEntityIgnoredLayersAndSurviveThrowingHandlers) {
    auto* zone = Make<BoxCollider2D>("Zone", {0, 0, 0});
    zone->SetTrigger(true);
    zone->entity()->AddComponent<CircleCollider2D>();   // its own solid part
    auto* zoneLog = zone->entity()->AddComponent<TriggerLog>();
    zoneLog->throwOnEnter = true;
    auto* after = zone->entity()->AddComponent<TriggerLog>();
    // The zone is on layer 0 and the ghost on layer 7, so although they overlap, this pair has to
    // stay silent.
    Physics2D::IgnoreLayerCollision(0, 7);
    auto* ghost = Make<CircleCollider2D>("Ghost", {0, 0, 0}, 7);
    (void)ghost;
    LogCapture log;
    Frames();
    EXPECT_TRUE(zoneLog->events.empty());
    // The ghost has been inside all along; lifting the ignore lets its enter come through in the
    // next frames.
    Physics2D::IgnoreLayerCollision(0, 7, false);
    Make<CircleCollider2D>("Ball", {0.2f, 0, 0});
    Frames();
    // Ghost and Ball overlap each other as well, but both are solid, so the only events are those
    // with the zone. Its own circle does not appear either.
    Events want{"enter Ghost", "enter Ball"};
    EXPECT_EQ(zoneLog->events, want);
    EXPECT_EQ(after->events, want);
    // The first log throws once for each of the two enters. Both exceptions are logged, and the
    // second log still receives both events.
    EXPECT_EQ(log.Count("boom"), 2);
}
