/*
 * Builds small scenes, steps the world frame by frame and checks when a camera draws again and
 * when its last picture is kept. Most tests first step until the scene is still, then make one
 * change and step once more. The evidence comes from two places: the frame counters in
 * SceneRendering::lastFrame(), which describe the latest frame, and the rasterizer's triangle
 * counters, which add up until they are reset. Pixels read from the window then show that a kept
 * or redrawn picture is also the right one.
 */
#include <vector>

#include "SceneTestUtil.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/GlowPostProcess.h"
#include "engine/gfx/scene/MeshFilter.h"
#include "engine/gfx/scene/MeshRenderer.h"

namespace scenetest {
namespace {

using CompositionTest = SceneTest;

// Adds both paths of the rasterizer, so a test can count drawn triangles without depending on
// which path a sprite takes.
int64_t Triangles() {
    raster::Counters c = raster::GetCounters();
    return c.fastTriangles + c.genericTriangles;
}

TEST_F(CompositionTest, UnchangedSceneIsNotRenderedAgain) {
    MakeCamera();
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, Red);
    Step();
    EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 1);
    EXPECT_TRUE(SceneRendering::lastFrame().windowComposed);
    EXPECT_EQ(Px(32, 24), Red);

    // Reset after the first drawn frame, so a total of zero covers the three still frames
    // together, while lastFrame() speaks for the third alone.
    raster::ResetCounters();
    Step(3);
    EXPECT_EQ(Triangles(), 0);
    EXPECT_EQ(SceneRendering::lastFrame().camerasSkipped, 1);
    EXPECT_FALSE(SceneRendering::lastFrame().windowComposed);
    EXPECT_EQ(Px(32, 24), Red) << "the target keeps its picture";

    // Each kind of change brings the camera back, once.
    struct Change { const char* what; std::function<void()> apply; };
    auto tex = sr->sprite->texture();
    // The changes pile up on one scene and are not undone, so their order matters: the sprite is
    // disabled after the entries that need it visible, and the last entry forces a redraw although
    // nothing in the scene differs.
    const std::vector<Change> changes = {
        {"transform", [&] { sr->transform()->SetPosition({0.5f, 0, 0}); }},
        {"colour field", [&] { sr->color = Color::green(); }},
        {"flip", [&] { sr->flipX = true; }},
        {"material", [&] { sr->material()->SetColor(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"texture pixels", [&] { tex->SetPixel32(0, 0, Blue); }},
        {"new renderer", [&] { MakeSprite({-2, 1, 0}, Green); }},
        {"disabled renderer", [&] { sr->SetEnabled(false); }},
        {"camera setting", [&] { Camera::allCameras()[0]->backgroundColor = Color::blue(); }},
        {"invalidate", [&] { SceneRendering::Invalidate(); }},
    };
    // Two steps per change: the first must draw, the second must be still again. A change that
    // kept being reported as new would fail the second check.
    for (const Change& c : changes) {
        c.apply();
        Step();
        EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 1) << c.what;
        Step();
        EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 0) << c.what << " (second frame)";
    }
}

// Code that places something anew every frame (a backdrop kept over the view) sets the values it
// already holds: the picture is still, while the smallest real step is a change.
TEST_F(CompositionTest, TransformSetToWhatItHoldsKeepsTheFrame) {
    MakeCamera();
    SpriteRenderer* sr = MakeSprite({0.25f, 0.5f, 0}, Red);
    Transform* t = sr->transform();
    t->SetLocalScale({1.5f, 1.5f, 1});
    // A turn of 30 degrees gives a quaternion with rounded components, so setting it again tests
    // more than the identity rotation.
    t->SetLocalEulerAngles({0, 0, 30});
    Step();
    // Copies taken before any case runs, so the setters get exactly the values the transform
    // holds.
    const Vector3 at = t->position(), scale = t->localScale();
    const Quaternion turn = t->localRotation();
    struct Case { const char* what; std::function<void()> apply; bool draws; };
    // The moving case has to come last: after it, `at` is no longer the held position and setting
    // it would count as a change. Its step of 1e-6 units is a hundred-thousandth of a pixel, yet
    // it must still draw.
    const std::vector<Case> cases = {
        {"same position", [&] { t->SetPosition(at); }, false},
        {"same local position", [&] { t->SetLocalPosition(t->localPosition()); }, false},
        {"same scale", [&] { t->SetLocalScale(scale); }, false},
        {"same rotation", [&] { t->SetLocalRotation(turn); }, false},
        {"tiny step", [&] { t->SetPosition({at.x + 1e-6f, at.y, at.z}); }, true},
    };
    for (const Case& c : cases) {
        // Read before the change, so the test can tell whether the setter itself left the version
        // alone, apart from whether a camera drew.
        const uint64_t version = t->version();
        c.apply();
        Step();
        EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, c.draws ? 1 : 0) << c.what;
        EXPECT_EQ(t->version() != version, c.draws) << c.what;
    }
}

// Sits on the camera's entity and counts OnPostRender calls, which gives the number of times that
// camera really rendered.
class CountingHook : public Behaviour {
public:
    int calls = 0;
    void OnPostRender(Camera*) override { ++calls; }
};

TEST_F(CompositionTest, SkippedCamerasSkipTheirHooksAndManualRenderAlwaysDraws) {
    Camera* cam = MakeCamera();
    auto* hook = cam->entity()->AddComponent<CountingHook>();
    MakeSprite({0, 0, 0}, Red);
    // The first frame draws and the next two are skipped, hence one call after three steps.
    Step(3);
    EXPECT_EQ(hook->calls, 1);
    raster::ResetCounters();
    // Nothing has changed since the last frame, so a second call to the hook and the sprite's two
    // triangles can come only from this direct render.
    cam->Render();
    EXPECT_EQ(hook->calls, 2);
    EXPECT_EQ(Triangles(), 2);
}

TEST_F(CompositionTest, SomethingElseDrawingIntoTheTargetBringsItBack) {
    MakeCamera();
    MakeSprite({0, 0, 0}, Red);
    Step(2);
    ASSERT_EQ(SceneRendering::lastFrame().camerasRendered, 0);
    // Pixel (0, 0) lies outside the sprite, which covers columns 28 to 35, so it turns black again
    // only if the camera clears the target.
    window->colorBuffer8()[0] = Green;  // an overlay, a stray blit...
    Step();
    EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 1);
    EXPECT_EQ(Px(0, 0), Black);
}

TEST_F(CompositionTest, CamerasSharingATargetRenderTogether) {
    // The back camera's scene is still; the front one's changes. Both must draw again, or the
    // front camera would draw over its own previous picture.
    Camera* back = MakeCamera("Back");
    // The lower depth puts this camera first. It clears the target, and the front camera, which
    // clears nothing, draws on top. The masks split the sprites by layer: bit 0 for the back
    // camera, bit 3 for the front one.
    back->depth = -1;
    back->cullingMask = 1u;
    Camera* front = MakeCamera("Front");
    front->clearFlags = CameraClearFlags::Nothing;
    front->cullingMask = 1u << 3;
    MakeSprite({0, 0, 0}, Red);
    SpriteRenderer* moving = MakeSprite({-2, 0, 0}, Green);
    moving->entity()->layer = 3;
    Step(2);
    ASSERT_EQ(SceneRendering::lastFrame().camerasSkipped, 2);
    // The sprite goes from column 12 to column 52 (32 plus or minus 20). Its old pixels can vanish
    // only through the back camera's clear.
    moving->transform()->SetPosition({2, 0, 0});
    Step();
    EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 2);
    EXPECT_EQ(Px(12, 24), Black) << "the old picture of the moving sprite is gone";
    EXPECT_EQ(Px(52, 24), Green);
}

TEST_F(CompositionTest, TextureSampledByALaterCameraIsFollowed) {
    // A camera draws a sprite into a texture; the window camera shows that texture on a quad.
    auto rt = RenderTexture::Make(16, 16);
    Camera* inner = MakeCamera("Inner");
    inner->depth = -5;
    inner->targetTexture = rt;
    // A half height of 0.8 units over 16 pixels is again 10 pixels per unit, so the 16 x 16 sprite
    // fills the texture exactly.
    inner->orthographicSize = 0.8f;
    inner->cullingMask = 1u << 6;
    SpriteRenderer* source = MakeSprite({0, 0, 0}, White, 16, 16);
    source->entity()->layer = 6;
    Camera* outer = MakeCamera("Outer");
    // The outer camera does not see layer 6, so the sprite reaches the window through the texture
    // alone. The inner camera in turn does not see the quad, which would otherwise be drawn into
    // the texture it samples.
    outer->cullingMask = 1u;
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    quad->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    Entity* shown = Entity::Create("Shown");
    shown->AddComponent<MeshFilter>()->mesh = quad;
    auto mat = std::make_shared<Material>("Unlit/Transparent");
    mat->SetMainTexture(rt);
    shown->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    Step(2);
    ASSERT_EQ(SceneRendering::lastFrame().camerasRendered, 0);
    EXPECT_EQ(Px(32, 24), White);
    // Neither the quad, its material nor the outer camera is touched here; the outer camera has to
    // draw again because the content of its texture changed.
    source->color = Color::blue();
    Step();
    EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 2);
    // The texture is checked before the window, so a failure shows which of the two cameras fell
    // behind.
    EXPECT_EQ(Px(*rt, 8, 8), Blue);
    EXPECT_EQ(Px(32, 24), Blue);
}

TEST_F(CompositionTest, RenderersOutOfViewAreNotDrawn) {
    MakeCamera();
    MakeSprite({0, 0, 0}, Red);
    // The view reaches 3.2 units to either side and the camera stands at z = -10, so both green
    // sprites are well outside it.
    MakeSprite({10, 0, 0}, Green);   // right of the view
    MakeSprite({0, 0, -20}, Green);  // behind the camera
    raster::ResetCounters();
    Step();
    EXPECT_EQ(Triangles(), 2) << "only the visible sprite reaches the rasterizer";
}

TEST_F(CompositionTest, SwitchedOffRenderEveryFrame) {
    SceneRendering::skipUnchangedFrames = false;
    MakeCamera();
    MakeSprite({0, 0, 0}, Red);
    // The second frame has no change in it, and lastFrame() reports that one: with skipping on, it
    // would count no rendered camera.
    Step(2);
    EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 1);
}

TEST_F(CompositionTest, GlowSpreadsBrightPixels) {
    Camera* cam = MakeCamera();
    MakeSprite({0, 0, 0}, White, 4, 4);
    // Grey 100 is about 0.39 of full brightness, under the threshold of 0.5 set below, while white
    // is above it.
    MakeSprite({-2.5f, 0, 0}, Color32{100, 100, 100, 255}, 4, 4);
    Step();
    EXPECT_EQ(Px(32, 30), Black);
    auto* glow = cam->entity()->AddComponent<GlowPostProcess>();
    glow->threshold = 0.5f;
    glow->intensity = 1;
    glow->radius = 8;
    Step();
    EXPECT_EQ(SceneRendering::lastFrame().camerasRendered, 1) << "switching glow on is a change";
    // The bright sprite covers rows 22 to 25, so row 29 is background within the radius of 8.
    // Equal red and blue show that white light spreads without a tint.
    EXPECT_GT(Px(32, 29).r, 10) << "light spills around the bright sprite";
    EXPECT_EQ(Px(32, 29).r, Px(32, 29).b);
    EXPECT_EQ(Px(7, 29), Black) << "the dim sprite does not glow";
    EXPECT_EQ(Px(32, 24), White);
}

}  // namespace
}  // namespace scenetest
