// "Walk About" end to end on the headless host: reached by taps from home, the mascot walked about
// the garden by taps on the lawn with the camera following, the world buttons pressed, held and
// let go, the home button, and back.
#include <cmath>
#include <string>
#include "content/scenes/LabScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"
#include "toolkit/controllers/pointclick/PointClickManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class WalkAboutFlow : public LabFlowFixture {
protected:
    static Vector2 OnScreen(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// The middle of a standing thing's art, on the screen.
    static Vector2 ArtCentre(const std::string& name) {
        engine::Entity* e = engine::FindEntity(name);
        EXPECT_NE(e, nullptr) << name;
        if (!e) return {};
        auto* r = e->GetComponent<engine::SpriteRenderer>();
        return OnScreen(e->transform()->TransformPoint(r && r->sprite ? r->sprite->bounds().center : Vector3()));
    }
    static Vector3 At(const std::string& name) { return engine::FindEntity(name)->transform()->position(); }
    static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    void Hold(Vector2 p, float seconds) {
        engine::InputInjector::MouseMove(p);
        engine::InputInjector::MouseButton(0, true);
        host.RunSeconds(seconds);
    }
    void Release() {
        engine::InputInjector::MouseButton(0, false);
        host.RunFrames(2);
    }
};

TEST_F(WalkAboutFlow, WalkingFollowingAndWorldButtons) {
    if (!frame) GTEST_SKIP() << "no baked content";
    engine::LogCapture log;
    OpenLabGame(content::scenes::WalkAboutScene);
    if (HasFatalFailure()) return;
    Shot("walkabout_start");

    // Holding the flower grows it; letting go settles it back.
    engine::Transform* flower = engine::FindEntity("FlowerArt")->transform();
    const float small = flower->localScale().x;
    Hold(ArtCentre("FlowerArt"), 1.0f);
    EXPECT_GT(flower->localScale().x, small * 1.4f) << "grows while held";
    Shot("walkabout_flower");
    Release();
    host.RunSeconds(2);
    EXPECT_NEAR(flower->localScale().x, small, 0.01f) << "settles back once let go";

    // The bell swings when it is tapped.
    engine::Transform* bell = engine::FindEntity("BellSwing")->transform();
    Tap(ArtCentre("BellArt"));
    host.RunFrames(3);
    const float swing = bell->localEulerAngles().z;
    EXPECT_GT(std::fabs(swing > 180 ? swing - 360 : swing), 3) << "rings";
    host.RunSeconds(2.5f);

    // A tap on the lawn walks Zorbel there, the ring turning the way it goes; the camera follows.
    const Vector3 spot{9, 0, -4};
    const Vector3 from = At("Zorbel");
    Tap(OnScreen(spot));
    host.RunSeconds(0.5f);
    const Vector3 heading = Vector3(spot.x - from.x, 0, spot.z - from.z).normalized();
    EXPECT_GT(Vector3::Dot(engine::FindEntity("Ring")->transform()->forward(), heading), 0.95f) << "faces the way";
    host.RunSeconds(6);
    EXPECT_LT(Flat(At("Zorbel"), spot), 0.25f) << "arrived";
    EXPECT_NEAR(At("CameraRig").x, spot.x, 1.5f) << "the camera followed";
    using Tervane::Controllers::PointClick::PointClickManager;
    EXPECT_FALSE(engine::FindEntity("Zorbel")->GetComponent<PointClickManager>()->isTracking);
    Shot("walkabout_walked");

    // A tap past the garden's edge stops Zorbel at the edge.
    Tap(OnScreen({9, 0, -8.5f}));
    host.RunSeconds(3);
    EXPECT_NEAR(At("Zorbel").z, -6.5f, 0.01f);

    // The mailbox opens.
    auto* mailbox = engine::FindEntity("MailboxArt")->GetComponent<engine::SpriteRenderer>();
    const auto shut = mailbox->sprite;
    Tap(ArtCentre("MailboxArt"));
    host.RunFrames(2);
    ASSERT_TRUE(mailbox->sprite);
    EXPECT_NE(mailbox->sprite, shut);
    Shot("walkabout_mailbox");
    host.RunSeconds(4);

    // The home button calls Zorbel back to the middle.
    engine::Vector3 c[4];
    static_cast<engine::RectTransform*>(engine::FindEntity("HomeButton")->transform())->GetWorldCorners(c);
    Tap(Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    host.RunSeconds(7);
    EXPECT_LT(Flat(At("Zorbel"), {0, 0, -2}), 0.25f) << "home";
    EXPECT_NEAR(At("CameraRig").x, 0, 1.5f);

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_EQ(AppErrors(log), 0u);
}

}  // namespace
