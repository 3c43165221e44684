/*
 * Checks the Util helpers: colour text, the touch test, 2D and 3D casts from the pointer, and the
 * shuffle. The pointer tests use PointerScene, where a pixel x stands for world (x - 400) / 100,
 * and step a frame after moving the pointer so that the cast sees the new position. The colour and
 * shuffle tests need no world.
 */
#include "app/foundation/pointer/Util.h"

#include <algorithm>
#include <functional>
#include <string>
#include <numeric>
#include <vector>
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "tests/app/foundation/pointer/PointerScene.h"

namespace {

using DecorationGames::Util;
using engine::InputInjector;

class UtilTest : public pointer_test::PointerScene {};

TEST(UtilColor, HexTextAndItsFallback) {
    struct Case { const char* text; engine::Color32 expect; bool error; };
    // One digit per channel is doubled, so #F00 equals #FF0000, and the last pair is alpha, 0x80
    // being 128. Five digits fit no form: the result is opaque black, with one error that ends in
    // the text as it was given.
    for (const Case& c : {Case{"#FF0000", {255, 0, 0, 255}, false}, Case{"#F00", {255, 0, 0, 255}, false},
                          Case{"#00FF0080", {0, 255, 0, 128}, false}, Case{"yellow", {255, 255, 0, 255}, false},
                          Case{"no colour", {0, 0, 0, 255}, true}, Case{"#12345", {0, 0, 0, 255}, true}}) {
        engine::LogCapture log;
        EXPECT_EQ(engine::Color32(Util::GetColorFormHex(c.text)), c.expect) << c.text;
        const auto errors = log.Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), c.error ? 1u : 0u) << c.text;
        if (c.error) {
            EXPECT_EQ(errors[0], std::string("Requested Color Not Found Please Check Hex Value") + c.text);
        }
    }
}

// True only in the frame a touch begins over something the event system hits.
TEST_F(UtilTest, PointerOverObjectOnlyInTheFrameTheTouchBegins) {
    Box("Button", 0, 0);
    Frames();
    struct Step { const char* what; std::function<void()> input; bool over; };
    // Steps build on each other, so their order matters: the finger that lands in one is still
    // down in the next, where the answer is already false.
    const std::vector<Step> steps{
        {"nothing", [] {}, false},
        {"a mouse hovering over it", [] { InputInjector::MouseMove(400, 300); }, false},
        {"a finger lands on it", [] { InputInjector::TouchBegin(3, 400, 300); }, true},
        {"the finger rests on it", [] {}, false},
        {"it lifts", [] { InputInjector::TouchEnd(3, 400, 300); }, false},
        {"a finger lands beside it", [] { InputInjector::TouchBegin(4, 700, 300); }, false},
        {"that one lifts", [] { InputInjector::TouchEnd(4, 700, 300); }, false},
        {"a click on it (the left button is finger 0)", [] {
             InputInjector::MouseMove(400, 300);
             InputInjector::MouseButton(0, true);
         }, true},
    };
    for (const Step& s : steps) {
        s.input();
        // Exactly one frame, since a second would step past the one in which the touch begins.
        Frames();
        EXPECT_EQ(Util::IsPointerOverObject(), s.over) << s.what;
    }
}

// The camera looks along z: the 2D casts find what contains the point under the pointer.
TEST_F(UtilTest, CastsFindWhatIsUnderThePointer) {
    engine::Entity* back = Box("Back", 0, 0);
    back->transform()->SetPosition({0, 0, 1});
    // Back covers pixels 300 to 500 and Front, half a unit to the right, 350 to 550. So 420 is
    // over both, 330 over Back alone and 750 over neither. Front is on layer 8, which the mask 1
    // << 0 leaves out.
    engine::Entity* front = Box("Front", 0.5f, 0, 8);
    struct Case { float x; int32_t mask; std::vector<engine::Entity*> all; };
    for (const Case& c : {Case{420, engine::Physics2D::DefaultRaycastLayers, {back, front}},
                          Case{420, 1 << 0, {back}},
                          Case{330, engine::Physics2D::DefaultRaycastLayers, {back}},
                          Case{750, engine::Physics2D::DefaultRaycastLayers, {}}}) {
        SCOPED_TRACE(c.x);
        InputInjector::MouseMove(c.x, 300);
        Frames();
        std::vector<engine::Entity*> found;
        for (const engine::RaycastHit2D& h : Util::RaycastAll(c.mask, Cam()))
            found.push_back(h.collider ? h.collider->entity() : nullptr);
        // Both lists are sorted by address, so the test does not depend on the order in which hits
        // are returned.
        std::sort(found.begin(), found.end());
        std::vector<engine::Entity*> expect = c.all;
        std::sort(expect.begin(), expect.end());
        EXPECT_EQ(found, expect);
        const engine::RaycastHit2D first = Util::Raycast(c.mask, Cam());
        EXPECT_EQ(bool(first), !c.all.empty());
        EXPECT_EQ(first.collider == nullptr, c.all.empty());
    }
    InputInjector::MouseMove(400, 300);
    Frames();
    EXPECT_NE(Util::Raycast(Cam()).collider, nullptr);
    // The overload without a mask finds both boxes, so its default takes in layer 0 as well as
    // layer 8.
    EXPECT_EQ(Util::RaycastAll(Cam()).size(), 2u);
}

TEST_F(UtilTest, Raycast3DGoesAlongWorldForward) {
    engine::Entity* cube = engine::Entity::Create("Cube");
    cube->transform()->SetPosition({1, 0, 5});
    cube->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    // Pixel 500 is world x = 1, the centre of the cube. The ray meets its near face at z = 5 - 0.5
    // = 4.5.
    InputInjector::MouseMove(500, 300);
    Frames();
    const engine::RaycastHit hit = Util::Raycast3D(Cam());
    EXPECT_EQ(hit.owner != nullptr || hit.id != 0, true);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    // Pixel 300 is world x = -1, clear of the cube, which spans 0.5 to 1.5. A miss gives a hit
    // with no owner and distance 0.
    InputInjector::MouseMove(300, 300);
    Frames();
    const engine::RaycastHit none = Util::Raycast3D(Cam());
    EXPECT_EQ(none.owner, nullptr);
    EXPECT_EQ(none.distance, 0.0f);
}

TEST(UtilShuffle, KeepsEveryElementAndMixesThem) {
    // Empty and one-element lists have nothing to swap and must come back unchanged.
    for (size_t n : {0u, 1u}) {
        std::vector<int> v(n, 7);
        Util::Shuffle(v);
        EXPECT_EQ(v, std::vector<int>(n, 7));
    }
    std::vector<int> ordered(20);
    std::iota(ordered.begin(), ordered.end(), 0);
    int moved = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> v = ordered;
        Util::Shuffle(v);
        EXPECT_TRUE(std::is_permutation(v.begin(), v.end(), ordered.begin()));
        moved += v != ordered;
    }
    // Twenty elements have so many orders that a real shuffle hardly ever returns the original
    // one. Asking for more than 15 changed rounds out of 20 leaves a wide margin and still catches
    // a shuffle that does nothing.
    EXPECT_GT(moved, 15) << "the shuffle leaves the list as it was";
}

}  // namespace
