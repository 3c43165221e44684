/*
 * Queues move, turn and scale requests on a controller, steps the world a counted number of
 * passes, and checks where the objects stand, which ends were raised and what is left in the
 * lists. AddEvent files a request under an update mode, each world step advances it, and the end
 * handlers set up by the fixture write a line into `ends` for every channel that arrives. The
 * expected distances all follow from speed times the 0.02 step.
 */
#include "toolkit/controllers/objectmanager/ObjectController.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tervane::Controllers::ObjectManager {
namespace {

using engine::Entity;
using engine::Quaternion;
using engine::Vector3;

// One World::Step of the fixed step's length is one pass of each of the three lists.
constexpr float Dt = 0.02f;

// The members are public because the table in ChannelEdgeCases reaches them from lambdas through a
// plain ObjectControllerTest reference, which protected access would refuse.
class ObjectControllerTest : public ::testing::Test {
public:
    // Also called by hand for each row of ChannelEdgeCases, so it has to start from nothing: the
    // world is reset, the record emptied, and the handlers go on a new controller, which keeps an
    // end from being recorded twice.
    void SetUp() override {
        engine::World::Reset();
        ends.clear();
        controller = Entity::Create("Controller")->AddComponent<ObjectController>();
        box = Entity::Create("Box");
        other = Entity::Create("Other");
        // One shared list for the three events, so a test can check the order in which the ends
        // came as well as their number.
        controller->OnMovementEnd.Add([this](Entity* e) { ends.push_back("move " + e->name()); });
        controller->OnRotationEnd.Add([this](Entity* e) { ends.push_back("turn " + e->name()); });
        controller->OnScaleEnd.Add([this](Entity* e) { ends.push_back("scale " + e->name()); });
    }
    void TearDown() override { engine::World::Reset(); }
    static void Passes(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Step(Dt);
    }
    Vector3 at(Entity* e) const { return e->transform()->position(); }

    ObjectController* controller = nullptr;
    Entity* box = nullptr;
    Entity* other = nullptr;
    std::vector<std::string> ends;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(ObjectControllerTest, ConstructorsClearOnlyTheFlagsOfTheirTargets) {
    const Vector3 p(1, 2, 3), s(2, 2, 2);
    const Quaternion r = Quaternion::Euler(0, 90, 0);
    // The three bools are the expected Reached flags. A channel that was given no target starts as
    // reached, so a request for a move alone has only its position left to finish.
    struct Case { ActionHolder a; bool pos, rot, scale; };
    for (const Case& c : {Case{ActionHolder(box, p, 1, false), false, true, true},
                          Case{ActionHolder(box, p, s, 1, false), false, true, false},
                          Case{ActionHolder(box, r, 1, false), true, false, true},
                          Case{ActionHolder(box, r, s, 1, false), true, false, false},
                          Case{ActionHolder(box, p, r, 1, false), false, false, true},
                          Case{ActionHolder(box, p, r, s, 1, true), false, false, false}}) {
        EXPECT_EQ(c.a.ReachedPos, c.pos);
        EXPECT_EQ(c.a.ReachedRot, c.rot);
        EXPECT_EQ(c.a.ReachedScale, c.scale);
    }
}

TEST_F(ObjectControllerTest, UpdateModesPickTheList) {
    using M = AvailableUpdateModes;
    // Without a mode the request goes to the fixed list, which is why that list holds two below.
    // The casts to 3 and -1 match no mode and are put in no list, so six calls leave four
    // requests.
    controller->AddEvent(box, Vector3(1, 0, 0), 1, false);
    controller->AddEvent(box, Vector3(1, 0, 0), 1, false, M::Fixed);
    controller->AddEvent(box, Quaternion::Euler(0, 0, 90), 1, false, M::Normal);
    controller->AddEvent(box, Vector3(), Quaternion::Euler(0, 0, 90), Vector3(2, 2, 2), 1, false, M::Late);
    controller->AddEvent(box, Vector3(1, 0, 0), 1, false, static_cast<M>(3));
    controller->AddEvent(box, Vector3(1, 0, 0), 1, false, static_cast<M>(-1));
    EXPECT_EQ(controller->FixedActiveEvents.size(), 2u);
    EXPECT_EQ(controller->ActiveEvents.size(), 1u);
    EXPECT_EQ(controller->LateActiveEvents.size(), 1u);
}

// One request on the box from the origin, advanced in the frame update; what the passes leave.
TEST_F(ObjectControllerTest, ChannelEdgeCases) {
    // `ends` must match exactly, order included, so an extra end fails a row as surely as a
    // missing one. `done` says whether the frame update's list is empty after the passes.
    struct Case {
        const char* rule;
        std::function<void(ObjectControllerTest&)> queue;
        int passes;
        std::vector<std::string> ends;
        bool done;
        std::function<void(ObjectControllerTest&)> check;
    };
    using M = AvailableUpdateModes;
    for (const Case& c : std::vector<Case>{
             {"a target where the object stands ends in the first pass without a move",
              [](ObjectControllerTest& t) { t.controller->AddEvent(t.box, Vector3(), 5, false, M::Normal); }, 1,
              {"move Box"}, true, [](ObjectControllerTest& t) { ExpectNear(t.at(t.box), Vector3()); }},
             {"a large speed lands on a near target instead of overshooting it",
              [](ObjectControllerTest& t) { t.controller->AddEvent(t.box, Vector3(0.1f, 0, 0), 100, false, M::Normal); },
              1, {"move Box"}, true, [](ObjectControllerTest& t) { ExpectNear(t.at(t.box), Vector3(0.1f, 0, 0)); }},
             {"a step longer than twice the stopping distance still arrives",
              [](ObjectControllerTest& t) {
                  t.controller->stoppingDist = 0.05f;  // steps of 0.2 would hop 0.1 either side for ever
                  // The check wants 0.3 to within 1e-4, so coming to rest merely inside the
                  // stopping distance of 0.05 would not pass: the last step has to land on the
                  // target.
                  t.controller->AddEvent(t.box, Vector3(0.3f, 0, 0), 10, false, M::Normal);
              },
              40, {"move Box"}, true, [](ObjectControllerTest& t) { ExpectNear(t.at(t.box), Vector3(0.3f, 0, 0)); }},
             {"speed is constant: 2 units a second for 5 passes is 0.2",
              [](ObjectControllerTest& t) { t.controller->AddEvent(t.box, Vector3(0, 0, 5), 2, false, M::Normal); }, 5,
              {}, false, [](ObjectControllerTest& t) { ExpectNear(t.at(t.box), Vector3(0, 0, 0.2f)); }},
             {"rotation alone raises only its own end, once under 0.2 degrees",
              [](ObjectControllerTest& t) {
                  t.controller->AddEvent(t.box, Quaternion::Euler(0, 0, 90), 10, false, M::Normal);
              },
              60, {"turn Box"}, true,
              [](ObjectControllerTest& t) {
                  EXPECT_LT(Quaternion::Angle(t.box->transform()->rotation(), Quaternion::Euler(0, 0, 90)), 0.2f);
              }},
             {"a scale 0.15 away ends in the first pass and is not changed",
              [](ObjectControllerTest& t) {
                  // The default rotation is the one the box already has, so the turn ends in the
                  // first pass too, and is raised before the scale's end.
                  t.controller->AddEvent(t.box, Quaternion(), Vector3(1.15f, 1, 1), 5, false, M::Normal);
              },
              1, {"turn Box", "scale Box"}, true,
              [](ObjectControllerTest& t) { ExpectNear(t.box->transform()->localScale(), Vector3::one()); }},
             {"scale eases a share of what is left: 5 x 0.02 of 1 is 0.1",
              [](ObjectControllerTest& t) {
                  // The turn ends at once but the scale does not, so the request stays in the
                  // list: it leaves only when all its channels are reached.
                  t.controller->AddEvent(t.box, Quaternion(), Vector3(2, 2, 2), 5, false, M::Normal);
              },
              1, {"turn Box"}, false,
              [](ObjectControllerTest& t) { ExpectNear(t.box->transform()->localScale(), Vector3(1.1f, 1.1f, 1.1f)); }},
             {"a local target is measured from the parent",
              [](ObjectControllerTest& t) {
                  t.box->transform()->SetParent(t.other->transform());
                  t.other->transform()->SetPosition({10, 0, 0});
                  t.box->transform()->SetLocalPosition({});
                  // A step of 100 x 0.02 = 2 is far more than the 0.1 to go, so one pass arrives.
                  // The parent stands at x 10, which makes the world position 10.1; read as a
                  // world target it would give 0.1.
                  t.controller->AddEvent(t.box, Vector3(0.1f, 0, 0), 100, true, M::Normal);
              },
              1, {"move Box"}, true, [](ObjectControllerTest& t) { ExpectNear(t.at(t.box), Vector3(10.1f, 0, 0)); }},
         }) {
        SCOPED_TRACE(c.rule);
        // Replaces the controller and both objects for this row. The lambdas read them through `t`
        // when called, so they never hold a pointer from an earlier row.
        SetUp();
        c.queue(*this);
        Passes(c.passes);
        EXPECT_EQ(ends, c.ends);
        c.check(*this);
        EXPECT_EQ(controller->ActiveEvents.empty(), c.done);
    }
}

TEST_F(ObjectControllerTest, AFinishedRequestEndsThePass) {
    // The box already stands on its target, so its request finishes in the first pass and that
    // pass stops there. The other object takes its first step of 1 x 0.02 only in the second.
    controller->AddEvent(box, Vector3(), 1, false, AvailableUpdateModes::Normal);
    controller->AddEvent(other, Vector3(1, 0, 0), 1, false, AvailableUpdateModes::Normal);
    Passes();
    EXPECT_EQ(ends, std::vector<std::string>{"move Box"});
    ExpectNear(at(other), Vector3());   // waited for the next pass
    ASSERT_EQ(controller->ActiveEvents.size(), 1u);
    Passes();
    ExpectNear(at(other), Vector3(0.02f, 0, 0));
}

TEST_F(ObjectControllerTest, HandlersMayChangeTheListDuringAPass) {
    // The box's end queues a request for a third object and removes the other's request.
    Entity* third = Entity::Create("Third");
    // The scale is 0.1 off and ends at once, while the 90 degree turn goes on. The request is
    // therefore not finished and the pass continues to the ones behind it; a finished one would
    // end the pass and hide what the handler did.
    controller->AddEvent(box, Quaternion::Euler(0, 0, 90), Vector3(1.1f, 1, 1), 1, false, AvailableUpdateModes::Normal);
    controller->AddEvent(other, Vector3(1, 0, 0), 1, false, AvailableUpdateModes::Normal);
    controller->AddEvent(third, Vector3(5, 0, 0), 1, false, AvailableUpdateModes::Normal);
    controller->OnScaleEnd.Add([&](Entity*) {
        // Added during the pass, so it must wait for the next one: third stands at +0.02 after
        // this pass, not back at 0.
        controller->AddEvent(third, Vector3(-5, 0, 0), 1, false, AvailableUpdateModes::Normal);
        std::erase_if(controller->ActiveEvents, [&](const ActionHolder& a) { return a.TargetObject == other; });
    });
    Passes();
    EXPECT_EQ(ends, std::vector<std::string>{"scale Box"});
    ExpectNear(at(other), Vector3());                    // removed before its turn
    ExpectNear(at(third), Vector3(0.02f, 0, 0));         // the request that was there advanced
    ASSERT_EQ(controller->ActiveEvents.size(), 3u);      // box (turning), third twice
    Passes();
    ExpectNear(at(third), Vector3(0.02f, 0, 0));         // +0.02 and then the new one's -0.02
}

TEST_F(ObjectControllerTest, ARequestForADestroyedObjectIsDroppedAndThePassGoesOn) {
    controller->AddEvent(box, Vector3(1, 0, 0), 1, false);
    controller->AddEvent(other, Vector3(1, 0, 0), 1, false);
    // Destroyed while its request is still queued ahead of the other's. Unlike a finished request,
    // a dropped one raises no end and does not stop the pass, so the other object still moves in
    // it.
    engine::DestroyImmediate(box);
    Passes();
    ExpectNear(at(other), Vector3(0.02f, 0, 0));
    ASSERT_EQ(controller->FixedActiveEvents.size(), 1u);
    EXPECT_EQ(controller->FixedActiveEvents[0].TargetObject, other);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ObjectControllerTest, EachListRunsInItsOwnUpdateAndHoldsWhileDisabled) {
    controller->AddEvent(box, Vector3(0, 10, 0), 1, false);
    controller->AddEvent(other, Vector3(0, 10, 0), 1, false, AvailableUpdateModes::Late);
    Passes(3);
    ExpectNear(at(box), Vector3(0, 0.06f, 0));
    ExpectNear(at(other), Vector3(0, 0.06f, 0));
    // Disabling pauses the request without losing it: the box holds at 0.06 for three passes, then
    // goes on to 0.08 in the first one after enabling.
    controller->SetEnabled(false);
    Passes(3);
    ExpectNear(at(box), Vector3(0, 0.06f, 0));
    controller->SetEnabled(true);
    Passes();
    ExpectNear(at(box), Vector3(0, 0.08f, 0));
}

}  // namespace
}  // namespace Tervane::Controllers::ObjectManager
