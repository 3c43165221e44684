/*
 * Plays scripted finger operations against a button in a small 3D and 2D scene and compares the
 * events it raises, frame by frame, with an expected string. World points are turned into screen
 * points through the main camera, injected as touches and read back by the button's ray on the
 * next frame. The button's listeners append words to one shared string, which Make and Play clear,
 * so a test that calls the pointer methods directly has to clear it itself.
 */
#include "toolkit/inputs/ButtonInputManager.h"

#include <string>
#include <vector>
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/inputs/MobileInputManager.h"

namespace Tervane::Inputs::Button {
namespace {

using engine::InputInjector;
using engine::Vector3;

constexpr int BlockerLayer = 3;

// The rig's camera looks along +z at a tall 3D button at the origin, a 3D blocker in front of
// the button's upper end (on its own layer), and a 2D button at x = 3.
class ButtonInputManagerTest : public toolkit_test::CameraRig {
public:
    // The 3D button spans y -1 to 1 and the blocker y 0.5 to 1, nearer the camera. So y 0.8 lies
    // behind the blocker, y -0.5 is in the open, and x -3 is clear of both buttons.
    const Vector3 OnButton{0, -0.5f, 0}, BehindBlocker{0, 0.8f, 0}, Away{-3, 0, 0}, On2d{3, 0, 0};

    void SetUp() override {
        CameraRig::SetUp();
        camera->tag = "MainCamera";
        auto* cam = camera->AddComponent<engine::Camera>();
        // Orthographic rays run parallel, so with the camera looking straight ahead a ray keeps
        // the x and y of its world point at any depth, and the blocker covers just the part it
        // stands before.
        cam->orthographic = true;
        manager = engine::Entity::Create("Input")->AddComponent<Mobile::MobileInputManager>();
        // The cases with a second finger need this.
        manager->supportMultiTouch = true;

        engine::Entity* blocker = engine::Entity::Create("Blocker");
        blocker->transform()->SetPosition({0, 0.75f, -1});
        blocker->layer = BlockerLayer;
        blocker->AddComponent<engine::BoxCollider>()->SetSize({1, 0.5f, 1});
        auto* flat = engine::Entity::Create("Flat");
        flat->transform()->SetPosition(On2d);
        flat->AddComponent<engine::BoxCollider2D>();
    }

    // Builds the button under test and joins its six events to the heard string. A 2D button goes
    // on the Flat entity that SetUp gave a collider, a 3D one gets its own box, and a UI button
    // gets no collider since it is driven by pointer events.
    ButtonInputManager* Make(AvailableObjectTypes kind, int32_t mask = engine::Physics::AllLayers) {
        engine::Entity* e =
            kind == AvailableObjectTypes::Object2d ? engine::FindEntity("Flat") : engine::Entity::Create("Button");
        if (kind == AvailableObjectTypes::Object3d) e->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
        auto* b = e->AddComponent<ButtonInputManager>();
        b->CurtType = kind;
        b->RaycastLayer = mask;
        b->OnTap.Add([this](engine::Entity* who) { Heard("OnTap", who); });
        b->OnHeld.Add([this](engine::Entity* who) { Heard("OnHeld", who); });
        b->OnLeft.Add([this](engine::Entity* who) { Heard("OnLeft", who); });
        b->OnClickBegin.AddBound([this] { heard += " Begin"; });
        b->OnClickStay.AddBound([this] { heard += " Stay"; });
        b->OnClickLeft.AddBound([this] { heard += " Left"; });
        // Set before the first frame, because Heard compares the sender with it. A second call to
        // Make replaces it, so events of an earlier button would then fail that comparison.
        button = b;
        Frames(1);
        // Drops whatever the first frame raised, so a test starts from an empty record.
        heard.clear();
        return b;
    }
    void Heard(const char* what, engine::Entity* who) {
        heard += std::string(" ") + what;
        EXPECT_EQ(who, button->entity());
    }
    engine::Vector2 Screen(Vector3 world) const {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // A frame of finger operations: B(egin), M(ove), E(nd), C(ancel) at a world point.
    struct Op { char kind; int finger; Vector3 at; };
    // Runs one world frame for each inner list and returns the words heard, with a bar between
    // frames. An empty list is a frame in which the fingers rest. For example, a press that is
    // heard followed by a silent frame gives " OnTap Begin |".
    std::string Play(const std::vector<std::vector<Op>>& frames) {
        std::string all;
        for (size_t i = 0; i < frames.size(); ++i) {
            for (const Op& op : frames[i]) {
                const engine::Vector2 p = Screen(op.at);
                if (op.kind == 'B') InputInjector::TouchBegin(op.finger, p.x, p.y);
                if (op.kind == 'M') InputInjector::TouchMove(op.finger, p.x, p.y);
                if (op.kind == 'E') InputInjector::TouchEnd(op.finger, p.x, p.y);
                if (op.kind == 'C') InputInjector::TouchCancel(op.finger);
            }
            // Cleared after the operations are injected, so only what the frame itself raises is
            // recorded.
            heard.clear();
            Frames(1);
            all += (i ? " |" : "") + heard;
        }
        return all;
    }

    Mobile::MobileInputManager* manager = nullptr;
    ButtonInputManager* button = nullptr;
    std::string heard;
};

TEST_F(ButtonInputManagerTest, WorldButtonRules) {
    using K = AvailableObjectTypes;
    // Still on the button, whose lower edge is at y -1, so the move in the first case never leaves
    // it.
    const Vector3 below{0, -0.8f, 0};
    struct Case { const char* rule; K kind; int32_t mask; std::vector<std::vector<Op>> frames; const char* heard; };
    // 1 << 3 is 8, so the complement keeps all layers except the blocker's.
    const int32_t all = engine::Physics::AllLayers, noBlocker = ~(1 << BlockerLayer);
    // In the expected strings a hold is heard only in a frame where a finger rests: in the first
    // case the moving frame is silent and the hold returns after it. Fingers count one by one, so
    // while a second finger comes down elsewhere the resting first one still holds. In the next
    // frame the second finger's rest lets the button go, after which the first finger's lift says
    // nothing.
    const std::vector<Case> cases = {
        {"press, rest, move, rest, lift", K::Object3d, all,
         {{{'B', 0, OnButton}}, {}, {{'M', 0, below}}, {}, {{'E', 0, below}}},
         " OnTap Begin | OnHeld Stay | | OnHeld Stay | OnLeft Left"},
        {"the same for a 2D button", K::Object2d, all,
         {{{'B', 0, On2d}}, {}, {{'E', 0, On2d}}}, " OnTap Begin | OnHeld Stay | OnLeft Left"},
        {"a press beside the button does nothing", K::Object3d, all, {{{'B', 0, Away}}, {}, {{'E', 0, Away}}}, " | |"},
        {"a 2D button ignores a press beside it", K::Object2d, all, {{{'B', 0, Away}}, {{'E', 0, Away}}}, " |"},
        {"resting outside after the press lets go silently", K::Object3d, all,
         {{{'B', 0, OnButton}}, {{'M', 0, Away}}, {}, {{'E', 0, Away}}}, " OnTap Begin | | |"},
        {"another collider in front takes the ray", K::Object3d, all,
         {{{'B', 0, BehindBlocker}}, {{'E', 0, BehindBlocker}}}, " |"},
        {"unless its layer is off the mask", K::Object3d, noBlocker,
         {{{'B', 0, BehindBlocker}}, {{'E', 0, BehindBlocker}}}, " OnTap Begin | OnLeft Left"},
        {"an empty mask hits nothing", K::Object3d, 0, {{{'B', 0, OnButton}}, {{'E', 0, OnButton}}}, " |"},
        {"a second finger's lift releases the button", K::Object3d, all,
         {{{'B', 0, OnButton}}, {{'B', 1, Away}}, {{'E', 1, Away}}},
         " OnTap Begin | OnHeld Stay | OnHeld Stay OnLeft Left"},
        {"a second finger resting elsewhere lets go", K::Object3d, all,
         {{{'B', 0, OnButton}}, {{'B', 1, Away}}, {}, {{'E', 0, OnButton}}},
         " OnTap Begin | OnHeld Stay | OnHeld Stay |"},
        {"a cancelled touch releases the button", K::Object3d, all, {{{'B', 0, OnButton}}, {{'C', 0, {}}}},
         " OnTap Begin | OnLeft Left"},
        {"a UI button ignores touches", K::UIObject, all, {{{'B', 0, OnButton}}, {}, {{'E', 0, OnButton}}}, " | |"},
    };
    for (const Case& c : cases) {
        // GoogleTest has already run SetUp once, so each case closes the open run and starts its
        // own. The last one is closed by GoogleTest.
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        Make(c.kind, c.mask);
        EXPECT_EQ(Play(c.frames), c.heard);
    }
}

TEST_F(ButtonInputManagerTest, AFlatButtonIsMetWhereTheRayCrossesItsPlane) {
    // A 2D cover over the 2D button, nearer the camera or farther; and the camera looking down at
    // a slant, where the ray meets the button's plane away from the screen point's x-y.
    struct Case { const char* rule; float coverZ; float pitch; Vector3 tapAt; bool pressed; };
    // With a pitch of 40 degrees the ray through a point 0.4 above the button's centre still
    // crosses the plane z = 0 at that point, so it hits, while 0.7 is beyond the edge. The cover
    // at z 5 plays no part there: by that depth the ray has dropped about 4.2 units, far below it.
    for (const Case& c : std::vector<Case>{
             {"a cover nearer the camera takes the ray", -1, 0, On2d, false},
             {"a cover behind the button does not", 1, 0, On2d, true},
             {"a slanted ray meets the button in its own plane", 5, 40, On2d + Vector3(0, 0.4f, 0), true},
             {"and misses it beside", 5, 40, On2d + Vector3(0, 0.7f, 0), false},
         }) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        camera->transform()->SetRotation(engine::Quaternion::Euler(c.pitch, 0, 0));
        engine::Entity* cover = engine::Entity::Create("Cover");
        // Only z differs from the button's position, so in the unpitched cases the tap goes
        // through the middle of both and depth alone decides.
        cover->transform()->SetPosition(On2d + Vector3(0, 0, c.coverZ));
        cover->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
        Make(AvailableObjectTypes::Object2d);
        EXPECT_EQ(Play({{{'B', 0, c.tapAt}}, {{'E', 0, c.tapAt}}}), c.pressed ? " OnTap Begin | OnLeft Left" : " |");
    }
}

TEST_F(ButtonInputManagerTest, DisablingLetsGoWithoutALeave) {
    ButtonInputManager* b = Make(AvailableObjectTypes::Object3d);
    EXPECT_EQ(Play({{{'B', 0, OnButton}}}), " OnTap Begin");
    b->SetEnabled(false);
    EXPECT_FALSE(b->isTapped);
    b->SetEnabled(true);
    // The finger is still down when the button is enabled again. Neither its rest nor its lift may
    // be taken as a new press, so both frames are silent.
    EXPECT_EQ(Play({{}, {{'E', 0, OnButton}}}), " |");
}

// A UI button gets its events from the pointer calls and not from a ray. The tap is raised by the
// click, after the release, whereas a world button raises it at the press.
TEST_F(ButtonInputManagerTest, UIButtonHoldsFromDownToUp) {
    ButtonInputManager* b = Make(AvailableObjectTypes::UIObject);
    engine::PointerEventData e;
    b->OnPointerDown(e);
    EXPECT_EQ(heard, " Stay OnHeld");
    EXPECT_EQ(Play({{}, {}}), " OnHeld | OnHeld") << "held again each frame, without the list";
    // Play leaves the last frame's words in the string and the direct calls below append to it, so
    // without this the comparison would begin with an old OnHeld.
    heard.clear();
    b->OnPointerUp(e);
    b->OnPointerClick(e);
    EXPECT_EQ(heard, " OnLeft Left OnTap Begin");
    EXPECT_EQ(Play({{}}), "") << "no hold after the click";

    // A new press, so that a hold is running when the button is disabled.
    b->OnPointerDown(e);
    b->SetEnabled(false);
    b->SetEnabled(true);
    heard.clear();
    EXPECT_EQ(Play({{}}), "") << "disabling stops the hold, raising nothing";

    // The same three calls as for the UI button; Make has cleared the string, so anything heard
    // would come from them.
    ButtonInputManager* world = Make(AvailableObjectTypes::Object3d);
    world->OnPointerDown(e);
    world->OnPointerUp(e);
    world->OnPointerClick(e);
    EXPECT_EQ(heard, "") << "a world button ignores pointer events";
}

}  // namespace
}  // namespace Tervane::Inputs::Button
