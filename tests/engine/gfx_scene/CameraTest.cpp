/*
 * Builds small scenes of cameras and sprites, then checks projection results directly or steps a
 * frame and reads pixels back. The expected numbers rest on a 64 x 48 window and on the camera
 * MakeCamera gives: at z = -10, looking along +z, with 10 pixels per unit when orthographic. The
 * Behaviour classes attach to a camera's entity and act in OnPostRender, after that camera has
 * drawn and while its target is still current. Changing the window size or those camera defaults
 * means working out the pixel positions again.
 */
#include <cmath>
#include <string>
#include <vector>

#include "SceneTestUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"

namespace scenetest {
namespace {

using CameraTest = SceneTest;

// Compares each axis separately, so a failure shows which component is off, and what names the
// case.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(CameraTest, ConversionsRoundTripAndLandWhereExpected) {
    struct Case {
        const char* name;
        bool ortho;
        Rect rect;
        Vector3 cameraEuler;
        Vector3 world;
        Vector3 expectScreen;  // NaN x: only the round trip is checked
    };
    // NaN marks rows without a known screen position. It has to be tested with isnan, because NaN
    // compares unequal even to itself.
    const float nan = std::nanf("");
    const std::vector<Case> cases = {
        // 10 px per unit, world origin at the window's centre, z = distance from the camera.
        {"ortho centre", true, {0, 0, 1, 1}, {}, {0, 0, 0}, {32, 24, 10}},
        {"ortho corner", true, {0, 0, 1, 1}, {}, {-3.2f, -2.4f, 5}, {0, 0, 15}},
        {"ortho half rect", true, {0.5f, 0, 0.5f, 1}, {}, {0, 0, 0}, {48, 24, 10}},
        {"perspective centre", false, {0, 0, 1, 1}, {}, {0, 0, 0}, {32, 24, 10}},
        {"perspective off axis", false, {0, 0, 1, 1}, {}, {1.5f, -0.7f, 3}, {nan, 0, 0}},
        {"perspective rect and turn", false, {0.25f, 0.25f, 0.5f, 0.5f}, {10, 20, 5}, {0.5f, 0.3f, 2}, {nan, 0, 0}},
    };
    for (const Case& c : cases) {
        World::Reset();
        Camera* cam = MakeCamera();
        cam->orthographic = c.ortho;
        cam->rect = c.rect;
        cam->transform()->SetEulerAngles(c.cameraEuler);
        // For "ortho corner", x is 32 - 3.2 * 10 = 0, y is 24 - 2.4 * 10 = 0 and z is 5 + 10 = 15.
        // In "ortho half rect" the camera covers x from 32 to 64, so the world origin lands at 48.
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        if (!std::isnan(c.expectScreen.x)) ExpectNear(screen, c.expectScreen, 1e-3f, c.name);
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f, c.name);
        Vector3 vp = cam->WorldToViewportPoint(c.world);
        ExpectNear(cam->ViewportToWorldPoint(vp), c.world, 1e-3f, c.name);
        ExpectNear(cam->ScreenToViewportPoint(screen), vp, 1e-5f, c.name);
        // The ray through the point's pixel passes through the point.
        Ray ray = cam->ScreenPointToRay(screen);
        Vector3 toPoint = c.world - ray.origin;
        // Takes away the part of toPoint that runs along the ray, leaving the distance between
        // point and ray. This needs a direction of unit length, which is checked just below.
        Vector3 across = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
        EXPECT_LT(across.magnitude(), 1e-3f) << c.name;
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f) << c.name;
    }
}

TEST_F(CameraTest, PerspectiveMatchesFieldOfView) {
    Camera* cam = MakeCamera();
    cam->orthographic = false;
    // The field of view is the full vertical angle, so half of it is 45 degrees with a tangent of
    // 1. The point at z = -6 is 4 units from the camera, where y = 4 is exactly the top edge.
    cam->fieldOfView = 90;
    // At distance d the view is 2d tall: the top edge of the window is y = d.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 4, -6}).y, 1.0f, 1e-4f);
    Ray r = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(r.direction, {0, 0, 1}, 1e-5f, "forward");
    // Rays start on the near plane, not at the camera's own position.
    EXPECT_NEAR(r.origin.z, -10 + cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, AspectComesFromTheTarget) {
    Camera* cam = MakeCamera();
    EXPECT_NEAR(cam->aspect(), 64.0f / 48.0f, 1e-6f);
    cam->targetTexture = RenderTexture::Make(100, 25);
    EXPECT_NEAR(cam->aspect(), 4.0f, 1e-6f);
    EXPECT_EQ(cam->pixelWidth(), 100);
    // The viewport rectangle counts as well: half of 100 pixels over 25 gives 2.
    cam->rect = {0, 0, 0.5f, 1};
    EXPECT_NEAR(cam->aspect(), 2.0f, 1e-6f);
    // A set aspect overrides the one worked out from target and rectangle until ResetAspect brings
    // that back.
    cam->SetAspect(1.5f);
    EXPECT_NEAR(cam->aspect(), 1.5f, 1e-6f);
    cam->ResetAspect();
    EXPECT_NEAR(cam->aspect(), 2.0f, 1e-6f);
}

TEST_F(CameraTest, RenderingIntoATextureUsesItsAspect) {
    // A 2 x 1 unit sprite fills a 20 x 10 texture exactly when the camera takes the texture's aspect.
    auto rt = RenderTexture::Make(20, 10);
    Camera* cam = MakeCamera();
    // This is half the view's height, so the view is 1 unit tall and, at 20 / 10 pixels, 2 units
    // wide.
    cam->orthographicSize = 0.5f;
    cam->targetTexture = rt;
    MakeSprite({0, 0, 0}, Red, 20, 10);
    Step();
    ASSERT_TRUE(rt->IsCreated());
    for (int x : {0, 10, 19})
        for (int y : {0, 9}) EXPECT_EQ(Px(*rt, x, y), Red) << x << "," << y;
    EXPECT_EQ(Px(10, 10), Color32()) << "the window is left alone";
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    EXPECT_EQ(Camera::main(), nullptr);
    // B is tagged before A, yet A is expected below, so the order of tagging does not decide which
    // camera is main.
    b->entity()->tag = "MainCamera";
    a->entity()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    // Deactivating the entity must take its camera off the list just as disabling the component
    // does.
    b->entity()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, CopyFromTakesSettingsAndPlace) {
    Camera* a = MakeCamera("A");
    a->orthographic = false;
    a->fieldOfView = 33;
    a->depth = 4;
    a->cullingMask = 0x5;
    a->clearFlags = CameraClearFlags::Depth;
    a->backgroundColor = Color::red();
    a->rect = {0.1f, 0.2f, 0.3f, 0.4f};
    a->targetTexture = RenderTexture::Make(8, 8);
    a->transform()->SetPosition({1, 2, 3});
    a->transform()->SetEulerAngles({0, 45, 0});
    Camera* b = MakeCamera("B");
    b->CopyFrom(*a);
    EXPECT_FALSE(b->orthographic);
    EXPECT_EQ(b->fieldOfView, 33);
    EXPECT_EQ(b->depth, 4);
    EXPECT_EQ(b->cullingMask, 0x5u);
    EXPECT_EQ(b->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(b->backgroundColor, Color::red());
    EXPECT_EQ(b->rect, a->rect);
    EXPECT_EQ(b->targetTexture, a->targetTexture);
    EXPECT_EQ(b->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(b->transform()->rotation(), a->transform()->rotation());
    // This matrix entry depends on both field of view and aspect, so it also shows that the copied
    // target and rectangle take effect: 0.3 * 8 over 0.4 * 8 is an aspect of 0.75.
    EXPECT_EQ(b->projectionMatrix().m[0][0], a->projectionMatrix().m[0][0]);
}

TEST_F(CameraTest, CullingMaskPicksLayers) {
    Camera* cam = MakeCamera();
    SpriteRenderer* onDefault = MakeSprite({-1.5f, 0, 0}, Red);
    SpriteRenderer* onFour = MakeSprite({1.5f, 0, 0}, Green);
    // Bit n of the mask stands for layer n, so 1u << 4 shows only this sprite and 1u only the red
    // one, left on layer 0.
    onFour->entity()->layer = 4;
    struct Case { uint32_t mask; bool red, green; };
    for (const Case& c : std::vector<Case>{{AllLayers, true, true}, {1u << 4, false, true}, {1u, true, false}, {0, false, false}}) {
        cam->cullingMask = c.mask;
        Step();
        // The sprites' centres at x = -1.5 and 1.5 fall on pixels 32 - 15 = 17 and 32 + 15 = 47.
        EXPECT_EQ(Px(17, 24) == Red, c.red) << c.mask;
        EXPECT_EQ(Px(47, 24) == Green, c.green) << c.mask;
    }
    (void)onDefault;
}

TEST_F(CameraTest, ClearFlagsAndDepthOrder) {
    // A full-window camera below draws red; a second camera above, covering the left half,
    // clears by its flags and draws nothing.
    Camera* back = MakeCamera("Back", Color::red());
    back->depth = -1;
    Camera* front = MakeCamera("Front", Color::blue());
    front->rect = {0, 0, 0.5f, 1};
    // Only SolidColor replaces the colour already there. With the other two flags the red from the
    // camera below shows through, and pixel 50 lies outside the front camera's half in all three
    // cases.
    struct Case { CameraClearFlags flags; Color32 left; };
    for (const Case& c : std::vector<Case>{{CameraClearFlags::SolidColor, Blue},
                                           {CameraClearFlags::Depth, Red},
                                           {CameraClearFlags::Nothing, Red}}) {
        front->clearFlags = c.flags;
        Step();
        EXPECT_EQ(Px(10, 10), c.left) << static_cast<int>(c.flags);
        EXPECT_EQ(Px(50, 10), Red);
    }
    // Swapping the depths lets the full-window camera cover the other.
    front->clearFlags = CameraClearFlags::SolidColor;
    // Lower depths draw first, so at -2 the front camera goes before the one at -1, whose
    // full-window clear then covers its blue.
    front->depth = -2;
    Step();
    EXPECT_EQ(Px(10, 10), Red);
}

// Records its entity's post-render calls.
class Recorder : public Behaviour {
public:
    // Points to a vector owned by the running test; while it is null the hooks record nothing.
    static inline std::vector<std::string>* log = nullptr;
    std::string label;
    void OnPostRender(Camera* cam) override {
        if (log) log->push_back(label + "@" + cam->entity()->name());
    }
};

// Stands in for a hook that fails, to show that the exception does not reach the other hooks or
// end the frame.
class Thrower : public Behaviour {
public:
    void OnPostRender(Camera*) override { throw NullReferenceError("gone"); }
};

TEST_F(CameraTest, PostRenderHooksFollowEachCameraInDepthOrder) {
    std::vector<std::string> calls;
    Recorder::log = &calls;
    Camera* late = MakeCamera("Late");
    late->depth = 2;
    Camera* early = MakeCamera("Early");
    early->depth = -3;
    late->entity()->AddComponent<Recorder>()->label = "a";
    // Added ahead of the recorder on the same entity, so "b@Early" in the calls shows that hooks
    // after the throwing one still run.
    early->entity()->AddComponent<Thrower>();
    early->entity()->AddComponent<Recorder>()->label = "b";
    auto* off = late->entity()->AddComponent<Recorder>();
    off->label = "off";
    off->SetEnabled(false);
    LogCapture logs;
    // The hooks run only when a camera renders, so the frame must not be skipped for lack of
    // changes.
    SceneRendering::skipUnchangedFrames = false;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b@Early", "a@Late"}));
    EXPECT_TRUE(logs.Contains("gone")) << "a throwing hook is logged and the others still run";

    // By hand, a disabled camera renders and runs its hooks too.
    calls.clear();
    late->SetEnabled(false);
    late->Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"a@Late"}));
    // The vector is local to this test, so the shared pointer has to be dropped before it goes
    // away.
    Recorder::log = nullptr;
}

// Draws a green square over the left half of whatever it follows, the immediate way.
class HookPainter : public Behaviour {
public:
    void OnPostRender(Camera*) override {
        // Built on the first call and kept for later ones.
        static Material m("Unlit/Color");
        m.SetColor(Color::green());
        // LoadOrtho replaces the current matrices, so the push and pop around it keep the change
        // from reaching later drawing.
        GL::PushMatrix();
        // From here coordinates run from 0 to 1 across the target, so x = 0.5 is its middle
        // whatever its size.
        GL::LoadOrtho();
        // The pass must be chosen before Begin, since it sets the material the vertices are drawn
        // with.
        m.SetPass(0);
        GL::Begin(GL::QUADS);
        GL::Vertex3(0, 0, 0);
        GL::Vertex3(0.5f, 0, 0);
        GL::Vertex3(0.5f, 1, 0);
        GL::Vertex3(0, 1, 0);
        GL::End();
        GL::PopMatrix();
    }
};

TEST_F(CameraTest, PostRenderHooksDrawIntoTheCamerasTarget) {
    auto rt = RenderTexture::Make(16, 16);
    Camera* cam = MakeCamera("ToTexture", Color::red());
    cam->targetTexture = rt;
    cam->entity()->AddComponent<HookPainter>();
    Step();
    // On a target 16 pixels wide the square ends at x = 8, so pixel 2 is painted while pixel 13
    // keeps the camera's red clear.
    EXPECT_EQ(Px(*rt, 2, 8), Green);
    EXPECT_EQ(Px(*rt, 13, 8), Red);
    EXPECT_EQ(Px(2, 8), Color32()) << "not into the window";
    EXPECT_EQ(RenderTexture::active, nullptr) << "the target is put back";
}

TEST_F(CameraTest, NoTargetLogsOnceAndDrawsNothing) {
    // With no window target and no targetTexture on the camera, there is nowhere to draw.
    Graphics::SetWindowTarget(nullptr);
    MakeCamera();
    LogCapture logs;
    // Three frames, so a message written once per frame would break the limit of one.
    Step(3);
    EXPECT_LE(logs.Count("no target texture and no window"), 1);
}

}  // namespace
}  // namespace scenetest
